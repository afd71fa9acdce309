/*
 * Moves a survivor straight toward its target, one step per frame of elapsed time times speed. The
 * speed is set once, at the first update, from what the walker carries. The height moves by the
 * same fraction of the way as x and z. undo calls putBackPushedItem for the survivor given at
 * construction.
 */
#include "actions/CharacterActionMove.h"

#include "base/Survivor.h"

#include <OgreSceneNode.h>

#include <algorithm>

namespace
{
constexpr float arrival = 0.03f;
}

CharacterActionMove::CharacterActionMove(const Ogre::Vector3& target, int survivor, bool interruptible)
    : CharacterAction(Kind::Move, interruptible), mTarget(target), mSurvivor(survivor)
{
}

void CharacterActionMove::update(const Ogre::FrameEvent& evt, int survivor)
{
    Survivor* walker = actor(survivor);
    if (walker == nullptr)
    {
        mFinished = true;
        return;
    }
    if (starting())
        switch (startWalking(*walker, 1.5f))
        {
        case Carrying::InHand:
            mMoveSpeed = 2.0f;
            break;
        case Carrying::Pushed:
            mMoveSpeed = 1.2f;
            break;
        case Carrying::Nothing:
            break;
        }

    const Ogre::Vector3 position = walker->position();
    const Ogre::Vector3 offset(mTarget.x - position.x, 0.0f, mTarget.z - position.z);
    const float distance = offset.length();
    // The step is capped at what is left, so it never passes the target: at 2 units a second and
    // 0.5 s, a distance of 0.4 gives a step of 0.4, not 1.0.
    const float step = std::min(distance, evt.timeSinceLastFrame * mMoveSpeed);
    // The fraction of the remaining way this step covers. A distance of zero counts as fully
    // covered, so there is no division by zero.
    const float done = distance > 1e-8f ? step / distance : 1.0f;
    walker->bodyNode()->translate(offset * done + Ogre::Vector3(0.0f, (mTarget.y - position.y) * done, 0.0f),
                                  Ogre::Node::TS_WORLD);
    // Ends when what is left after this step is within arrival (0.03), so a walker 0.02 short
    // still finishes this frame.
    if (distance - step <= arrival)
        mFinished = true;
    mElapsed += evt.timeSinceLastFrame;
}

void CharacterActionMove::undo()
{
    putBackPushedItem(mSurvivor);
}
