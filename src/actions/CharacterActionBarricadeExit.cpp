/*
 * Runs the timed nailing of a carried item onto an exit. The constructor records the place the
 * item came from and its share of the barricade time. Each update adds frame time and shows the
 * progress icon on the carrier and its follower, and finish hands the item to the exit. The
 * recorded origin is used at the end both to free stand points and to give up the place the item
 * held. Stand points are freed at the end, or on undo once the action has started running.
 */
#include "actions/CharacterActionBarricadeExit.h"

#include "base/Environment.h"
#include "base/Survivor.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "items/ItemLocationCharacterNode.h"
#include "items/ItemManager.h"
#include "siege/Exit.h"

#include <algorithm>

namespace
{
const char* const hiddenLocation = "Hidden_item_location";

// Converts the item's barricade time from milliseconds to seconds and divides it by the stand
// point count of the item's current location, counting at least 1. For example, 6000 ms over 3
// stand points gives 2 s each. An item with no location, or one at a location with no stand
// points, keeps the whole time.
float sharedBarricadeTime(const Item& item)
{
    const ItemLocation* origin = item.location();
    const std::size_t carriers = origin == nullptr ? 1 : std::max<std::size_t>(1, origin->standPointCount());
    return item.barricadeTime() / 1000.0f / static_cast<float>(carriers);
}

void freeAll(const ItemLocation* location)
{
    if (location == nullptr)
        return;
    for (std::size_t i = 0; i < location->standPointCount(); ++i)
        location->standPoint(i)->setState(ItemLocationCharacterNode::Free);
}

// A pushed item keeps its place taken on its way, so that it can be put back there.
void giveUpPlace(ItemLocation* location, const Item& item)
{
    // Clears only while the place still records this very item, so a place another item has taken
    // is left alone.
    if (location != nullptr && location->item() == &item)
        location->clearItem();
}
}

CharacterActionBarricadeExit::CharacterActionBarricadeExit(Item& item, Exit& exit, int room, bool interruptible)
    : CharacterAction(Kind::BarricadeExit, interruptible), mItem(item), mExit(exit), mRoom(room),
      mOrigin(item.location()), mDuration(sharedBarricadeTime(item))
{
}

void CharacterActionBarricadeExit::update(const Ogre::FrameEvent& evt, int survivor)
{
    Survivor* carrier = actor(survivor);
    if (carrier == nullptr)
    {
        mFinished = true;
        return;
    }
    if (starting())
    {
        carrier->playAnimation("barricade", true, 1.0f);
        // Scaled once, on the first update, so duration() reads the unscaled share until then.
        mDuration = scaledByStress(mDuration, survivor);
        mRunning = true;
    }
    mElapsed += evt.timeSinceLastFrame;
    if (mElapsed >= mDuration)
    {
        finish(*carrier, survivor);
        return;
    }
    const std::string icon = progressIcon("barricade", mElapsed, mDuration);
    carrier->setCurrentOrderIcon(icon);
    // The follower shows the same progress icon as the carrier, frame by frame.
    if (Survivor* follower = carrier->follower())
        follower->setCurrentOrderIcon(icon);
}

void CharacterActionBarricadeExit::finish(Survivor& carrier, int survivor)
{
    // Stand points are freed before the carrier check, so partners are released even when nothing
    // gets nailed.
    mFinished = true;
    freeStandPoints();
    // Only what the survivor actually brought goes on the exit.
    if (mItem.carrier() != survivor)
        return;
    // A stockable item still in hand is dropped to the hidden location, or to no location when
    // there is no item registry.
    if (mItem.isStockable() && carrier.heldItem() == &mItem)
        carrier.dropItem(&mItem, Environment::get().hasItems() ? Environment::get().items().location(hiddenLocation)
                                                               : nullptr);
    // Both the origin and the spawn location let go of the item, so neither stays reserved for it
    // once it is on the exit.
    giveUpPlace(mOrigin, mItem);
    giveUpPlace(mItem.spawnLocation(), mItem);
    mExit.barricadeWithItem(mItem, mRoom);
    carrier.setPushedItem(nullptr);
}

void CharacterActionBarricadeExit::freeStandPoints() const
{
    ItemLocation* spawn = mItem.spawnLocation();
    freeAll(spawn);
    // A second pass is skipped when origin and spawn are the same place.
    if (mOrigin != spawn)
        freeAll(mOrigin);
}

void CharacterActionBarricadeExit::undo()
{
    // Before it runs, the carrying steps and the order give back their own stand points.
    if (mRunning)
        freeStandPoints();
}
