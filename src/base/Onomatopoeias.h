#pragma once

#include <OgreFrameListener.h>

// Pops onomatopoeias over the attacked exits of the room in view. The onomatopoeia manager
// implements it (Environment::onomatopoeias()).
class Onomatopoeias
{
public:
    virtual ~Onomatopoeias() = default;

    virtual void update(const Ogre::FrameEvent& evt) = 0;
};
