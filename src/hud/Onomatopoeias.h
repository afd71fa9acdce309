#pragma once

#include <OgreFrameListener.h>

// Pops onomatopoeias over the attacked exits of the room in view. The onomatopoeia manager
// implements it; until it exists, current() is none and the attacks are silent on screen.
class Onomatopoeias
{
public:
    static Onomatopoeias* current() { return sCurrent; }

    virtual void update(const Ogre::FrameEvent& evt) = 0;

protected:
    Onomatopoeias() { sCurrent = this; }
    virtual ~Onomatopoeias()
    {
        if (sCurrent == this)
            sCurrent = nullptr;
    }

private:
    inline static Onomatopoeias* sCurrent = nullptr;
};
