/*
 * Builds the barricade order's plan and undoes its reservation. The constructor reserves a free
 * stand point at the item's location and lays traced crossings along the planner's route. It then
 * lays any held item down near the item, walks to the stand point and either lifts a stockable
 * item or joins a heavy item's carry; only the survivor on stand point 0 goes on to the exit.
 * cancel and release both run giveBack, which frees the stand point, lets go of the lead's
 * follower and pushed item, dismisses partner carriers and can send the item back to its spawn
 * location.
 */
#include "orders/PlayerActionBarricadeExit.h"

#include "actions/CharacterActionAttachBarricadeItem.h"
#include "actions/CharacterActionBarricadeExit.h"
#include "actions/CharacterActionLayDownItem.h"
#include "actions/CharacterActionLiftItem.h"
#include "actions/CharacterActionMovePathFinding.h"
#include "actions/CharacterActionRotate.h"
#include "app/Trace.h"
#include "base/Environment.h"
#include "base/Survivor.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "items/ItemLocationCharacterNode.h"
#include "items/ItemManager.h"
#include "siege/Exit.h"

#include <OgreLogManager.h>

PlayerActionBarricadeExit::PlayerActionBarricadeExit(Ogre::SceneManager* sceneManager, int survivor, Item& item,
                                                     Exit& exit, const RoutePlanner& routes)
    : PlayerAction(Kind::BarricadeExit), mSurvivor(survivor), mItem(item),
      mOrigin(item.liesAtLocation() ? item.location() : nullptr)
{
    setIcon("action_barricade_0.png");
    ItemLocationCharacterNode* standPoint = mOrigin == nullptr ? nullptr : mOrigin->firstFreeStandPoint();
    // No free stand point: the plan stays empty, so the order finishes at once and mStandPoint
    // stays null.
    if (standPoint == nullptr)
        return;
    const int itemRoom = mOrigin->room();
    // The exit is approached from the item's room, so its stand node on that side is the one
    // needed.
    Ogre::SceneNode* exitStand = exit.standNode(itemRoom);
    if (exitStand == nullptr)
    {
        Ogre::LogManager::getSingleton().logMessage(exit.name() + " has no stand node on the side of room " +
                                                        std::to_string(itemRoom) + ": " + item.entityName() +
                                                        " cannot be brought to it",
                                                    Ogre::LML_CRITICAL);
        return;
    }
    const Ogre::Vector3 itemPlace = mOrigin->position();
    const Ogre::Vector3 carryingPlace = standPoint->position();
    const Ogre::Vector3 exitPlace = worldPosition(exitStand);

    const std::vector<int> route = readRoute(routes);
    trace("Path size " + std::to_string(route.size()));
    // Crossings fail before anything is reserved, so dropping the plan here leaves nothing for
    // giveBack to undo.
    if (!addCrossings(sceneManager, route, survivor, Crossing::PathFinding, true, true))
    {
        mPlan.clear();
        return;
    }
    // The stand point is reserved only once the route is known to be walkable.
    standPoint->setState(ItemLocationCharacterNode::Reserved);
    standPoint->setOccupant(survivor);
    mStandPoint = standPoint;

    const Environment& environment = Environment::get();
    const Survivor* carrier = actor(survivor);
    Item* held = carrier == nullptr ? nullptr : carrier->heldItem();
    // A held item is set down only when the item manager exists and has a free location in the
    // item's room near it; otherwise no lay-down steps are added.
    if (held != nullptr && environment.hasItems())
        if (ItemLocation* place = environment.items().freeLocationNear(itemRoom, itemPlace))
        {
            add<CharacterActionMovePathFinding>(standingPlaceAt(*place), survivor, true);
            add<CharacterActionRotate>(place->position(), true);
            add<CharacterActionLayDownItem>(*held, *place, false);
        }
    add<CharacterActionMovePathFinding>(carryingPlace, survivor, true);
    add<CharacterActionRotate>(itemPlace, true);
    // A lone lift needs a stockable item on a location with exactly one stand point; a stockable
    // item on a location with two stand points is still carried through the attach step.
    if (item.isStockable() && mOrigin->standPointCount() == 1)
        add<CharacterActionLiftItem>(item, false);
    else
        add<CharacterActionAttachBarricadeItem>(item, *standPoint, true);
    // Helpers on any stand point other than 0 end their plan after attaching.
    if (standPoint->index() != 0)
        return;
    add<CharacterActionMovePathFinding>(exitPlace, survivor, true);
    add<CharacterActionBarricadeExit>(item, exit, itemRoom, true);
}

void PlayerActionBarricadeExit::cancel()
{
    giveBack();
    PlayerAction::cancel();
}

void PlayerActionBarricadeExit::release()
{
    giveBack();
}

void PlayerActionBarricadeExit::giveBack()
{
    if (mStandPoint == nullptr)
        return;
    const bool leads = mStandPoint->index() == 0;
    // The stand point is freed only while it is still marked as this survivor's.
    if (mStandPoint->occupant() == mSurvivor)
        mStandPoint->setState(ItemLocationCharacterNode::Free);
    Survivor* carrier = actor(mSurvivor);
    if (leads && carrier != nullptr)
    {
        carrier->releaseFollower();
        if (carrier->pushedItem() == &mItem)
            carrier->setPushedItem(nullptr);
    }
    CharacterActionAttachBarricadeItem::dismissPartners(*mOrigin, mSurvivor);
    // Only the lead still carrying a non-stockable item sends it back to its spawn location.
    if (leads && !mItem.isStockable() && mItem.carrier() == mSurvivor)
        mItem.returnToSpawnLocation();
    // Clearing the stand point makes a later cancel or release do nothing.
    mStandPoint = nullptr;
}
