/*
 * The base of player orders: it holds a plan, an ordered list of `CharacterAction`s, and runs them
 * one at a time. Each update drives only the first unfinished action, and the order is finished
 * when none is left, so an empty plan counts as finished. The helpers build plans from the route
 * planner's best route: one door crossing per pair of consecutive rooms, then a walk up to a
 * target. Other helpers work out positions of items and scene nodes.
 */
#include "orders/PlayerAction.h"

#include "actions/CharacterActionCloseDoor.h"
#include "actions/CharacterActionMove.h"
#include "actions/CharacterActionMovePathFinding.h"
#include "actions/CharacterActionOpenDoor.h"
#include "actions/CharacterActionRotate.h"
#include "app/NodeTransform.h"
#include "app/NumberText.h"
#include "app/Trace.h"
#include "base/Environment.h"
#include "base/SurvivorRoster.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "items/ItemLocationCharacterNode.h"
#include "siege/ExitDoor.h"
#include "siege/ExitRegistry.h"
#include "world/RoutePlanner.h"

#include <OgreLogManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <optional>
#include <sstream>

namespace
{
std::optional<Ogre::Vector3> standPoint(Ogre::SceneManager* sceneManager, const std::string& node)
{
    // A null scene manager or a missing node is logged as critical and yields no point. The caller
    // then gives up on the plan.
    if (sceneManager == nullptr || !sceneManager->hasSceneNode(node))
    {
        Ogre::LogManager::getSingleton().logMessage("No stand node " + node + ": the order has no plan",
                                                    Ogre::LML_CRITICAL);
        return std::nullopt;
    }
    return sceneManager->getSceneNode(node)->_getDerivedPosition();
}
}

std::string PlayerAction::nameOf(Kind kind)
{
    switch (kind)
    {
    case Kind::BarricadeExit:
        return "BarricadeExit";
    case Kind::CombineItems:
        return "UseItem";
    case Kind::CrossDoor:
        return "CrossDoor";
    case Kind::DemolishBarricade:
        return "DemolishBarricade";
    case Kind::GoToRoom:
        return "GoToRoom";
    case Kind::LayDownItem:
        return "LiftItem";
    case Kind::LiftAndGiveItem:
        return "LiftAndGiveItem";
    case Kind::LiftItem:
        return "LiftItem";
    case Kind::Move:
        return "Move";
    case Kind::ReceiveItem:
        return "ReceiveItem";
    case Kind::Speak:
        return "Speak";
    case Kind::SpeakWait:
        return "SpeakWait";
    case Kind::UseItem:
        return "UseItem";
    }
    return {};
}

void PlayerAction::update(const Ogre::FrameEvent& evt, int survivor)
{
    updatePlan(evt, survivor);
}

bool PlayerAction::isFinished() const
{
    return isPlanFinished();
}

CharacterAction* PlayerAction::currentAction() const
{
    return firstUnfinishedAction();
}

void PlayerAction::cancel()
{
    // Once an unfinished interruptible action is found, it and every later unfinished action are
    // cancelled, interruptible or not. Earlier unfinished actions that are not interruptible are
    // left running. For example, with [OpenDoor (not interruptible), Move, Rotate], only Move and
    // Rotate are cancelled.
    bool cancelling = false;
    for (const std::unique_ptr<CharacterAction>& action : mPlan)
    {
        if (action->isFinished())
            continue;
        cancelling = cancelling || action->isInterruptible();
        if (cancelling)
            action->cancel();
    }
}

void PlayerAction::updatePlan(const Ogre::FrameEvent& evt, int survivor)
{
    if (CharacterAction* action = firstUnfinishedAction())
        action->update(evt, survivor);
}

bool PlayerAction::isPlanFinished() const
{
    return firstUnfinishedAction() == nullptr;
}

CharacterAction* PlayerAction::firstUnfinishedAction() const
{
    const auto unfinished = [](const std::unique_ptr<CharacterAction>& action) { return !action->isFinished(); };
    const auto found = std::find_if(mPlan.begin(), mPlan.end(), unfinished);
    return found == mPlan.end() ? nullptr : found->get();
}

std::vector<int> PlayerAction::readRoute(const RoutePlanner& routes)
{
    // Adds each new room of the route to `mRouteRooms` once, in first-seen order, and returns a
    // copy of the route.
    const std::vector<int>& route = routes.bestRoute();
    for (const int room : route)
        if (std::find(mRouteRooms.begin(), mRouteRooms.end(), room) == mRouteRooms.end())
            mRouteRooms.push_back(room);
    return route;
}

