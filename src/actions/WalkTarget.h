#pragma once

#include <OgreVector.h>

// Where a walking step (Move or MovePathFinding) heads. The walks implement it beside
// CharacterAction, so that a survivor can tell whether it is on its way to a point.
class WalkTarget
{
public:
    virtual ~WalkTarget() = default;

    virtual Ogre::Vector3 destination() const = 0;
};
