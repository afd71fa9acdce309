#pragma once

#include "actions/CharacterAction.h"

namespace Ogre
{
class SceneManager;
}
class Item;
class ItemLocation;

// Lays the item in hand down at a location, in one update. A location that another item took
// meanwhile gives way to the free location of its room nearest to it; with none left the
// survivor keeps the item and says the room is full.
class CharacterActionLayDownItem : public CharacterAction
{
public:
    CharacterActionLayDownItem(Ogre::SceneManager* sceneManager, Item& item, ItemLocation& location,
                               bool interruptible);

    int update(const Ogre::FrameEvent& evt, int survivor) override;
    std::string name() const override { return "LayDownItem"; }

    // Where the item went; none before the update, or when it stayed in hand.
    ItemLocation* placedAt() const { return mPlacedAt; }

private:
    ItemLocation* freePlace() const;

    Item& mItem;
    ItemLocation& mLocation;
    ItemLocation* mPlacedAt = nullptr;
};
