/*
 * Builds the demolish plan: crossings along the planner's route, then the walk to approach and the
 * demolish step. When the survivor holds an item and a free location lies near the pile in the
 * barricade's room, the item is laid down there first and lifted from the same place afterwards.
 * An empty barricade or unlaid crossings leave no plan.
 */
#include "orders/PlayerActionDemolishBarricade.h"

#include "actions/CharacterActionDemolishBarricade.h"
#include "actions/CharacterActionLayDownItem.h"
#include "actions/CharacterActionLiftItem.h"
#include "actions/CharacterActionMovePathFinding.h"
#include "actions/CharacterActionRotate.h"
#include "base/Environment.h"
#include "base/Survivor.h"
#include "items/ItemLocation.h"
#include "items/ItemManager.h"
#include "siege/Barricade.h"

PlayerActionDemolishBarricade::PlayerActionDemolishBarricade(Ogre::SceneManager* sceneManager,
                                                             const Ogre::Vector3& approach, int survivor,
                                                             const RoutePlanner& routes, Barricade& barricade)
    : PlayerAction(Kind::DemolishBarricade)
{
    setIcon("action_demolish.png");
    const std::vector<int> route = readRoute(routes);
    // An empty barricade has nothing to take off, so the order is dropped before any crossing is
    // kept.
    if (barricade.isEmpty() || !addCrossings(sceneManager, route, survivor, Crossing::PathFinding, true))
    {
        mPlan.clear();
        return;
    }

    const Environment& environment = Environment::get();
    const Survivor* worker = actor(survivor);
    Item* held = worker == nullptr ? nullptr : worker->heldItem();
    const Ogre::Vector3 pile = worldPosition(barricade.itemNode());
    // The place is searched near the pile's world position within the barricade's room, and only
    // when something is held.
    ItemLocation* place = held != nullptr && environment.hasItems()
                              ? environment.items().freeLocationNear(barricade.room(), pile)
                              : nullptr;
    if (place != nullptr)
    {
        // Recorded only when a place was found; with no place the item stays in hand through the
        // work.
        mLaidDown = held;
        add<CharacterActionMovePathFinding>(standingPlaceAt(*place), survivor, true);
        add<CharacterActionRotate>(place->position(), true);
        add<CharacterActionLayDownItem>(*held, *place, false);
    }
    add<CharacterActionMovePathFinding>(approach, survivor, true);
    add<CharacterActionDemolishBarricade>(barricade, true);
    // The same place is reused, so the lift comes back to where the item was laid down.
    if (place != nullptr)
    {
        add<CharacterActionMovePathFinding>(standingPlaceAt(*place), survivor, true);
        add<CharacterActionRotate>(place->position(), true);
        add<CharacterActionLiftItem>(*held, false);
    }
}
