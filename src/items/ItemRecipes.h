#pragma once

#include "level/LevelRoles.h"

#include <optional>

class Item;

// What working one item into another does, told by the parts the two play in the level (its
// roles): the car jack gets the minibus off its bricks, the car battery repairs it, barricade
// material armours it, the crowbar opens the crate on the fuel. The recipes are tried in their
// order and the first that fits the pair counts, so the jack frees the minibus even when it is
// barricade material too; a pair that none fits combines into nothing. The minibus, stuck or
// freed, takes every recipe of the minibus.
class ItemRecipes
{
public:
    enum class Outcome
    {
        FreesMinibus,   // the stuck minibus goes out of sight, the minibus takes its place
        FitsBattery,    // the minibus is repaired
        ArmoursMinibus, // the held item's barricade points are loaded into the minibus
        OpensCrate,     // the crate goes out of sight, the fuel takes its place
    };

    // held: the dragged item's number and whether it is barricade material; target: the
    // number of the item it is dropped on.
    static std::optional<Outcome> find(const LevelRoles& roles, int held, bool heldIsBarricade, int target);
    // With the roles of the environment's item registry; none without one.
    static std::optional<Outcome> find(const Item& held, const Item& target);
    // Whether the held item is used up in the work (the order's icon "use") rather than loaded
    // (the icon "barricade").
    static bool usesUp(Outcome outcome);
};
