#pragma once

#include "actions/CharacterAction.h"
#include "actions/WalkTarget.h"

#include <OgreVector.h>

#include <vector>

// Walks the survivor across its room to a point along the room's walk map: node to node,
// turning before each leg, then straight onto the point when that last step is free. Each leg
// takes the same time whatever its length. A point out of reach ends the walk at once, the
// survivor saying so.
class CharacterActionMovePathFinding : public CharacterAction, public WalkTarget
{
public:
    CharacterActionMovePathFinding(const Ogre::Vector3& target, int survivor, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;
    Ogre::Vector3 destination() const override { return mTarget; }

    // Whether the survivor says so when the point is out of reach (not on its own walks); true
    // by default.
    void setExplainsRefusal(bool explains) { mExplainsRefusal = explains; }

    // The points the walk goes through, known from its first update.
    const std::vector<Ogre::Vector3>& waypoints() const { return mWaypoints; }

protected:
    void undo() override;

private:
    // False when the target cannot be reached from where the survivor stands.
    bool findWaypoints(const Survivor& walker);
    void beginLeg(const Ogre::Vector3& from);

    Ogre::Vector3 mTarget;
    int mSurvivor;
    float mMoveSpeed = 5.0f;
    float mTurnSpeed = 2.0f;
    std::vector<Ogre::Vector3> mWaypoints;
    std::size_t mCurrent = 0;
    Ogre::Vector3 mLeg = Ogre::Vector3::ZERO;
    bool mFacing = true;
    bool mPathReady = false;
    bool mExplainsRefusal = true;
};
