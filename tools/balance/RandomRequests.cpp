/*
 * Drives the survivors with random requests in place of pointer input: play waits until the
 * session's clock reaches the next due time, then ask makes one request and play draws the next
 * due time. ask picks a survivor, a second survivor and a request kind, and fills the request's
 * targets from what the environment holds at that moment: rooms, uncarried items lying at a
 * location, exits and barricades that are not empty. Most request kinds are left out for that turn
 * when there is nothing to name.
 */
#include "RandomRequests.h"

#include "base/Environment.h"
#include "base/Survivor.h"
#include "base/SurvivorRoster.h"
#include "game/GameSession.h"
#include "items/Item.h"
#include "items/ItemManager.h"
#include "items/ItemRecipes.h"
#include "orders/PlayerRequests.h"
#include "siege/Barricade.h"
#include "siege/Exit.h"
#include "siege/ExitRegistry.h"
#include "world/RoomManager.h"

#include <vector>

namespace
{
constexpr int survivorCount = 4;

// kind is an Item predicate member; only items lying at a location with no carrier that pass it
// are returned.
std::vector<Item*> lyingItems(bool (Item::*kind)() const)
{
    std::vector<Item*> found;
    for (const auto& item : Environment::get().items().items())
        if (item->liesAtLocation() && item->carrier() == Item::nobody && (item.get()->*kind)())
            found.push_back(item.get());
    return found;
}

}

void RandomRequests::play(GameSession& session)
{
    // mNext starts at 0, so the first request comes on the first frame the level is set up.
    if (session.clock() < mNext || !session.isLevelSetUp())
        return;
    ask(session);
    // The next request is due 0.5 s plus 5.5 times a drawn fraction later: a fraction of 0.5 puts
    // it 3.25 s on.
    mNext = session.clock() + 0.5f + static_cast<float>(mDraw.fraction()) * 5.5f;
}

void RandomRequests::ask(GameSession& session)
{
    Environment& environment = Environment::get();
    PlayerRequests& requests = session.requests();
    ExitRegistry& exits = environment.exits();
    // Drawn apart, so other may be the same survivor.
    const int survivor = mDraw.below(survivorCount);
    const int other = mDraw.below(survivorCount);
    const int rooms = environment.rooms().roomCount();
    // Weights out of 12: room 3, barricade 2, and 1 each for lift, use, lift-and-give, combine,
    // lay down, demolish and the stop-or-talk case.
    switch (mDraw.below(12))
    {
    case 0:
    case 1:
    case 2:
        requests.sendToRoom(survivor, mDraw.below(rooms));
        break;
    case 3:
        if (Item* item = mDraw.oneOf(lyingItems(&Item::isStockable)))
            requests.lift(survivor, *item);
        break;
    case 4:
        if (Item* item = mDraw.oneOf(lyingItems(&Item::isUsable)))
            requests.use(survivor, *item);
        break;
    case 5:
        if (Item* item = mDraw.oneOf(lyingItems(&Item::isStockable)))
            requests.liftAndGive(survivor, *item, other);
        break;
    case 6:
    {
        // What the survivor holds, or else an item lying about, with an item a recipe takes it to.
        Item* held = environment.roster().actor(survivor) ? environment.roster().actor(survivor)->heldItem() : nullptr;
        if (held == nullptr)
            held = mDraw.oneOf(lyingItems(&Item::isStockable));
        std::vector<Item*> targets;
        // A target must differ from the held item and have a recipe with it; with no held item the
        // list stays empty and nothing is asked.
        for (Item* target : lyingItems(&Item::liesAtLocation))
            if (held != nullptr && target != held && ItemRecipes::find(*held, *target))
                targets.push_back(target);
        if (Item* target = mDraw.oneOf(targets))
            requests.combine(survivor, *held, *target);
        break;
    }
    case 7:
        requests.layDown(survivor);
        break;
    case 8:
    case 9:
    {
        Item* item = mDraw.oneOf(lyingItems(&Item::isBarricade));
        Exit* exit = mDraw.oneOf(exits.all());
        if (item != nullptr && exit != nullptr)
            requests.barricade(survivor, *item, *exit);
        break;
    }
    case 10:
    {
        std::vector<Barricade*> held;
        for (Exit* exit : exits.all())
            for (Barricade* barricade : exit->barricades())
                if (!barricade->isEmpty())
                    held.push_back(barricade);
        if (Barricade* barricade = mDraw.oneOf(held))
            requests.demolish(survivor, *barricade, environment.roster().room(survivor));
        break;
    }
    default:
        // Stop one time in four, else talk to other with two drawn choices.
        if (mDraw.below(4) == 0)
            requests.stop(survivor);
        else
            requests.talk(survivor, other, mDraw.below(2) == 0, mDraw.below(2));
        break;
    }
}
