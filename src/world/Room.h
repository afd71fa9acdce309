#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
class Entity;
class SceneManager;
}
class RoomManager;

// One room of the building, made from a floor entity of the level. It tells the room view of
// its registry (the building map) when its siege state or its mark on the map changes; it never
// draws. A lost room tells the registry, whose listeners spread the invasion and announce it.
class Room
{
public:
    enum State : std::int16_t
    {
        Safe = 0,
        Attacked = 1,
        Lost = 2
    };

    // Builds the floor node and entity in the scene.
    Room(RoomManager& rooms, Ogre::SceneManager& scene, int id, const std::string& floorMesh, const std::string& name,
         const Ogre::Vector3& worldPosition, const Ogre::Quaternion& worldOrientation);

    // "07" for 7, "12" for 12: the form room numbers take inside names.
    static std::string idText(int id);

    int id() const { return mId; }
    const std::string& name() const { return mName; }
    // The name inside a sentence: "the garage" for "Garage".
    std::string nameInSentence() const;
    std::int16_t state() const { return mState; }
    // A change of state, told to the view: the first time the room is lost it also counts
    // itself lost with the registry, whose listeners act on it.
    void setState(std::int16_t state);
    // Lost at least once in this game.
    bool hasFallen() const { return mFallen; }

    // The room's mark on the map, shown from the start and while survivors are in it.
    void showOnMap(bool shown);
    bool isMarkedOnMap() const { return mMarkedOnMap; }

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
    void tellView(bool state) const;

    RoomManager& mRooms;
    int mId;
    std::string mName;
    std::int16_t mState = Safe;
    // A lost room set attacked again by its window and lost anew is not counted twice.
    bool mFallen = false;
    Ogre::Entity* mFloorEntity = nullptr;
    bool mMarkedOnMap = true;
    float mMaxExitDamage = 0.0f;
};
