#pragma once

#include "items/ItemRecipes.h"
#include "level/LevelRecords.h"
#include "level/LevelRoles.h"

#include <OgreVector.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ogre
{
class SceneManager;
}
class Item;
class ItemLocation;
class ItemLocationCharacterNode;

// The level's items, item locations and stand points, in the order the level made them;
// lookups by name take the first match. After the scene is loaded the game ties the stand
// points to their locations, puts every item at its spawn location and computes the
// barricade values, in that order. It also holds the level's roles, which say which items and
// places the rules know: the shipped main level's until the level gives its own.
class ItemManager
{
public:
    ItemManager();
    ~ItemManager();

    void setSceneManager(Ogre::SceneManager* sceneManager) { mSceneManager = sceneManager; }
    Ogre::SceneManager* sceneManager() const { return mSceneManager; }

    // A name already taken, or an item id that three digits cannot hold, is refused with a
    // line in the engine log naming the entity. A mesh the engine cannot load throws.
    void addItemLocation(const ItemLocationRecord& location);
    void addStandPoint(const StandPointRecord& standPoint);
    void addItem(const ItemRecord& item);

    ItemLocation* location(const std::string& name) const;
    ItemLocationCharacterNode* standPoint(const std::string& name) const;
    bool hasStandPoint(const std::string& name) const;
    // The i-th stand point of that location; none for an unknown location or past its last one.
    ItemLocationCharacterNode* standPointOf(const std::string& locationName, std::size_t i) const;
    // By entity name, "Item_" + three digits.
    Item* item(const std::string& entityName) const;

    const LevelRoles& roles() const { return mRoles; }
    void setRoles(const LevelRoles& roles) { mRoles = roles; }
    // The item, the location playing that part; none when the level gives it to nothing that exists.
    Item* itemFor(LevelRoles::Item role) const;
    ItemLocation* locationFor(LevelRoles::Place role) const;

    // The level start, in this order.
    void linkStandPoints();
    void placeAllItems();
    void computeBarricadeValues();

    void highlightAll(bool on);
    void highlightItem(const std::string& entityName, bool on);

    // The free location of the room nearest to position, never the place the roles keep
    // clear; none when the room has no free location.
    ItemLocation* freeLocationNear(int room, const Ogre::Vector3& position) const;
    ItemLocation* freeLocationForSurvivor(int survivor) const;

    const std::vector<std::unique_ptr<Item>>& items() const { return mItems; }
    const std::vector<std::unique_ptr<ItemLocation>>& locations() const { return mLocations; }
    const std::vector<std::unique_ptr<ItemLocationCharacterNode>>& standPoints() const { return mStandPoints; }

    // Told, in the order they came, at the end of every combination a survivor finished with the
    // held item still in hand, once the recipe for the pair is applied (none when no recipe fits).
    using CombinedListener =
        std::function<void(const Item& held, Item& target, std::optional<ItemRecipes::Outcome> recipe)>;
    void addCombinedListener(CombinedListener listener) { mCombined.push_back(std::move(listener)); }
    void tellCombined(const Item& held, Item& target, std::optional<ItemRecipes::Outcome> recipe) const;

private:
    void refuse(const std::string& entity, const std::string& reason) const;

    Ogre::SceneManager* mSceneManager = nullptr;
    LevelRoles mRoles = LevelRoles::mainLevel();
    std::vector<std::unique_ptr<Item>> mItems;
    std::vector<std::unique_ptr<ItemLocation>> mLocations;
    std::vector<std::unique_ptr<ItemLocationCharacterNode>> mStandPoints;
    std::vector<CombinedListener> mCombined;
};
