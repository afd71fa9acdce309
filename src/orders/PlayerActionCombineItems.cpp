/*
 * Builds the combine order's plan in up to two legs, each re-planning the planner from one room to
 * another and laying its crossings. When the survivor does not already hold the item, the first
 * leg goes to where the item lies and ends with walk, turn and lift. The second leg goes to the
 * target's room and ends with the walk to approach, the turn and the combine step. Any failed leg
 * empties the plan.
 */
#include "orders/PlayerActionCombineItems.h"

#include "actions/CharacterActionCombineItems.h"
#include "actions/CharacterActionLiftItem.h"
#include "actions/CharacterActionMovePathFinding.h"
#include "actions/CharacterActionRotate.h"
#include "app/Trace.h"
#include "base/Survivor.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "items/ItemRecipes.h"
#include "world/RoutePlanner.h"

#include <sstream>

namespace
{
// True only when the recipe for these two items gives ArmoursMinibus; it picks the icon.
bool loadsTheBus(const Item& held, const Item& target)
{
    return ItemRecipes::find(held, target) == ItemRecipes::Outcome::ArmoursMinibus;
}
}

PlayerActionCombineItems::PlayerActionCombineItems(Ogre::SceneManager* sceneManager, const Ogre::Vector3& approach,
                                                   RoutePlanner& routes, Item& held, Item& target, int survivor)
    : PlayerAction(Kind::CombineItems)
{
    setIcon(loadsTheBus(held, target) ? "action_barricade_0.png" : "action_use_0.png");
    // The route as the caller planned it is read here for the trace, before addLegTo re-plans the
    // planner.
    trace("Path size " + std::to_string(readRoute(routes).size()));
    std::ostringstream line;
    line << "add player move action " << approach;
    trace(line.str());

    const Survivor* worker = actor(survivor);
    // Without an actor the start room is -1.
    const int start = worker == nullptr ? -1 : worker->room();
    // A target that lies nowhere counts as being in the start room, so its leg has no crossings to
    // lay.
    const int targetRoom = target.location() == nullptr ? start : target.location()->room();
    int from = start;
    if (worker == nullptr || worker->heldItem() != &held)
    {
        const ItemLocation* heldPlace = held.liesAtLocation() ? held.location() : nullptr;
        // A held item that lies at no location cannot be fetched, so the plan is dropped.
        if (heldPlace == nullptr || !addLegTo(sceneManager, routes, start, heldPlace->room(), survivor))
        {
            mPlan.clear();
            return;
        }
        add<CharacterActionMovePathFinding>(standingPlaceAt(*heldPlace), survivor, true);
        add<CharacterActionRotate>(heldPlace->position(), true);
        add<CharacterActionLiftItem>(held, false);
        // The second leg starts from the room where the item was lifted.
        from = heldPlace->room();
    }
    if (!addLegTo(sceneManager, routes, from, targetRoom, survivor))
    {
        mPlan.clear();
        return;
    }
    add<CharacterActionMovePathFinding>(approach, survivor, true);
    add<CharacterActionRotate>(placeOf(target), true);
    add<CharacterActionCombineItems>(held, target, true);
}

bool PlayerActionCombineItems::addLegTo(Ogre::SceneManager* sceneManager, RoutePlanner& routes, int from, int to,
                                        int survivor)
{
    // Re-planning overwrites the caller's planner; the best route is then read for the crossings.
    routes.plan(from, to);
    routes.chooseBest();
    return addCrossings(sceneManager, readRoute(routes), survivor, Crossing::PathFinding, true);
}
