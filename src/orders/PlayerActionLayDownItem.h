#pragma once

#include "orders/PlayerAction.h"

#include <OgreVector.h>

class Item;
class ItemLocation;
class RoutePlanner;

// Sends the survivor along the planner's best route to a point beside an item location, turns
// it toward the location and lays the item in hand down there (or at the nearest free place of
// that room, when another item took the location meanwhile). Traced under the lift's name.
class PlayerActionLayDownItem : public PlayerAction
{
public:
    PlayerActionLayDownItem(Ogre::SceneManager* sceneManager, const Ogre::Vector3& approach, const RoutePlanner& routes,
                            Item& item, ItemLocation& location, int survivor);
};
