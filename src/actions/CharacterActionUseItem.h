#pragma once

#include "actions/CharacterAction.h"

namespace Ogre
{
class SceneManager;
}
class Item;

// Uses the item for its action time, longer or shorter with the survivor's stress: the radio
// calls the helicopter, the flare is lit. The item's effect is asked for every frame until it
// reports done. Raises "ItemUsed" with the item's number when it starts.
class CharacterActionUseItem : public CharacterAction
{
public:
    CharacterActionUseItem(Ogre::SceneManager* sceneManager, Item& item, bool interruptible);

    int update(const Ogre::FrameEvent& evt, int survivor) override;
    std::string name() const override { return "UseItem"; }

    // Seconds; scaled by the survivor's stress from the first update on.
    float duration() const { return mDuration; }
    bool effectDone() const { return mEffectDone; }

private:
    Item& mItem;
    float mDuration;
    bool mEffectDone = false;
};
