/*
 * Names a walk-map cell after its room, column and row, raises it above the floor, and records its
 * eight neighbour links and which of them can be walked.
 */
#include "world/PathNode.h"

#include <algorithm>

namespace
{
// The number with leading zeros up to width digits.
std::string padded(int number, std::size_t width)
{
    const std::string digits = std::to_string(number);
    // Longer numbers are kept whole, never cut: 7 at width 3 gives "007", 1234 gives "1234".
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}
}

PathNode::PathNode(const Ogre::Vector3& position, int room, int column, int row)
    : mName("path_node_" + padded(room, 2) + "_" + padded(column, 3) + "_" + padded(row, 3)),
      mPosition(position.x, position.y + heightAboveFloor, position.z), mRoom(room), mColumn(column), mRow(row)
{
}

void PathNode::link(int slot, PathNode* neighbour, bool walkable)
{
    // at() throws for slots outside 0 to 7.
    mNeighbours.at(static_cast<std::size_t>(slot)) = neighbour;
    // A step to a missing neighbour is never walkable, whatever the caller passes.
    mWalkable.at(static_cast<std::size_t>(slot)) = neighbour != nullptr && walkable;
}

bool PathNode::isIsolated() const
{
    return std::none_of(mWalkable.begin(), mWalkable.end(), [](bool walkable) { return walkable; });
}
