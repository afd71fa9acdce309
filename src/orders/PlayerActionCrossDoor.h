#pragma once

#include "orders/PlayerAction.h"

class ExitDoor;

// Takes the survivor through one door of its room: walk to the stand point on this side, turn,
// open, walk through, close.
class PlayerActionCrossDoor : public PlayerAction
{
public:
    PlayerActionCrossDoor(Ogre::SceneManager* sceneManager, ExitDoor& door, int survivor);
};
