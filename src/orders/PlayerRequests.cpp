/*
 * Turns player requests into survivor orders. Each request looks the survivor up by index, refuses
 * a missing or dead one, checks its own conditions, plans the best route into the shared planner
 * with plan(), then builds an order that reads that planner and passes it to order(). Because one
 * planner serves every request, plan() must run just before the order is built. liftAndGive and
 * talk skip plan() and pass rooms to their orders instead, and talk also skips order(), so it
 * cancels nothing.
 */
#include "orders/PlayerRequests.h"

#include "actions/CharacterActionOpenDoor.h"
#include "app/Trace.h"
#include "base/Environment.h"
#include "base/Survivor.h"
#include "base/SurvivorRoster.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "items/ItemLocationCharacterNode.h"
#include "items/ItemManager.h"
#include "items/ItemRecipes.h"
#include "level/TextTable.h"
#include "orders/PlayerActionBarricadeExit.h"
#include "orders/PlayerActionCombineItems.h"
#include "orders/PlayerActionDemolishBarricade.h"
#include "orders/PlayerActionGoToRoom.h"
#include "orders/PlayerActionLayDownItem.h"
#include "orders/PlayerActionLiftAndGiveItem.h"
#include "orders/PlayerActionLiftItem.h"
#include "orders/PlayerActionSpeak.h"
#include "orders/PlayerActionUseItem.h"
#include "siege/Barricade.h"
#include "siege/ExitDoor.h"
#include "siege/ExitRegistry.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/RoutePlanner.h"

#include <OgreSceneNode.h>

namespace
{
const char* const cannotBarricade = "I can't barricade\nthis exit anymore";
// Stress state at which a survivor no longer obeys; only layDown consults it, through obeys().
constexpr int panicking = 3;

SurvivorRoster& roster()
{
    return Environment::get().roster();
}

// Null when the environment has no roster; the requests then treat the survivor as missing.
Survivor* survivorAt(int index)
{
    return Environment::get().hasRoster() ? roster().actor(index) : nullptr;
}

bool obeys(const Survivor* survivor)
{
    return survivor != nullptr && survivor->isAlive() && roster().stressState(survivor->index()) != panicking;
}

// Stand point 0 of the item's place, where a survivor handles it.
Ogre::Vector3 standPosition(const Item& item)
{
    // Falls back to the place's own position when it has no stand point, and to the origin when
    // the item lies nowhere. The requests that call this have already refused items with no place.
    const ItemLocation* location = item.location();
    const ItemLocationCharacterNode* stand = location ? location->standPoint(0) : nullptr;
    return stand ? stand->position() : location ? location->position() : Ogre::Vector3::ZERO;
}
}

PlayerRequests::PlayerRequests(Ogre::SceneManager* sceneManager, RoutePlanner& routes)
    : mSceneManager(sceneManager), mRoutes(routes)
{
}

// An unknown index is never free. A survivor with no current order is free; otherwise only a Move
// or GoToRoom order counts as free.
bool PlayerRequests::isFreeToMove(int index)
{
    const Survivor* survivor = survivorAt(index);
    const PlayerAction* current = survivor ? survivor->currentOrder() : nullptr;
    if (current == nullptr)
        return survivor != nullptr;
    return current->kind() == PlayerAction::Kind::Move || current->kind() == PlayerAction::Kind::GoToRoom;
}

// The survivor must exist, so callers check survivorAt first. The route stays in mRoutes for the
// order built next.
void PlayerRequests::plan(int index, int room)
{
    mRoutes.plan(survivorAt(index)->room(), room);
    mRoutes.chooseBest();
}

// Existing orders are dropped only when the caller says the survivor was redirected, or when it is
// idle or only walking. Otherwise they are kept, and the new order still goes to the roster, whose
// answer is returned.
bool PlayerRequests::order(int index, std::unique_ptr<PlayerAction> order, Busy busy)
{
    Survivor* survivor = survivorAt(index);
    if (survivor == nullptr)
        return false;
    if (busy == Busy::Redirected || isFreeToMove(index))
        survivor->cancelAllOrders();
    return roster().giveOrder(index, std::move(order));
}

