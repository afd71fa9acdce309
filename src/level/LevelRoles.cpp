/*
 * Builds the one table of role keys, and the main level's roles from that table. Role lookups
 * index fixed arrays by the enum's number. keys() and mainLevel() are each built once, on first
 * call. mainLevel() sends every table entry to setItem or setPlace by its isItem flag.
 */
#include "level/LevelRoles.h"

#include "level/UserData.h"

namespace
{
using Item = LevelRoles::Item;
using Place = LevelRoles::Place;

// Stores the role as a plain int flagged as an item, so mainLevel() can cast it back to Item;
// placeKey does the same for Place.
LevelRoles::Key itemKey(const char* key, Item role, const char* mainLevel)
{
    return {key, true, static_cast<int>(role), mainLevel};
}

LevelRoles::Key placeKey(const char* key, Place role, const char* mainLevel)
{
    return {key, false, static_cast<int>(role), mainLevel};
}
}

const std::vector<LevelRoles::Key>& LevelRoles::keys()
{
    // The one table of the numbers and names the rules know, as the shipped main level has them.
    static const std::vector<Key> table = {
        itemKey("minibus", Item::Minibus, "23"),
        itemKey("stuck_minibus", Item::StuckMinibus, "3"),
        itemKey("helicopter", Item::Helicopter, "71"),
        itemKey("radio", Item::Radio, "101"),
        itemKey("flare", Item::Flare, "171"),
        itemKey("burning_flare", Item::BurningFlare, "172"),
        itemKey("car_jack", Item::CarJack, "97"),
        itemKey("car_battery", Item::CarBattery, "72"),
        itemKey("crate", Item::Crate, "38"),
        itemKey("crowbar", Item::Crowbar, "51"),
        itemKey("fuel", Item::Fuel, "52"),
        placeKey("mark_place", Place::Mark, "ItemLocation_07_08"),
        placeKey("rescue_place", Place::Rescue, "ItemLocation_07_09"),
        placeKey("garage_place", Place::Garage, "ItemLocation_14_05"),
        placeKey("clear_place", Place::Clear, "ItemLocation_07_99"),
    };
    return table;
}

const LevelRoles& LevelRoles::mainLevel()
{
    // Built once, on first call. Item values are text in the table and are turned into numbers by
    // UserData::leadingInteger before setItem.
    static const LevelRoles roles = [] {
        LevelRoles made;
        for (const Key& key : keys())
        {
            if (key.isItem)
                made.setItem(static_cast<Item>(key.role), UserData::leadingInteger(key.mainLevel));
            else
                made.setPlace(static_cast<Place>(key.role), key.mainLevel);
        }
        return made;
    }();
    return roles;
}

std::optional<int> LevelRoles::item(Item role) const
{
    // Item has exactly itemRoleCount values, so every role's number is a valid index into mItems.
    return mItems[static_cast<std::size_t>(role)];
}

bool LevelRoles::is(Item role, int itemNumber) const
{
    // An absent role is an empty optional, which equals no number, so this is false for every item
    // when the level lacks the part.
    return item(role) == itemNumber;
}

const std::string& LevelRoles::place(Place role) const
{
    return mPlaces[static_cast<std::size_t>(role)];
}

bool LevelRoles::is(Place role, const std::string& placeName) const
{
    // The emptiness test keeps an absent place from matching an empty name.
    return !place(role).empty() && place(role) == placeName;
}

void LevelRoles::setItem(Item role, std::optional<int> itemNumber)
{
    mItems[static_cast<std::size_t>(role)] = itemNumber;
}

void LevelRoles::setPlace(Place role, std::string placeName)
{
    mPlaces[static_cast<std::size_t>(role)] = std::move(placeName);
}
