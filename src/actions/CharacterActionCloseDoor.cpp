/*
 * Runs over two updates. The first decides whether to swing the door shut. The second moves the
 * survivor into the room on the far side, raises "CharacterEntersRoom" with that room's number for
 * the scripts, and finishes.
 */
#include "actions/CharacterActionCloseDoor.h"

#include "app/Trace.h"
#include "base/Environment.h"
#include "base/LevelScripts.h"
#include "base/Survivor.h"
#include "base/SurvivorRoster.h"
#include "siege/ExitDoor.h"

#include <OgreSceneNode.h>

namespace
{
constexpr float closingAngle = 1.6f;
}

CharacterActionCloseDoor::CharacterActionCloseDoor(ExitDoor& door, bool interruptible)
    : CharacterAction(Kind::CloseDoor, interruptible), mDoor(door)
{
}

void CharacterActionCloseDoor::update(const Ogre::FrameEvent& evt, int survivor)
{
    const Environment& environment = Environment::get();
    Survivor* walker = actor(survivor);
    if (walker == nullptr)
    {
        mFinished = true;
        return;
    }
    if (!mClosed)
    {
        mClosed = true;
        const SurvivorRoster& roster = environment.roster();
        // A survivor heading to the stand point on either side keeps the door open, and only a
        // trace line is written.
        const bool awaited = roster.anyHeadingTo(mDoor.standNodeOfSide(1)->_getDerivedPosition()) ||
                             roster.anyHeadingTo(mDoor.standNodeOfSide(2)->_getDerivedPosition());
        // An already shut door, at angle 0, is not swung again.
        if (awaited)
            trace("Don't close this door !!");
        else if (mDoor.openAngle() != 0.0f)
            mDoor.swingLeaf(closingAngle);
    }
    else
    {
        // The room entered is the side that isn't the walker's current room; a walker in neither
        // room gets side 1's room.
        const int entered = mDoor.roomOnSide(1) == walker->room() ? mDoor.roomOnSide(2) : mDoor.roomOnSide(1);
        trace("Survivor " + std::to_string(survivor) + " enters room " + std::to_string(entered));
        environment.roster().moveToRoom(survivor, entered);
        if (environment.hasScripts())
            environment.scripts().raiseEvent("CharacterEntersRoom", std::to_string(entered), survivor);
        // Only a survivor already selected is selected again, now that its room has changed.
        if (walker->isSelected())
            walker->setSelected(true);
        mFinished = true;
    }
    mElapsed += evt.timeSinceLastFrame;
}