bool PlayerAction::addCrossings(Ogre::SceneManager* sceneManager, const std::vector<int>& route, int survivor,
                                Crossing crossing, bool interruptible, bool traced)
{
    // A route [3, 5, 7] gives two crossings, 3→5 and 5→7. A route with fewer than two rooms adds
    // nothing and succeeds.
    for (std::size_t i = 0; i + 1 < route.size(); ++i)
    {
        const int from = route[i];
        const int to = route[i + 1];
        auto* door = Environment::get().hasExits()
                         ? dynamic_cast<ExitDoor*>(Environment::get().exits().between(from, to))
                         : nullptr;
        // Without a known exit, or when the exit between the rooms is not an `ExitDoor`, the
        // function logs and returns false. Actions added for earlier crossings stay in `mPlan`, so
        // the caller must discard them, as `addWalkUpTo` does.
        if (door == nullptr)
        {
            Ogre::LogManager::getSingleton().logMessage("No door between rooms " + std::to_string(from) + " and " +
                                                            std::to_string(to) + ": the order has no plan",
                                                        Ogre::LML_CRITICAL);
            return false;
        }
        // Stand nodes are named after the door and the room number on each side, in
        // `NumberText::twoDigits` form.
        const std::string node = "char_node_" + door->name() + "_";
        const std::optional<Ogre::Vector3> near = standPoint(sceneManager, node + NumberText::twoDigits(from));
        const std::optional<Ogre::Vector3> far = standPoint(sceneManager, node + NumberText::twoDigits(to));
        if (!near || !far)
            return false;
        if (traced)
            trace("PlayerActionMove Ok " + node + NumberText::twoDigits(from));
        // Path finding walks to the near side and faces the far side. The direct form faces the
        // near point, moves straight there, then faces the far side.
        if (crossing == Crossing::PathFinding)
        {
            add<CharacterActionMovePathFinding>(*near, survivor, interruptible);
            add<CharacterActionRotate>(*far, interruptible);
        }
        else
        {
            add<CharacterActionRotate>(*near, interruptible);
            add<CharacterActionMove>(*near, survivor, interruptible);
            add<CharacterActionRotate>(*far, interruptible);
        }
        // Opening the door, stepping through and closing it are never interruptible.
        add<CharacterActionOpenDoor>(*door, false);
        add<CharacterActionMove>(*far, survivor, false);
        add<CharacterActionCloseDoor>(*door, false);
    }
    return true;
}

Survivor* PlayerAction::actor(int survivor)
{
    const Environment& environment = Environment::get();
    // Returns null when the environment has no roster.
    return environment.hasRoster() ? environment.roster().actor(survivor) : nullptr;
}

bool PlayerAction::addWalkUpTo(Ogre::SceneManager* sceneManager, const RoutePlanner& routes, int survivor,
                               const Ogre::Vector3& approach, const Ogre::Vector3& facing)
{
    const std::vector<int> route = readRoute(routes);
    trace("Path size " + std::to_string(route.size()));
    std::ostringstream line;
    line << "add player move action " << approach;
    trace(line.str());
    // On a failed crossing the whole plan is cleared, not just this walk's part, so the order has
    // no plan.
    if (!addCrossings(sceneManager, route, survivor, Crossing::PathFinding, true))
    {
        mPlan.clear();
        return false;
    }
    add<CharacterActionMovePathFinding>(approach, survivor, true);
    add<CharacterActionRotate>(facing, true);
    return true;
}

Ogre::Vector3 PlayerAction::placeOf(const Item& item)
{
    // An item with a location uses the location's position; otherwise the function uses the world
    // position of the item's node.
    if (const ItemLocation* location = item.location())
        return location->position();
    return worldPosition(item.node());
}

Ogre::Vector3 PlayerAction::standingPlaceAt(const ItemLocation& location)
{
    // The first stand point of the location, or the location's own position when it has none.
    const ItemLocationCharacterNode* first = location.standPoint(0);
    return first != nullptr ? first->position() : location.position();
}

Ogre::Vector3 PlayerAction::worldPosition(Ogre::SceneNode* node)
{
    // A null node gives the origin. The node is refreshed through `NodeTransform` before its
    // derived position is read.
    if (node == nullptr)
        return Ogre::Vector3::ZERO;
    NodeTransform::refresh(node);
    return node->_getDerivedPosition();
}
