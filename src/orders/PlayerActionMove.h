#pragma once

#include "orders/PlayerAction.h"

#include <OgreVector.h>

class RoutePlanner;

// Walks the survivor along the planner's best route with straight door crossings, then across
// the last room to a point. A survivor builds it to walk back to an idle spot of its room; it
// then does not complain about a spot out of reach.
class PlayerActionMove : public PlayerAction
{
public:
    PlayerActionMove(Ogre::SceneManager* sceneManager, const Ogre::Vector3& target, const RoutePlanner& routes,
                     int survivor, bool interruptible);
};
