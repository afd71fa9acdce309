/*
 * Plays the pick-up gesture on the first update and takes the item into the hand on a later
 * update, once the gesture has ended.
 */
#include "actions/CharacterActionLiftItem.h"

#include "base/Environment.h"
#include "base/LevelScripts.h"
#include "base/Survivor.h"
#include "items/Item.h"
#include "items/ItemLocation.h"

CharacterActionLiftItem::CharacterActionLiftItem(Item& item, bool interruptible)
    : CharacterAction(Kind::LiftItem, interruptible), mItem(item)
{
}

void CharacterActionLiftItem::update(const Ogre::FrameEvent& evt, int survivor)
{
    Survivor* lifter = actor(survivor);
    if (lifter == nullptr)
    {
        mFinished = true;
        return;
    }
    if (starting())
        lifter->playAnimation("get_object", false, 1.0f);
    else if (lifter->animationEnded())
    {
        lift(*lifter, survivor);
        // The sound plays even when lift changed nothing or refused.
        mItem.playLiftSound();
        mFinished = true;
    }
    mElapsed += evt.timeSinceLastFrame;
}

void CharacterActionLiftItem::lift(Survivor& lifter, int survivor)
{
    // Already carried by this survivor and in hand, so there is nothing to do.
    if (mItem.carrier() == survivor && lifter.heldItem() == &mItem)
        return;
    // A refusal cancels every order of the lifter, not just this one.
    if (!mItem.liesAtLocation())
    {
        lifter.explainRefusal(missingItemRefusal(mItem, survivor));
        lifter.cancelAllOrders();
        return;
    }
    // The place is read before it is released, so the item in hand can be dropped right there.
    ItemLocation* place = mItem.location();
    mItem.releaseLocation();
    if (Item* held = lifter.heldItem())
        lifter.dropItem(held, place);
    lifter.takeItem(&mItem);
    const Environment& environment = Environment::get();
    if (environment.hasScripts())
        environment.scripts().raiseEvent("ItemLift", std::to_string(mItem.idFromName()), survivor);
}
