#pragma once

#include <OgreVector.h>

// Receives the walk-map cells that each room lays over its floor at the level set-up. The walk
// map implements it (Environment::walkMap()).
class WalkMapBuilder
{
public:
    virtual ~WalkMapBuilder() = default;

    // One path node of the room's grid at (column, row); position is the cell's centre on the floor.
    virtual void createNode(const Ogre::Vector3& position, int room, int column, int row) = 0;
    // Links the room's nodes with their neighbours once all of them exist.
    virtual void linkRoom(int room) = 0;
};
