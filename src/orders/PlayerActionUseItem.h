#pragma once

#include "orders/PlayerAction.h"

#include <OgreVector.h>

class Item;
class RoutePlanner;

// Sends the survivor along the planner's best route to a point beside an item and turns it
// toward it; then it uses the item, or climbs into an escape vehicle that is ready (the
// minibus repaired and armoured, the helicopter down). At a vehicle not ready yet it says what
// is missing instead.
class PlayerActionUseItem : public PlayerAction
{
public:
    PlayerActionUseItem(Ogre::SceneManager* sceneManager, const Ogre::Vector3& approach, const RoutePlanner& routes,
                        Item& item, int survivor);
};
