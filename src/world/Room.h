#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
class Entity;
class OverlayElement;
class SceneManager;
}
class RoomManager;

// One room of the building, made from a floor entity of the level. Its siege state shows on
// the building map: "Room" + NN is its rectangle, "RoomAttack" + NN the layer that marks it
// attacked or lost (NN = the id in two digits).
class Room
{
public:
    enum State : std::int16_t
    {
        Safe = 0,
        Attacked = 1,
        Lost = 2
    };

    // Builds the floor node and entity in the scene and reads the room's map rectangle;
    // throws when the map lacks the room's elements.
    Room(RoomManager& rooms, Ogre::SceneManager& scene, int id, const std::string& floorMesh, const std::string& name,
         const Ogre::Vector3& worldPosition, const Ogre::Quaternion& worldOrientation);

    // "07" for 7, "12" for 12: the form room numbers take inside names.
    static std::string idText(int id);

    int id() const { return mId; }
    const std::string& name() const { return mName; }
    std::int16_t state() const { return mState; }
    // A change of state with its side effects: a lost room spreads the invasion to its exits
    // and neighbours, shows its picture on the map and announces itself, the first time only.
    void setState(std::int16_t state);

    void showOnMap(bool shown);
    void showName(bool shown);
    bool isNameShown() const { return mNameShown; }
    // Strictly inside the room's map rectangle (relative screen units).
    bool containsMapPoint(float x, float y) const;
    // 0 left, 1 top, 2 width, 3 height.
    float mapRectValue(int index) const { return mMapRect.at(index); }
    // Where survivor icon number slot sits on the map inside this room.
    Ogre::Vector2 mapSlot(int slot) const;

    // While attacked: the largest damage any exit of the room has taken.
    float maxExitDamage() const { return mMaxExitDamage; }
    // The largest damage of the room's exits, set by the exits while the room is attacked.
    void setMaxExitDamage(float damage) { mMaxExitDamage = damage; }

    // The centres of the walk-map cells over the floor: cells half a unit wide, column-major.
    struct Cell
    {
        Ogre::Vector3 position;
        int column;
        int row;
    };
    std::vector<Cell> walkMapCells() const;
    void buildWalkMap() const;

    Ogre::Entity* floorEntity() const { return mFloorEntity; }

private:
    Ogre::OverlayElement* mapElement(const std::string& element, const std::string& overlay) const;
    void showLostOnMap() const;

    RoomManager& mRooms;
    int mId;
    std::string mName;
    std::int16_t mState = Safe;
    // A lost room set attacked again by its window and lost anew is not counted twice.
    bool mFallen = false;
    Ogre::Entity* mFloorEntity = nullptr;
    std::array<float, 4> mMapRect{};
    bool mNameShown = false;
    float mMaxExitDamage = 0.0f;
};
