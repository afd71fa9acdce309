#include "orders/PlayerActionLayDownItem.h"

#include "actions/CharacterActionLayDownItem.h"
#include "actions/CharacterActionMovePathFinding.h"
#include "actions/CharacterActionRotate.h"
#include "app/Trace.h"
#include "items/ItemLocation.h"

#include <sstream>

PlayerActionLayDownItem::PlayerActionLayDownItem(Ogre::SceneManager* sceneManager, const Ogre::Vector3& approach,
                                                 const RoutePlanner& routes, Item& item, ItemLocation& location,
                                                 int survivor)
{
    setIcon("action_lay_down.png");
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
    add<CharacterActionRotate>(sceneManager, location.position(), true);
    add<CharacterActionLayDownItem>(sceneManager, item, location, false);
}
