/*
 * Plays the hand-over gesture on the first update and moves the item on a later update, once the
 * gesture has ended.
 */
#include "actions/CharacterActionGiveItem.h"

#include "base/Survivor.h"
#include "items/Item.h"

CharacterActionGiveItem::CharacterActionGiveItem(int giver, int receiver, Item& item, bool interruptible)
    : CharacterAction(Kind::GiveItem, interruptible), mGiver(giver), mReceiver(receiver), mItem(item)
{
}

void CharacterActionGiveItem::update(const Ogre::FrameEvent& evt, int survivor)
{
    // The survivor running the action acts as the giver; mGiver is not read here.
    Survivor* giver = actor(survivor);
    Survivor* receiver = actor(mReceiver);
    if (giver == nullptr || receiver == nullptr)
    {
        mFinished = true;
        return;
    }
    if (starting())
        giver->playAnimation("get_object", false, 1.0f);
    else if (giver->animationEnded())
    {
        handOver(*giver, *receiver);
        mFinished = true;
    }
    mElapsed += evt.timeSinceLastFrame;
}

void CharacterActionGiveItem::handOver(Survivor& giver, Survivor& receiver)
{
    if (giver.heldItem() != &mItem || !receiver.isAlive())
        return;
    // In a swap, the giver takes the receiver's item in place of the given one, and the receiver
    // then takes the given one.
    if (Item* returned = receiver.heldItem())
    {
        giver.takeItem(returned);
        receiver.takeItem(&mItem);
        return;
    }
    receiver.takeItem(&mItem);
    giver.releaseItem();
}
