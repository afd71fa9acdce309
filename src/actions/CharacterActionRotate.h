#pragma once

#include "actions/CharacterAction.h"

#include <OgreVector.h>

namespace Ogre
{
class SceneManager;
}

// Turns the survivor about the vertical axis until it faces a point.
class CharacterActionRotate : public CharacterAction
{
public:
    CharacterActionRotate(Ogre::SceneManager* sceneManager, const Ogre::Vector3& target, bool interruptible);

    int update(const Ogre::FrameEvent& evt, int survivor) override;
    std::string name() const override { return "Rotate"; }
    const Ogre::Vector3& target() const { return mTarget; }

private:
    Ogre::Vector3 mTarget;
    float mTurnSpeed = 2.0f;
};
