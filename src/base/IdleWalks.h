#pragma once

#include <OgreVector.h>

#include <memory>

namespace Ogre
{
class SceneManager;
}
class PlayerAction;

// Builds the order that walks an idle survivor to its idle spot: a "Move" order with a route
// from the survivor's room to itself. The player orders implement it (Environment::idleWalks()).
class IdleWalks
{
public:
    virtual ~IdleWalks() = default;

    virtual std::unique_ptr<PlayerAction> walkToIdleSpot(Ogre::SceneManager* sceneManager, int survivor, int room,
                                                         const Ogre::Vector3& spot) = 0;
};
