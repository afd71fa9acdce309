#pragma once

#include <OgreVector.h>

#include <array>
#include <string>

// One cell of a room's walk map: "path_node_RR_CCC_WWW", its eight neighbours (column offset
// outermost, then row offset: (-1,-1), (-1,0), (-1,1), (0,-1), (0,1), (1,-1), (1,0), (1,1)) and
// whether the straight step to each of them is free.
class PathNode
{
public:
    static constexpr int slotCount = 8;
    // Nodes stand this high above the floor cell they were laid on.
    static constexpr float heightAboveFloor = 0.15f;

    PathNode(const Ogre::Vector3& position, int room, int column, int row);

    const std::string& name() const { return mName; }
    const Ogre::Vector3& position() const { return mPosition; }
    // The point of the floor under the node, where a survivor stands.
    Ogre::Vector3 floor() const { return {mPosition.x, mPosition.y - heightAboveFloor, mPosition.z}; }
    int room() const { return mRoom; }
    int column() const { return mColumn; }
    int row() const { return mRow; }

    PathNode* neighbour(int slot) const { return mNeighbours[slot]; }
    bool isWalkable(int slot) const { return mWalkable[slot]; }
    void link(int slot, PathNode* neighbour, bool walkable);
    // No free step leads out of it.
    bool isIsolated() const;

private:
    std::string mName;
    Ogre::Vector3 mPosition;
    int mRoom;
    int mColumn;
    int mRow;
    std::array<PathNode*, slotCount> mNeighbours{};
    std::array<bool, slotCount> mWalkable{};
};
