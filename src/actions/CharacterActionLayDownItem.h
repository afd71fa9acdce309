#pragma once

#include "actions/CharacterAction.h"

class Item;
class ItemLocation;

// Lays the item in hand down at a location, in one update. A location that another item took
// meanwhile gives way to the free location of its room nearest to it; with none left the
// survivor keeps the item and says the room is full.
class CharacterActionLayDownItem : public CharacterAction
{
public:
    CharacterActionLayDownItem(Item& item, ItemLocation& location, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;

    // Where the item went; none before the update, or when it stayed in hand.
    ItemLocation* placedAt() const { return mPlacedAt; }

private:
    ItemLocation* freePlace() const;

    Item& mItem;
    ItemLocation& mLocation;
    ItemLocation* mPlacedAt = nullptr;
};
