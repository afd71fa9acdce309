/*
 * Builds walks that take idle survivors back to a spot in their own room.
 */
#include "orders/IdleWalkOrders.h"

#include "orders/PlayerActionMove.h"
#include "world/RoutePlanner.h"

IdleWalkOrders::IdleWalkOrders(RoutePlanner& routes) : mRoutes(routes) {}

std::unique_ptr<PlayerAction> IdleWalkOrders::walkToIdleSpot(Ogre::SceneManager* sceneManager, int survivor,
                                                             int room, const Ogre::Vector3& spot)
{
    // The route is planned from the room to itself and the best route is chosen before the move is
    // built from `mRoutes`.
    mRoutes.plan(room, room);
    mRoutes.chooseBest();
    return std::make_unique<PlayerActionMove>(sceneManager, spot, mRoutes, survivor, true);
}
