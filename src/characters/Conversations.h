#pragma once

#include <OgreFrameListener.h>

// The survivors' talks, automatic and ordered. The conversation launcher implements it; until
// it exists, current() is none and nobody talks.
class Conversations
{
public:
    static Conversations* current() { return sCurrent; }

    // At the start of a game: the room timers are armed again.
    virtual void resetConversations() = 0;
    virtual void updateConversations(const Ogre::FrameEvent& evt) = 0;

protected:
    Conversations() { sCurrent = this; }
    virtual ~Conversations()
    {
        if (sCurrent == this)
            sCurrent = nullptr;
    }

private:
    inline static Conversations* sCurrent = nullptr;
};
