#pragma once

#include <OgreVector.h>

// Receives the walk-map cells that each room lays over its floor at the level set-up. The walk
// map implements it; until it exists, current() is none and the rooms lay no cells.
class WalkMapBuilder
{
public:
    static WalkMapBuilder* current() { return sCurrent; }

    // One path node of the room's grid at (column, row); position is the cell's centre on the floor.
    virtual void createNode(const Ogre::Vector3& position, int room, int column, int row) = 0;
    // Links the room's nodes with their neighbours once all of them exist.
    virtual void linkRoom(int room) = 0;

protected:
    WalkMapBuilder() { sCurrent = this; }
    virtual ~WalkMapBuilder()
    {
        if (sCurrent == this)
            sCurrent = nullptr;
    }

private:
    inline static WalkMapBuilder* sCurrent = nullptr;
};
