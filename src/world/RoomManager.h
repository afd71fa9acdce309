#pragma once

#include "world/BuildingMap.h"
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
class RoomView;

// The building's rooms and idle spots, in the order the level made them, and the level's map of
// them. Counts the rooms lost in this game and tells each loss to its listeners in the order they
// came.
class RoomManager
{
public:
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
    // The room whose place on the map holds the point (relative screen units); none.
    Room* roomAtMapPoint(float x, float y) const;
    BuildingMap& map() { return mMap; }
    const BuildingMap& map() const { return mMap; }

    // Told of every room's changes from now on; none.
    void setView(RoomView* view) { mView = view; }
    RoomView* view() const { return mView; }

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
    // Called by a room when it falls; tells the listeners.
    void countLostRoom(int room);
    using RoomLostListener = std::function<void(int room)>;
    // Told the id of each room that falls, once the room counts as lost, after the listeners
    // added before it: the exit registry attacks the exits of the room, the scripts hear of it,
    // the player is told. The number given takes the listener off again.
    int addRoomLostListener(RoomLostListener listener);
    void removeRoomLostListener(int listener);

private:
    std::vector<std::unique_ptr<Room>> mRooms;
    std::vector<IdleNode> mIdleNodes;
    BuildingMap mMap;
    int mLostRooms = 0;
    Ogre::SceneManager* mSceneManager = nullptr;
    RoomView* mView = nullptr;
    std::vector<std::pair<int, RoomLostListener>> mRoomLost;
    int mNextListener = 0;
};
