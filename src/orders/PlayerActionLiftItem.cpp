#include "orders/PlayerActionLiftItem.h"

#include "actions/CharacterActionLiftItem.h"
#include "actions/CharacterActionMovePathFinding.h"
#include "actions/CharacterActionRotate.h"
#include "app/Trace.h"

#include <sstream>

PlayerActionLiftItem::PlayerActionLiftItem(Ogre::SceneManager* sceneManager, const Ogre::Vector3& approach,
                                           const RoutePlanner& routes, Item& item, int survivor)
{
    setIcon("action_lift.png");
    const std::vector<int> route = readRoute(routes);
    trace("Path size " + std::to_string(route.size()));
    std::ostringstream line;
    line << "add player move action " << approach;
    trace(line.str());
    if (!addCrossings(sceneManager, route, survivor, Crossing::PathFinding, true))
    {
        mPlan.clear();
        return;
    }
    add<CharacterActionMovePathFinding>(sceneManager, approach, survivor, true);
    add<CharacterActionRotate>(sceneManager, placeOf(item), true);
    add<CharacterActionLiftItem>(sceneManager, item, false);
}
