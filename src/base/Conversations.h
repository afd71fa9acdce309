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
    // A survivor left leftRoom (-1 for none) for enteredRoom; the new count of enteredRoom.
    virtual int occupancyChanged(int leftRoom, int enteredRoom) = 0;
};
