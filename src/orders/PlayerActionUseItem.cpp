#include "orders/PlayerActionUseItem.h"

#include "actions/CharacterActionCombineItems.h"
#include "actions/CharacterActionEnterEscapeMean.h"
#include "actions/CharacterActionLookOverEscapeMean.h"
#include "actions/CharacterActionMovePathFinding.h"
#include "actions/CharacterActionRotate.h"
#include "actions/CharacterActionUseItem.h"
#include "app/Trace.h"
#include "items/Item.h"

#include <sstream>

PlayerActionUseItem::PlayerActionUseItem(Ogre::SceneManager* sceneManager, const Ogre::Vector3& approach,
                                         const RoutePlanner& routes, Item& item, int survivor)
{
    setIcon("action_use_0.png");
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

    const bool bus = item.id() == CharacterActionCombineItems::bus || item.id() == CharacterActionCombineItems::stuckBus;
    const bool helicopter = item.id() == CharacterActionEnterEscapeMean::helicopter;
    if (!bus && !helicopter)
    {
        add<CharacterActionUseItem>(sceneManager, item, true);
        return;
    }
    if (!CharacterActionLookOverEscapeMean::ready(item))
    {
        add<CharacterActionLookOverEscapeMean>(sceneManager, item, true);
        return;
    }
    setIcon(bus ? "action_escape_bus.png" : "action_escape_helicopter.png");
    add<CharacterActionEnterEscapeMean>(sceneManager, survivor, item, true);
}
