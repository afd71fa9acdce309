#pragma once

#include <OgreVector.h>

#include <cstdint>
#include <string>

namespace Ogre
{
class SceneManager;
}

// The items of the level with their locations and stand points, as the level loader and the
// game state reach them. The item registry (ItemManager) implements it; until it exists,
// current() is none and the level has no items.
class ItemRegistry
{
public:
    static ItemRegistry* current() { return sCurrent; }

    virtual void setSceneManager(Ogre::SceneManager* sceneManager) = 0;
    // rotation: degrees about the vertical axis.
    virtual void addItemLocation(const std::string& name, const Ogre::Vector3& position, std::uint16_t room,
                                 std::uint16_t number, int itemType, float rotation) = 0;
    virtual void addStandPoint(const std::string& name, const Ogre::Vector3& position, std::uint16_t number,
                               std::uint16_t index) = 0;
    virtual void addItem(const std::string& mesh, int id, const std::string& name, const std::string& spawnLocation,
                         bool usable, bool stockable, bool barricade, bool defense, const std::string& icon,
                         int barricadeType, int actionTime) = 0;
    // The level start, in this order.
    virtual void linkStandPoints() = 0;
    virtual void placeAllItems() = 0;
    virtual void computeBarricadeValues() = 0;

protected:
    ItemRegistry() { sCurrent = this; }
    virtual ~ItemRegistry()
    {
        if (sCurrent == this)
            sCurrent = nullptr;
    }

private:
    inline static ItemRegistry* sCurrent = nullptr;
};
