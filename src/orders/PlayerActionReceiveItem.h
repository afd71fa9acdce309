#pragma once

#include "orders/PlayerAction.h"

class Item;

// The receiver's side of a lift-and-give: it waits where it stands until the giver hands the
// item over, or until no give toward it runs any more.
class PlayerActionReceiveItem : public PlayerAction
{
public:
    PlayerActionReceiveItem(int giver, int receiver, Item& item);

    int giver() const { return mGiver; }
    int receiver() const { return mReceiver; }

private:
    int mGiver;
    int mReceiver;
};
