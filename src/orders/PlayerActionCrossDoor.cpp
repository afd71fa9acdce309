/*
 * Builds a plan that crosses one door, from the survivor's roster room to the room on its other
 * side.
 */
#include "orders/PlayerActionCrossDoor.h"

#include "base/Environment.h"
#include "base/SurvivorRoster.h"
#include "siege/ExitDoor.h"

PlayerActionCrossDoor::PlayerActionCrossDoor(Ogre::SceneManager* sceneManager, ExitDoor& door, int survivor)
    : PlayerAction(Kind::CrossDoor)
{
    setIcon("action_move.png");
    const int room = Environment::get().roster().room(survivor);
    // If the survivor's room is on side 1, it crosses to side 2; in every other case side 1 is
    // taken as the far room.
    const int beyond = door.roomOnSide(1) == room ? door.roomOnSide(2) : door.roomOnSide(1);
    if (!addCrossings(sceneManager, {room, beyond}, survivor, Crossing::PathFinding, true))
        mPlan.clear();
}
