/*
 * Builds the lay-down plan: addWalkUpTo adds the crossings, the walk to approach and the turn
 * toward the location, then the lay-down step follows.
 */
#include "orders/PlayerActionLayDownItem.h"

#include "actions/CharacterActionLayDownItem.h"
#include "items/ItemLocation.h"

PlayerActionLayDownItem::PlayerActionLayDownItem(Ogre::SceneManager* sceneManager, const Ogre::Vector3& approach,
                                                 const RoutePlanner& routes, Item& item, ItemLocation& location,
                                                 int survivor)
    : PlayerAction(Kind::LayDownItem)
{
    setIcon("action_lay_down.png");
    // On failure addWalkUpTo has already dropped the plan, so the order is left empty.
    if (!addWalkUpTo(sceneManager, routes, survivor, approach, location.position()))
        return;
    add<CharacterActionLayDownItem>(item, location, false);
}
