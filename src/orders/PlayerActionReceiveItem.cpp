/*
 * Builds the receiver's plan: a single interruptible step that waits for the giver to hand over
 * the item.
 */
#include "orders/PlayerActionReceiveItem.h"

#include "actions/CharacterActionReceiveItem.h"

PlayerActionReceiveItem::PlayerActionReceiveItem(int giver, int receiver, Item& item)
    : PlayerAction(Kind::ReceiveItem), mGiver(giver), mReceiver(receiver)
{
    setIcon("action_receive_item.png");
    add<CharacterActionReceiveItem>(giver, item, true);
}
