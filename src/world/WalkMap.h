#pragma once

#include <OgreVector.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace Ogre
{
class SceneManager;
}
class PathNode;

// The grids of path nodes that the rooms lay over their floors at the level set-up, which
// steps between neighbouring nodes are free, and the shortest path between two nodes of a room.
class WalkMap
{
public:
    // sceneManager: the scene the steps are tested in (not null).
    explicit WalkMap(Ogre::SceneManager* sceneManager);
    ~WalkMap();
    WalkMap(const WalkMap&) = delete;
    WalkMap& operator=(const WalkMap&) = delete;

    // One node of the room's grid at (column, row); floor is the cell's centre on the floor,
    // the node stands 0.15 above it. A second node at the same place of a room is ignored.
    void createNode(const Ogre::Vector3& floor, int room, int column, int row);
    // Fills the neighbours of every node of the room and tests each step once per direction.
    void linkRoom(int room);

    PathNode* nodeAt(int room, int column, int row) const;
    // The node of the room nearest to point (the earlier on a tie), none when the room has none
    // within 1000.
    PathNode* nearestNode(int room, const Ogre::Vector3& point) const;
    // The nodes to walk from start, start included, up to the node before destination; empty
    // when destination is start, isolated or out of reach. Shortest by the octile distance.
    std::vector<const PathNode*> findPath(const PathNode* start, const PathNode* destination) const;
    // Of the nodes a walk from start reaches over free steps, start included, the one nearest to
    // point (the earlier registered on a tie).
    const PathNode* nearestReachableNode(const PathNode& start, const Ogre::Vector3& point) const;
    // Whether nothing of the scene but survivors stands on the horizontal step from one point to
    // the other, against the objects' bounds as last updated (linkRoom updates them first).
    bool isWalkable(const Ogre::Vector3& from, const Ogre::Vector3& to) const;

    std::size_t nodeCount(int room) const;

private:
    struct RoomGrid;

    const RoomGrid* roomGrid(int room) const;

    Ogre::SceneManager* mSceneManager;
    std::unordered_map<int, std::unique_ptr<RoomGrid>> mRooms;
};
