#pragma once

#include "items/ItemRegistry.h"

#include <OgreSingleton.h>
#include <OgreVector.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class SceneManager;
}
class Item;
class ItemLocation;
class ItemLocationCharacterNode;
class SoundManager;

// The level's items, item locations and stand points, in the order the level made them;
// lookups by name take the first match. After the scene is loaded the game ties the stand
// points to their locations, puts every item at its spawn location and computes the
// barricade values, in that order.
class ItemManager : public Ogre::Singleton<ItemManager>, public ItemRegistry
{
public:
    // Item sounds are looked for in soundFolder, where the sound manager reads them.
    ItemManager(SoundManager* sound, std::filesystem::path soundFolder);
    ~ItemManager() override;

    void setSceneManager(Ogre::SceneManager* sceneManager) override { mSceneManager = sceneManager; }
    Ogre::SceneManager* sceneManager() const { return mSceneManager; }
    SoundManager* soundManager() const { return mSound; }
    const std::filesystem::path& soundFolder() const { return mSoundFolder; }

    // A name already taken, or an item id that three digits cannot hold, is refused with a
    // line in the engine log naming the entity. A mesh the engine cannot load throws.
    void addItemLocation(const std::string& name, const Ogre::Vector3& position, std::uint16_t room,
                         std::uint16_t number, int itemType, float rotation) override;
    void addStandPoint(const std::string& name, const Ogre::Vector3& position, std::uint16_t number,
                       std::uint16_t index) override;
    void addItem(const std::string& mesh, int id, const std::string& name, const std::string& spawnLocation,
                 bool usable, bool stockable, bool barricade, bool defense, const std::string& icon,
                 int barricadeType, int actionTime) override;

    ItemLocation* location(const std::string& name) const;
    ItemLocationCharacterNode* standPoint(const std::string& name) const;
    bool hasStandPoint(const std::string& name) const;
    // The i-th stand point of that location; none for an unknown location or past its last one.
    ItemLocationCharacterNode* standPointOf(const std::string& locationName, std::size_t i) const;
    // By entity name, "Item_" + three digits.
    Item* item(const std::string& entityName) const;

    void linkStandPoints() override;
    void placeAllItems() override;
    void computeBarricadeValues() override;

    void highlightAll(bool on);
    void highlightItem(const std::string& entityName, bool on);

    // The free location of the room nearest to position, never "ItemLocation_07_99"; none
    // when the room has no free location.
    ItemLocation* freeLocationNear(int room, const Ogre::Vector3& position) const;
    ItemLocation* freeLocationForSurvivor(int survivor) const;

    const std::vector<std::unique_ptr<Item>>& items() const { return mItems; }
    const std::vector<std::unique_ptr<ItemLocation>>& locations() const { return mLocations; }
    const std::vector<std::unique_ptr<ItemLocationCharacterNode>>& standPoints() const { return mStandPoints; }

private:
    void refuse(const std::string& entity, const std::string& reason) const;

    SoundManager* mSound;
    std::filesystem::path mSoundFolder;
    Ogre::SceneManager* mSceneManager = nullptr;
    std::vector<std::unique_ptr<Item>> mItems;
    std::vector<std::unique_ptr<ItemLocation>> mLocations;
    std::vector<std::unique_ptr<ItemLocationCharacterNode>> mStandPoints;
};
