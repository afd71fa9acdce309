#pragma once

#include "orders/PlayerAction.h"

class Exit;
class Item;
class ItemLocation;
class ItemLocationCharacterNode;
class RoutePlanner;

// Brings an item to an exit and nails it there, on the side of the item's room. The survivor
// reserves a stand point at the item when the order is built (none free: the plan is empty),
// lays down what it holds, then lifts a light item or takes a carrying position at a heavy one.
// On stand point 0 it leads the carry to the exit and barricades; on any other it only helps
// carry, and its plan ends when the lead starts barricading.
class PlayerActionBarricadeExit : public PlayerAction
{
public:
    PlayerActionBarricadeExit(Ogre::SceneManager* sceneManager, int survivor, Item& item, Exit& exit,
                              const RoutePlanner& routes);

    // The carry is called off: the stand point goes back, a heavy item pushed by the lead goes
    // back to its place, and the other carriers stop too. Then the plan stops as any order's.
    void cancel() override;
    void release() override;

    // None when nothing was free.
    ItemLocationCharacterNode* standPoint() const { return mStandPoint; }

private:
    void giveBack();

    int mSurvivor;
    Item& mItem;
    ItemLocation* mOrigin;
    ItemLocationCharacterNode* mStandPoint = nullptr;
};
