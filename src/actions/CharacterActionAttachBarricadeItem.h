#pragma once

#include "actions/CharacterAction.h"

class Item;
class ItemLocation;
class ItemLocationCharacterNode;

// Takes a carrying position at a heavy item: the survivor steps onto its stand point and waits
// for the others. On stand point 0 it leads: once every stand point is taken it pushes the item
// along. On any other it follows the lead, body and gestures, until the lead starts nailing
// the item to the exit. Carriers who believe otherwise than a partner refuse, and the carry is
// called off for all of them.
class CharacterActionAttachBarricadeItem : public CharacterAction
{
public:
    CharacterActionAttachBarricadeItem(Item& item, ItemLocationCharacterNode& standPoint, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;

    bool leads() const;

    // The other survivors reserving or standing at the stand points of location for a carry
    // (their order is a barricade order) stop: their stand points are freed and their orders
    // cancelled.
    static void dismissPartners(const ItemLocation& location, int survivor);

protected:
    void undo() override;

private:
    void takePosition(Survivor& carrier, int survivor);
    void follow(Survivor& carrier);
    void lead(Survivor& carrier, int survivor);
    // Whether a partner at the location believes otherwise than the carrier.
    bool disagrees(const Survivor& carrier, int survivor) const;
    void refuse(Survivor& carrier, int survivor);

    Item& mItem;
    ItemLocation* mLocation;
    ItemLocationCharacterNode& mStandPoint;
    int mSurvivor = -1;
    float mLastWait = 0.0f;
};
