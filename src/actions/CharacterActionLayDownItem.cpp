/*
 * Puts the held item down in a single update, finishing whatever happens, and records where it
 * went.
 */
#include "actions/CharacterActionLayDownItem.h"

#include "base/Environment.h"
#include "base/Survivor.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "items/ItemManager.h"

CharacterActionLayDownItem::CharacterActionLayDownItem(Item& item, ItemLocation& location, bool interruptible)
    : CharacterAction(Kind::LayDownItem, interruptible), mItem(item), mLocation(location)
{
}

ItemLocation* CharacterActionLayDownItem::freePlace() const
{
    // The location counts as free also when it already records this same item.
    if (mLocation.isFree() || mLocation.item() == &mItem)
        return &mLocation;
    const Environment& environment = Environment::get();
    // Falls back to the registry's nearest free location in the same room; with no registry there
    // is no place.
    return environment.hasItems() ? environment.items().freeLocationNear(mLocation.room(), mLocation.position())
                                  : nullptr;
}

void CharacterActionLayDownItem::update(const Ogre::FrameEvent& evt, int survivor)
{
    // Set first, so every early return below still ends the action.
    mFinished = true;
    Survivor* layer = actor(survivor);
    if (layer == nullptr || layer->heldItem() != &mItem)
        return;
    ItemLocation* place = freePlace();
    if (place == nullptr)
    {
        sayText(*layer, "characterRoomFull", "phylectary_bl.png");
        return;
    }
    layer->dropItem(&mItem, place);
    layer->playAnimation("lay_down", false, 1.0f);
    // Laid down on the mark place, the item becomes a thing to use rather than to carry around.
    const Environment& environment = Environment::get();
    // Checks the place actually used, so a fallback place that isn't the mark leaves the item
    // stockable.
    if (environment.hasItems() && environment.items().roles().is(LevelRoles::Place::Mark, place->name()))
    {
        mItem.setStockable(false);
        mItem.setUsable(true);
    }
    mItem.playLayDownSound();
    mPlacedAt = place;
    mElapsed += evt.timeSinceLastFrame;
}
