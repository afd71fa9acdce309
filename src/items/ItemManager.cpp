/*
 * Keeps the level's items, item locations and stand points, each owned by a unique_ptr in the
 * order it was added, and builds them from level records once a scene manager is set. A record
 * that cannot be added is dropped with a critical line in the engine log rather than an exception.
 * Lookups by name are linear scans. At level start, linkStandPoints gives each location the stand
 * points whose names follow its room and number, placeAllItems puts items at their spawn
 * locations, and computeBarricadeValues runs for every item. Listeners registered for combinations
 * are called back through tellCombined.
 */
#include "items/ItemManager.h"

#include "app/NumberText.h"
#include "app/Trace.h"
#include "base/Environment.h"
#include "base/SurvivorRoster.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "items/ItemLocationCharacterNode.h"

#include <OgreLogManager.h>
#include <OgreSceneManager.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace
{
void log(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage(line);
}

// Works for any type with name(): the first match in list order, or null when nothing has that
// name.
template <typename T> T* firstNamed(const std::vector<std::unique_ptr<T>>& list, const std::string& name)
{
    const auto named = [&](const std::unique_ptr<T>& object) { return object->name() == name; };
    const auto found = std::find_if(list.begin(), list.end(), named);
    return found == list.end() ? nullptr : found->get();
}

}

ItemManager::ItemManager()
{
    trace("Create the ItemManager");
}

ItemManager::~ItemManager() = default;

// The add methods return this from a void function, so a refused record leaves the lists
// unchanged.
void ItemManager::refuse(const std::string& entity, const std::string& reason) const
{
    Ogre::LogManager::getSingleton().logMessage("[ItemManager] Refused " + entity + ": " + reason, Ogre::LML_CRITICAL);
}

void ItemManager::addItemLocation(const ItemLocationRecord& location)
{
    const std::string& name = location.name;
    if (mSceneManager == nullptr)
        return refuse(name, "the item registry has no scene to put it in");
    // The check covers every node in the scene, not only locations; Ogre throws on a duplicate
    // scene node name, so the clash is caught here first.
    if (mSceneManager->hasSceneNode(name))
        return refuse(name, "a scene node of that name already exists (is the location listed twice?)");
    mLocations.push_back(std::make_unique<ItemLocation>(mSceneManager, name, location.position, location.room,
                                                        location.number, static_cast<std::uint16_t>(location.itemType),
                                                        static_cast<float>(location.rotation)));
}

void ItemManager::addStandPoint(const StandPointRecord& standPoint)
{
    const std::string& name = standPoint.name;
    // Logged before the checks, so refused stand points appear in the log too.
    log("Adding character node " + std::to_string(standPoint.number) + " " + std::to_string(standPoint.index));
    if (mSceneManager == nullptr)
        return refuse(name, "the item registry has no scene to put it in");
    if (mSceneManager->hasSceneNode(name))
        return refuse(name, "a scene node of that name already exists (is the stand point listed twice?)");
    mStandPoints.push_back(std::make_unique<ItemLocationCharacterNode>(mSceneManager, name, standPoint.position,
                                                                      standPoint.number, standPoint.index));
}

void ItemManager::addItem(const ItemRecord& record)
{
    // The name is built before the range check so that the refusal can name the entity.
    const std::string entityName = Item::entityNameOf(record.id);
    if (record.id < 0 || record.id > 999)
        return refuse(entityName, "item number " + std::to_string(record.id) + " does not fit in three digits");
    if (mSceneManager == nullptr)
        return refuse(entityName, "the item registry has no scene to put it in");
    // Checks both the scene and this registry, so an entity of that name made elsewhere also
    // blocks the item.
    if (mSceneManager->hasEntity(entityName) || item(entityName) != nullptr)
        return refuse(entityName, "an item with that number already exists");
    mItems.push_back(std::make_unique<Item>(mSceneManager, record));
}

ItemLocation* ItemManager::location(const std::string& name) const
{
    return firstNamed(mLocations, name);
}

ItemLocationCharacterNode* ItemManager::standPoint(const std::string& name) const
{
    return firstNamed(mStandPoints, name);
}

bool ItemManager::hasStandPoint(const std::string& name) const
{
    return standPoint(name) != nullptr;
}

ItemLocationCharacterNode* ItemManager::standPointOf(const std::string& locationName, std::size_t i) const
{
    const ItemLocation* found = location(locationName);
    return found == nullptr ? nullptr : found->standPoint(i);
}

