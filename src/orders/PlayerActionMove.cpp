/*
 * Builds a move plan of straight crossings along the planner's route and a final path-finding walk
 * to the target, every step taking the caller's interruptible flag.
 */
#include "orders/PlayerActionMove.h"

#include "actions/CharacterActionMovePathFinding.h"

PlayerActionMove::PlayerActionMove(Ogre::SceneManager* sceneManager, const Ogre::Vector3& target,
                                   const RoutePlanner& routes, int survivor, bool interruptible)
    : PlayerAction(Kind::Move)
{
    setIcon("action_move.png");
    const std::vector<int> route = readRoute(routes);
    if (!addCrossings(sceneManager, route, survivor, Crossing::Straight, interruptible))
    {
        mPlan.clear();
        return;
    }
    auto& walk = add<CharacterActionMovePathFinding>(target, survivor, interruptible);
    // A refusal is explained only for a route of two or more rooms; a route such as {3}, one room
    // long, stays silent.
    walk.setExplainsRefusal(route.size() > 1);
}
