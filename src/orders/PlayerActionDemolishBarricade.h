#pragma once

#include "orders/PlayerAction.h"

#include <OgreVector.h>

class Barricade;
class Item;
class RoutePlanner;

// Sends the survivor along the planner's best route to a barricade and has it take the top
// item off. An item in hand is first laid down at the free location nearest to the pile and
// lifted again afterwards.
class PlayerActionDemolishBarricade : public PlayerAction
{
public:
    PlayerActionDemolishBarricade(Ogre::SceneManager* sceneManager, const Ogre::Vector3& approach, int survivor,
                                  const RoutePlanner& routes, Barricade& barricade);

    // The item laid down for the work, none when the hands were free or no place was found.
    Item* laidDownItem() const { return mLaidDown; }

private:
    Item* mLaidDown = nullptr;
};
