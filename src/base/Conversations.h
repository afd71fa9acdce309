#pragma once

#include <OgreFrameListener.h>

// The survivors' talks, automatic and ordered, and who is in which room as the automatic
// talks follow it. The conversation launcher implements it (Environment::conversations()).
class Conversations
{
public:
    virtual ~Conversations() = default;

    // At the start of a game: the room timers are armed again.
    virtual void resetConversations() = 0;
    virtual void updateConversations(const Ogre::FrameEvent& evt) = 0;
    // A living survivor left leftRoom for enteredRoom, either -1 for none (a death enters
    // none); the new count of enteredRoom, 0 for none.
    virtual int occupancyChanged(int leftRoom, int enteredRoom) = 0;

    // Survivor indices; manner 0 friendly, 1 harsh. The speaker opens at once, the listener
    // answers a few seconds later: won over to the speaker's belief or not...
    virtual void startPersuasion(int speaker, int listener, int manner) = 0;
    // ...or with its stress changed by stressChange (below 0 calms it, even out of panic).
    virtual void startTalk(int speaker, int listener, float stressChange, int manner) = 0;
};
