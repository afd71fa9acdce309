/*
 * Builds path-finding door crossings along the planner's best route and traces the route's room
 * count; an unlaid crossing empties the plan.
 */
#include "orders/PlayerActionGoToRoom.h"

#include "app/Trace.h"

PlayerActionGoToRoom::PlayerActionGoToRoom(Ogre::SceneManager* sceneManager, const RoutePlanner& routes, int survivor)
    : PlayerAction(Kind::GoToRoom)
{
    setIcon("action_move.png");
    const std::vector<int> route = readRoute(routes);
    trace("Path size " + std::to_string(route.size()));
    if (!addCrossings(sceneManager, route, survivor, Crossing::PathFinding, true))
        mPlan.clear();
}
