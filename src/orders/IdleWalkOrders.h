#pragma once

#include "base/IdleWalks.h"

class RoutePlanner;

// The walks of idle survivors back to a spot of their room: "Move" orders planned from the
// room to itself.
class IdleWalkOrders : public IdleWalks
{
public:
    explicit IdleWalkOrders(RoutePlanner& routes);

    std::unique_ptr<PlayerAction> walkToIdleSpot(Ogre::SceneManager* sceneManager, int survivor, int room,
                                                 const Ogre::Vector3& spot) override;

private:
    RoutePlanner& mRoutes;
};
