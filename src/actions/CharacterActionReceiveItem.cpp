/*
 * Waits, update by update, for the giver to hand the item over. The receiver's index is recorded
 * at every update so that undo can tell whether a give to it still runs, and if so cancel the
 * giver's orders.
 */
#include "actions/CharacterActionReceiveItem.h"

#include "base/Survivor.h"

CharacterActionReceiveItem::CharacterActionReceiveItem(int giver, Item& item, bool interruptible)
    : CharacterAction(Kind::ReceiveItem, interruptible), mGiver(giver), mItem(item)
{
}

void CharacterActionReceiveItem::update(const Ogre::FrameEvent& evt, int survivor)
{
    mReceiver = survivor;
    Survivor* receiver = actor(survivor);
    if (receiver == nullptr)
    {
        mFinished = true;
        return;
    }
    const Survivor* giver = actor(mGiver);
    const bool giving = giver != nullptr && giver->isGivingTo(survivor);
    // The reach animation starts once, only when the giver is giving to this survivor and its
    // running step is a GiveItem.
    if (giving && !mReaching && giver->runningAction() != nullptr && giver->runningAction()->kind() == Kind::GiveItem)
    {
        receiver->playAnimation("get_object", false, 1.0f);
        mReaching = true;
    }
    // Ends when the item is in hand, or as soon as the giver is gone or no longer giving to this
    // survivor.
    if (receiver->heldItem() == &mItem || !giving)
        mFinished = true;
    mElapsed += evt.timeSinceLastFrame;
}

void CharacterActionReceiveItem::undo()
{
    // Before its first update the step does not know whom the give is for: the giver goes on.
    if (Survivor* giver = actor(mGiver); giver != nullptr && mReceiver >= 0 && giver->isGivingTo(mReceiver))
        giver->cancelAllOrders();
}
