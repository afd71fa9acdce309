#pragma once

#include "actions/CharacterAction.h"
#include "items/ItemRecipes.h"

class Item;

// Works the item in hand into another item for the held item's action time, longer or shorter
// with the survivor's stress, then applies the level's recipe for the pair (items/ItemRecipes):
// the car jack gets the minibus off its bricks, the car battery repairs it, barricade material
// armours it, the crowbar opens the crate on the can of fuel. The item used up goes out of
// sight. A pair with no recipe takes its time and changes nothing. Raises "ItemCombined" with
// both numbers when it starts; tells the item registry's listeners when it ends.
class CharacterActionCombineItems : public CharacterAction
{
public:
    CharacterActionCombineItems(Item& held, Item& target, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;

    // Seconds; scaled by the survivor's stress from the first update on.
    float duration() const { return mDuration; }
    // "use" for the jack, the battery and the crowbar, "barricade" for armour and pairs with no recipe.
    std::string iconBase() const;

    // Loaded with more than the tuning's "bus_needed_barricade" points.
    static bool busArmoured();
    // Repaired and armoured: the minibus takes passengers.
    static bool busReady();
    // The bus's picture, 0 (bare) to 3, for that many points loaded: the last quarter of
    // "bus_needed_barricade" the total passes.
    static int busLoadingStage(int total);

private:
    void apply(ItemRecipes::Outcome recipe);
    void loadBus();

    Item& mHeld;
    Item& mTarget;
    float mDuration;
};
