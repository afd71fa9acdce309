#pragma once

#include "actions/CharacterAction.h"

class Item;

// Uses the item for its action time, longer or shorter with the survivor's stress: the radio
// calls the helicopter, the flare is lit. The item's effect is asked for every frame until it
// reports done. Raises "ItemUsed" with the item's number when it starts.
class CharacterActionUseItem : public CharacterAction
{
public:
    CharacterActionUseItem(Item& item, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;

    // Seconds; scaled by the survivor's stress from the first update on.
    float duration() const { return mDuration; }
    bool effectDone() const { return mEffectDone; }

private:
    Item& mItem;
    float mDuration;
    bool mEffectDone = false;
};
