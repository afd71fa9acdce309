#pragma once

#include "actions/CharacterAction.h"
#include "actions/WalkTarget.h"

#include <OgreVector.h>

// Walks the survivor in a straight line to a point, in x and z only, through whatever stands
// in the way: used through doors and onto exact stand points. Ends on the point.
class CharacterActionMove : public CharacterAction, public WalkTarget
{
public:
    CharacterActionMove(const Ogre::Vector3& target, int survivor, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;
    Ogre::Vector3 destination() const override { return mTarget; }

    // Units a second: 3, or 2 with an item in hand, 1.2 pushing one.
    float moveSpeed() const { return mMoveSpeed; }

protected:
    void undo() override;

private:
    Ogre::Vector3 mTarget;
    int mSurvivor;
    float mMoveSpeed = 3.0f;
};