Item* ItemManager::item(const std::string& entityName) const
{
    const auto named = [&](const std::unique_ptr<Item>& item) { return item->entityName() == entityName; };
    const auto found = std::find_if(mItems.begin(), mItems.end(), named);
    return found == mItems.end() ? nullptr : found->get();
}

Item* ItemManager::itemFor(LevelRoles::Item role) const
{
    const std::optional<int> number = mRoles.item(role);
    // Null either when the roles give the part no number or when no item has that number.
    return number ? item(Item::entityNameOf(*number)) : nullptr;
}

ItemLocation* ItemManager::locationFor(LevelRoles::Place role) const
{
    const std::string& name = mRoles.place(role);
    // An empty place name gives null without a search.
    return name.empty() ? nullptr : location(name);
}

void ItemManager::linkStandPoints()
{
    log("-- Link ItemLocations with CharacterNodes");
    for (const std::unique_ptr<ItemLocation>& location : mLocations)
    {
        log("--- Use ItemLocation " + location->name());
        // For room 3 and number 12 the prefix is "ItemLocationCharacterNode_03_12_", and the loop
        // tries "…_0", "…_1" and so on.
        const std::string prefix =
            "ItemLocationCharacterNode_" + NumberText::twoDigits(location->room()) + "_" + NumberText::twoDigits(location->number()) + "_";
        log("*****Search for " + prefix + "0");
        // Stops at the first number that has no stand point, so with "_0" and "_2" but no "_1",
        // "_2" is not linked.
        for (int k = 0;; ++k)
        {
            const std::string name = prefix + std::to_string(k);
            ItemLocationCharacterNode* point = standPoint(name);
            if (point == nullptr)
                break;
            log("---- Use CharacterNode " + name);
            log("Link item location" + location->name() + " with item_location_character " + name);
            location->addStandPoint(point);
            if (location->standPointCount() > 1)
                log("More than one character node for" + location->name());
            log("---- Use CharacterNode " + name + " [OK]");
        }
        log("--- Use ItemLocation " + location->name() + " [OK]");
    }
    log("-- Link ItemLocations with CharacterNodes [OK]");
}

void ItemManager::placeAllItems()
{
    log("-- Place All items to their spawn location");
    for (const std::unique_ptr<Item>& item : mItems)
    {
        ItemLocation* spawn = location(item->spawnLocationName());
        // An item whose spawn location name matches no location is left unplaced.
        if (spawn == nullptr)
            continue;
        const std::string line = "-- Place Item " + item->entityName() + " to " + spawn->name();
        log(line);
        item->setToLocation(spawn);
        // Called only after the item has been set at its location.
        item->updateCarriersNeeded();
        log(line + " [OK]");
    }
    log("-- Place All items to their spawn location [OK]");
}

void ItemManager::computeBarricadeValues()
{
    for (const std::unique_ptr<Item>& item : mItems)
        item->computeBarricadeValues();
}

void ItemManager::highlightAll(bool on)
{
    for (const std::unique_ptr<Item>& item : mItems)
        if (item->isHighlighted() != on)
            item->setHighlight(on);
}

void ItemManager::highlightItem(const std::string& entityName, bool on)
{
    if (Item* found = item(entityName))
        found->setHighlight(on);
}

ItemLocation* ItemManager::freeLocationNear(int room, const Ogre::Vector3& position) const
{
    ItemLocation* nearest = nullptr;
    // The starting distance is a limit: a location 100000 units or more away is never chosen.
    float nearestDistance = 100000.0f;
    for (const std::unique_ptr<ItemLocation>& location : mLocations)
    {
        if (location->room() != room || !location->isFree() || mRoles.is(LevelRoles::Place::Clear, location->name()))
            continue;
        const float distance = location->position().distance(position);
        // The comparison is strict, so on a tie the location that comes first in the list is kept.
        if (distance < nearestDistance)
        {
            nearest = location.get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

ItemLocation* ItemManager::freeLocationForSurvivor(int survivor) const
{
    if (!Environment::get().hasRoster())
        return nullptr;
    const SurvivorRoster& roster = Environment::get().roster();
    // Null when there is no roster, or when the survivor's room is negative.
    return roster.room(survivor) < 0 ? nullptr : freeLocationNear(roster.room(survivor), roster.position(survivor));
}

void ItemManager::tellCombined(const Item& held, Item& target, std::optional<ItemRecipes::Outcome> recipe) const
{
    // Each listener gets its own copy of the optional recipe.
    for (const CombinedListener& listener : mCombined)
        listener(held, target, recipe);
}
