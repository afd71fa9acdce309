#pragma once

#include <OgreVector.h>

#include <memory>

namespace Ogre
{
class SceneManager;
}
class PlayerAction;

// Builds the order that walks an idle survivor to its idle spot: a "Move" order with a route
// from the survivor's room to itself. The player orders implement it; until they exist,
// current() is none and idle survivors stay where they stand.
class IdleWalks
{
public:
    static IdleWalks* current() { return sCurrent; }

    virtual std::unique_ptr<PlayerAction> walkToIdleSpot(Ogre::SceneManager* sceneManager, int survivor, int room,
                                                         const Ogre::Vector3& spot) = 0;

protected:
    IdleWalks() { sCurrent = this; }
    virtual ~IdleWalks()
    {
        if (sCurrent == this)
            sCurrent = nullptr;
    }

private:
    inline static IdleWalks* sCurrent = nullptr;
};
