#pragma once

#include "orders/PlayerAction.h"

#include <OgreVector.h>

class Item;
class RoutePlanner;

// Sends the giver to an item (straight door crossings), has it lift the item, then takes it to
// the receiver (path-finding crossings) and hands it over, swapping with what the receiver
// holds. The receiver is given its receive order through the roster when this order is built:
// when the receiver refuses it (it panics, or is busy), this order has no plan and ends at
// once. Cancelling or dropping this order calls off the receiver's wait too. Re-plans its
// routes on the planner.
class PlayerActionLiftAndGiveItem : public PlayerAction
{
public:
    PlayerActionLiftAndGiveItem(Ogre::SceneManager* sceneManager, const Ogre::Vector3& approach, RoutePlanner& routes,
                                int giverRoom, Item& item, int giver, int receiver, int receiverRoom);

    void cancel() override;
    void release() override;

    int receiver() const { return mReceiver; }

private:
    // The receiver stops waiting for this order's item.
    void dismissReceiver() const;

    int mReceiver;
};