bool PlayerRequests::sendToRoom(int index, int room, Busy busy)
{
    Survivor* survivor = survivorAt(index);
    if (survivor == nullptr || !survivor->isAlive())
        return false;
    plan(index, room);
    const RoutePlanner::Route& route = mRoutes.bestRoute();
    if (route.empty())
    {
        survivor->explainRefusal("refusalNoPath");
        return false;
    }
    // Each consecutive pair of rooms on the route is checked for the exit between them. For a
    // route 4, 7, 9 the pairs are 4-7 and 7-9, and a one-room route checks nothing. Only exits
    // that are doors yield a refusal key. An empty key lets the walk pass, and the first non-empty
    // key stops the request.
    for (std::size_t i = 0; i + 1 < route.size(); ++i)
    {
        const auto* door = dynamic_cast<const ExitDoor*>(Environment::get().exits().between(route[i], route[i + 1]));
        const std::string refusal = door ? CharacterActionOpenDoor::refusalKey(*door) : std::string();
        if (!refusal.empty())
        {
            survivor->explainRefusal(refusal);
            return false;
        }
    }
    // The go-to-room order reads the best route that plan() left in mRoutes above.
    return order(index, std::make_unique<PlayerActionGoToRoom>(mSceneManager, mRoutes, index), busy);
}

bool PlayerRequests::barricade(int index, Item& item, Exit& exit)
{
    Survivor* survivor = survivorAt(index);
    const ItemLocation* location = item.location();
    // Unlike the other item requests, barricading is refused while the survivor does anything but
    // walk, and this refusal gives no reason.
    if (survivor == nullptr || !survivor->isAlive() || location == nullptr || !isFreeToMove(index))
        return false;
    if (exit.state() == ExitState::Broken)
    {
        survivor->explainRefusal("refusalExitBroken");
        return false;
    }
    // The undead stand on the side the item would go on.
    const Room* itemRoom =
        Environment::get().hasRooms() ? Environment::get().rooms().findRoom(location->room()) : nullptr;
    if (exit.state() == ExitState::UnderAttack && itemRoom != nullptr && itemRoom->state() == Room::Lost)
    {
        survivor->explainRefusal("refusalExitAttackedBeyond");
        return false;
    }
    // The exit already resists more than its barricade can reach, so the survivor says a fixed
    // line instead of a refusal key.
    if (exit.barricadeMax() < exit.resistance())
    {
        survivor->say(cannotBarricade, "phylectary_bl.png", 0.0f, false);
        return false;
    }
    // The route planned leads to the item's room, not the exit's.
    plan(index, location->room());
    return order(index, std::make_unique<PlayerActionBarricadeExit>(mSceneManager, index, item, exit, mRoutes));
}

bool PlayerRequests::lift(int index, Item& item)
{
    const Survivor* survivor = survivorAt(index);
    const ItemLocation* location = item.location();
    if (survivor == nullptr || !survivor->isAlive() || location == nullptr)
        return false;
    plan(index, location->room());
    return order(index,
                 std::make_unique<PlayerActionLiftItem>(mSceneManager, standPosition(item), mRoutes, item, index));
}

bool PlayerRequests::liftAndGive(int giver, Item& item, int receiver)
{
    const Survivor* from = survivorAt(giver);
    const Survivor* to = survivorAt(receiver);
    // The receiver must be idle because it will wait for the item. The giver's orders go through
    // order(), which cancels them only when it is idle or walking.
    if (from == nullptr || to == nullptr || from == to || !from->isAlive() || !to->isAlive() ||
        to->hasUnfinishedOrder() || item.location() == nullptr)
        return false;
    return order(giver, std::make_unique<PlayerActionLiftAndGiveItem>(mSceneManager, standPosition(item), mRoutes,
                                                                      from->room(), item, giver, receiver, to->room()));
}

bool PlayerRequests::use(int index, Item& item)
{
    const Survivor* survivor = survivorAt(index);
    if (survivor == nullptr || !survivor->isAlive() || item.location() == nullptr)
        return false;
    plan(index, item.location()->room());
    return order(index,
                 std::make_unique<PlayerActionUseItem>(mSceneManager, standPosition(item), mRoutes, item, index));
}

