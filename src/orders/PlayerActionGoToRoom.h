#pragma once

#include "orders/PlayerAction.h"

class RoutePlanner;

// Walks the survivor room by room, door by door, along the planner's best route; it stops on
// the stand point beyond the last door.
class PlayerActionGoToRoom : public PlayerAction
{
public:
    PlayerActionGoToRoom(Ogre::SceneManager* sceneManager, const RoutePlanner& routes, int survivor);
};
