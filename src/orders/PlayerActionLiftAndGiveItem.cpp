/*
 * Builds the give order in two planner legs. From the giver's room to where the item lies, it uses
 * straight crossings, a turn, a direct move to approach and the lift. From there to the receiver's
 * room, it uses path-finding crossings, a walk to the receiver's interaction node, a turn and the
 * handover. Last it hands the receiver a receive order through the roster; refusal empties the
 * plan. cancel and release both cancel the receiver's orders when a receive order is its current
 * one.
 */
#include "orders/PlayerActionLiftAndGiveItem.h"

#include "actions/CharacterActionGiveItem.h"
#include "actions/CharacterActionLiftItem.h"
#include "actions/CharacterActionMove.h"
#include "actions/CharacterActionMovePathFinding.h"
#include "actions/CharacterActionRotate.h"
#include "base/Environment.h"
#include "base/Survivor.h"
#include "base/SurvivorRoster.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "orders/PlayerActionReceiveItem.h"
#include "world/RoutePlanner.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

PlayerActionLiftAndGiveItem::PlayerActionLiftAndGiveItem(Ogre::SceneManager* sceneManager,
                                                         const Ogre::Vector3& approach, RoutePlanner& routes,
                                                         int giverRoom, Item& item, int giver, int receiver,
                                                         int receiverRoom)
    : PlayerAction(Kind::LiftAndGiveItem), mReceiver(receiver)
{
    setIcon("action_lift_and_give_item.png");
    const Survivor* taker = actor(receiver);
    const ItemLocation* place = item.liesAtLocation() ? item.location() : nullptr;
    // The meeting node is named per receiver index, for example receiver 2 gives
    // node_character_interaction2.
    const std::string meeting = "node_character_interaction" + std::to_string(receiver);
    // Leaves with an empty plan before the planner is touched when there is no receiver, the item
    // lies nowhere or the meeting node is missing.
    if (taker == nullptr || place == nullptr || sceneManager == nullptr || !sceneManager->hasSceneNode(meeting))
        return;

    routes.plan(giverRoom, place->room());
    routes.chooseBest();
    if (!addCrossings(sceneManager, readRoute(routes), giver, Crossing::Straight, true))
    {
        mPlan.clear();
        return;
    }
    // This leg turns and moves straight to approach, without path-finding.
    add<CharacterActionRotate>(approach, true);
    add<CharacterActionMove>(approach, giver, true);
    add<CharacterActionRotate>(place->position(), true);
    add<CharacterActionLiftItem>(item, false);

    routes.plan(place->room(), receiverRoom);
    routes.chooseBest();
    if (!addCrossings(sceneManager, readRoute(routes), giver, Crossing::PathFinding, true))
    {
        mPlan.clear();
        return;
    }
    add<CharacterActionMovePathFinding>(worldPosition(sceneManager->getSceneNode(meeting)), giver, true);
    add<CharacterActionRotate>(taker->position(), true);
    add<CharacterActionGiveItem>(giver, receiver, item, true);

    const Environment& environment = Environment::get();
    // The receive order is given only after the whole plan is laid, so the receiver waits only for
    // a giver with a plan; no roster or a refusal drops this plan.
    if (!environment.hasRoster() ||
        !environment.roster().giveOrder(receiver, std::make_unique<PlayerActionReceiveItem>(giver, receiver, item)))
        mPlan.clear();
}

void PlayerActionLiftAndGiveItem::cancel()
{
    dismissReceiver();
    PlayerAction::cancel();
}

void PlayerActionLiftAndGiveItem::release()
{
    dismissReceiver();
}

void PlayerActionLiftAndGiveItem::dismissReceiver() const
{
    // A kept plan means the receive order was accepted; with an empty plan it was never given or
    // was refused, so there is nothing to call off.
    if (mPlan.empty())
        return;
    Survivor* taker = actor(mReceiver);
    const PlayerAction* waiting = taker == nullptr ? nullptr : taker->currentOrder();
    // Only a current receive order triggers this; the receiver's other orders are left alone, but
    // once triggered all its orders are cancelled.
    if (waiting != nullptr && waiting->kind() == Kind::ReceiveItem)
        taker->cancelAllOrders();
}
