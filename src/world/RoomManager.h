#pragma once

#include "world/IdleNode.h"
#include "world/Room.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ogre
{
class SceneManager;
}
// The building's rooms and idle spots, in the order the level made them. Counts the rooms
// lost in this game and switches the music to its last layer at the eleventh.
class RoomManager
{
public:
    static constexpr int lostRoomsForLastMusic = 11;
    // The viewport of the 3D view, whose room camera tells which room the player watches.
    static constexpr const char* mainViewport = "Main";

    RoomManager();
    ~RoomManager();

    void setSceneManager(Ogre::SceneManager* sceneManager) { mSceneManager = sceneManager; }
    Ogre::SceneManager* sceneManager() const { return mSceneManager; }

    Room& createRoom(int id, const std::string& floorMesh, const std::string& name, const Ogre::Vector3& worldPosition,
                     const Ogre::Quaternion& worldOrientation);
    void addIdleNode(const std::string& name, const Ogre::Vector3& position, int room, int number);

    // The first room with that id, or none.
    Room* findRoom(int id) const;
    int roomCount() const { return static_cast<int>(mRooms.size()); }
    Room* roomAtMapPoint(float x, float y) const;
    // Hides every name label, then shows the one of that room (none for -1).
    void showRoomName(int id);
    void hideRoomNames();
    // A neutral (0, 0) for a room that does not exist.
    Ogre::Vector2 mapSlot(int room, int slot) const;

    int aliveSurvivors(int room) const;
    // The first of survivors 0 to 3 in the room, alive and not panicking.
    std::optional<int> firstAbleSurvivor(int room) const;
    void showOccupiedRooms();

    // The nearest idle spot of the room still free, closer than 1000; none when there is none.
    IdleNode* nearestFreeIdleNode(int room, const Ogre::Vector3& position);
    const std::vector<IdleNode>& idleNodes() const { return mIdleNodes; }

    // One second into the game: every room lays its walk map.
    void buildWalkMaps();

    int lostRoomCount() const { return mLostRooms; }
    // Called by a room when it falls; tells the listener.
    void countLostRoom(int room);
    // Told the id of each room that falls, once the room counts as lost: the exit registry
    // listens, to attack the exits of the room.
    void setRoomLostListener(std::function<void(int room)> listener) { mRoomLost = std::move(listener); }

private:
    std::vector<std::unique_ptr<Room>> mRooms;
    std::vector<IdleNode> mIdleNodes;
    int mLostRooms = 0;
    Ogre::SceneManager* mSceneManager = nullptr;
    std::function<void(int room)> mRoomLost;
};
