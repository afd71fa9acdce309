/*
 * Turns a survivor toward a point through turnToward each update. The turn animation loops, at a
 * speed of 2, or 1 while an item is held. The step finishes once turnToward reports that the
 * survivor faces the point.
 */
#include "actions/CharacterActionRotate.h"

#include "base/Survivor.h"

namespace
{
// Facing tolerance passed to turnToward, a little looser than the 0.999 used by the path-finding
// walk.
constexpr float facingThreshold = 0.998f;
}

CharacterActionRotate::CharacterActionRotate(const Ogre::Vector3& target, bool interruptible)
    : CharacterAction(Kind::Rotate, interruptible), mTarget(target)
{
}

void CharacterActionRotate::update(const Ogre::FrameEvent& evt, int survivor)
{
    Survivor* turner = actor(survivor);
    if (turner == nullptr)
    {
        mFinished = true;
        return;
    }
    if (starting())
    {
        turner->playAnimation("turn_left", true, 1.0f);
        mTurnSpeed = turner->heldItem() == nullptr ? 2.0f : 1.0f;
    }
    if (turnToward(*turner, mTarget, mTurnSpeed, evt.timeSinceLastFrame, facingThreshold))
        mFinished = true;
    mElapsed += evt.timeSinceLastFrame;
}
