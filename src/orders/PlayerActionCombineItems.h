#pragma once

#include "orders/PlayerAction.h"

#include <OgreVector.h>

class Item;
class RoutePlanner;

// Has the survivor work one item into another (the level's recipes). An item it does not hold
// is fetched first, wherever it lies; then the survivor walks to a point beside the target,
// turns toward it and combines. Re-plans its routes on the planner. Traced under the use's name.
class PlayerActionCombineItems : public PlayerAction
{
public:
    PlayerActionCombineItems(Ogre::SceneManager* sceneManager, const Ogre::Vector3& approach, RoutePlanner& routes,
                             Item& held, Item& target, int survivor);

private:
    bool addLegTo(Ogre::SceneManager* sceneManager, RoutePlanner& routes, int from, int to, int survivor);
};
