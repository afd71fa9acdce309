#pragma once

#include "actions/CharacterAction.h"

#include <OgreVector.h>

// Turns the survivor about the vertical axis until it faces a point.
class CharacterActionRotate : public CharacterAction
{
public:
    CharacterActionRotate(const Ogre::Vector3& target, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;
    const Ogre::Vector3& target() const { return mTarget; }

private:
    Ogre::Vector3 mTarget;
    float mTurnSpeed = 2.0f;
};