bool PlayerRequests::combine(int index, Item& held, Item& target)
{
    const Survivor* survivor = survivorAt(index);
    // Only the target must lie somewhere. A pair with no recipe is refused before any route is
    // planned.
    if (survivor == nullptr || !survivor->isAlive() || target.location() == nullptr || &held == &target ||
        !ItemRecipes::find(held, target))
        return false;
    plan(index, target.location()->room());
    return order(index, std::make_unique<PlayerActionCombineItems>(mSceneManager, standPosition(target), mRoutes, held,
                                                                   target, index));
}

bool PlayerRequests::layDown(int index)
{
    Survivor* survivor = survivorAt(index);
    Item* held = survivor ? survivor->heldItem() : nullptr;
    // Besides being alive, the survivor must not be panicking, and items must exist in the
    // environment.
    if (held == nullptr || !obeys(survivor) || !Environment::get().hasItems())
        return false;
    ItemManager& items = Environment::get().items();
    ItemLocation* mark = items.locationFor(LevelRoles::Place::Mark);
    // The mark place is used only for a flare, and only when the survivor already stands in the
    // mark's room. Every other case takes a free place found for this survivor.
    ItemLocation* location = mark != nullptr && survivor->room() == mark->room() && held->plays(LevelRoles::Item::Flare)
                                 ? mark
                                 : items.freeLocationForSurvivor(index);
    if (location == nullptr)
    {
        // Without a text table the survivor shows an empty line in its thinking bubble. The
        // request is refused either way.
        const std::string text =
            Environment::get().hasTexts() ? Environment::get().texts().miscText(index, "characterRoomFull") : "";
        survivor->say(text, "phylectary_think_bl.png", 0.0f, false);
        return false;
    }
    // Same fallback as standPosition: the place's stand point if it has one, else the place
    // itself.
    const ItemLocationCharacterNode* stand = location->standPoint(0);
    plan(index, location->room());
    return order(index, std::make_unique<PlayerActionLayDownItem>(mSceneManager,
                                                                  stand ? stand->position() : location->position(),
                                                                  mRoutes, *held, *location, index));
}

bool PlayerRequests::demolish(int index, Barricade& barricade, int side)
{
    trace("Demolish barricade " + barricade.name());
    const Survivor* survivor = survivorAt(index);
    Exit* exit =
        Environment::get().hasExits() ? Environment::get().exits().exitOwningBarricade(barricade.name()) : nullptr;
    // Refused when no exit owns a barricade of that name, or when the barricade is empty. The
    // trace line above is written even for refused requests.
    if (survivor == nullptr || !survivor->isAlive() || exit == nullptr || barricade.isEmpty())
        return false;
    const Ogre::SceneNode* stand = exit->standNode(side);
    // Without a stand node on that side, the approach point falls back to the origin.
    const Ogre::Vector3 approach = stand ? stand->_getDerivedPosition() : Ogre::Vector3::ZERO;
    // Planned to the barricade's room, whichever side was chosen.
    plan(index, barricade.room());
    return order(index,
                 std::make_unique<PlayerActionDemolishBarricade>(mSceneManager, approach, index, mRoutes, barricade));
}

bool PlayerRequests::talk(int speaker, int listener, bool persuasion, int manner)
{
    const Survivor* from = survivorAt(speaker);
    const Survivor* to = survivorAt(listener);
    if (from == nullptr || to == nullptr || from == to || !from->isAlive() || !to->isAlive())
        return false;
    // Both must be idle, since the listener is handed a waiting order when the speak order is
    // built.
    if (from->hasUnfinishedOrder() || to->hasUnfinishedOrder())
    {
        trace("No talk: " + from->who() + " or " + to->who() + " is busy");
        return false;
    }
    // Given straight to the roster, bypassing order(), so nothing is cancelled and no route is
    // planned here. The speak order plans from the speaker's room itself.
    return roster().giveOrder(speaker,
                              std::make_unique<PlayerActionSpeak>(mSceneManager, to->interactionPosition(), mRoutes,
                                                                  from->room(), speaker, listener, persuasion, manner));
}

void PlayerRequests::stop(int index)
{
    Survivor* survivor = survivorAt(index);
    if (survivor == nullptr)
        return;
    // A follower's stop cancels its leader's orders rather than its own.
    Survivor* stopped = survivor->leader() != nullptr ? survivor->leader() : survivor;
    trace(stopped->who() + " stops");
    stopped->cancelAllOrders();
}
