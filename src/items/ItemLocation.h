#pragma once

#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
class SceneManager;
class SceneNode;
}
class Item;
class ItemLocationCharacterNode;

// A place designed into the level where one item can lie ("ItemLocation_RR_NN", or the hidden
// location of room 99 where items out of play wait). Its stand points are tied to it by name
// once the level is loaded.
class ItemLocation
{
public:
    // The node takes the location's name, under the scene root at position, turned by
    // rotation degrees about its vertical axis.
    ItemLocation(Ogre::SceneManager* sceneManager, const std::string& name, const Ogre::Vector3& position,
                 std::uint16_t room, std::uint16_t number, std::uint16_t itemType, float rotation);

    const std::string& name() const { return mName; }
    std::uint16_t room() const { return mRoom; }
    std::uint16_t number() const { return mNumber; }
    std::uint16_t itemType() const { return mItemType; }
    float rotation() const { return mRotation; }
    // "07" for room 7.
    std::string roomText() const;
    std::string numberText() const;
    Ogre::Vector3 position() const;
    Ogre::SceneNode* node() const { return mNode; }

    bool isFree() const { return mItem == nullptr; }
    Item* item() const { return mItem; }
    void setItem(Item* item) { mItem = item; }
    void clearItem() { mItem = nullptr; }

    std::size_t standPointCount() const { return mStandPoints.size(); }
    // None past the last one.
    ItemLocationCharacterNode* standPoint(std::size_t i) const;
    // The first, in list order, that nobody reserved or stands on.
    ItemLocationCharacterNode* firstFreeStandPoint() const;
    // True when a survivor stands on every stand point, and for a location without any.
    bool allStandPointsTaken() const;
    void addStandPoint(ItemLocationCharacterNode* standPoint);

private:
    std::string mName;
    std::uint16_t mRoom;
    std::uint16_t mNumber;
    std::uint16_t mItemType;
    float mRotation;
    Ogre::SceneNode* mNode;
    std::vector<ItemLocationCharacterNode*> mStandPoints;
    Item* mItem = nullptr;
};
