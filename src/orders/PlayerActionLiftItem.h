#pragma once

#include "orders/PlayerAction.h"

#include <OgreVector.h>

class Item;
class RoutePlanner;

// Sends the survivor along the planner's best route to a point beside an item, turns it toward
// the item and lifts it.
class PlayerActionLiftItem : public PlayerAction
{
public:
    PlayerActionLiftItem(Ogre::SceneManager* sceneManager, const Ogre::Vector3& approach, const RoutePlanner& routes,
                         Item& item, int survivor);
};
