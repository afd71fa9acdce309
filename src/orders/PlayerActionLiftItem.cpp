/*
 * Builds the lift plan: addWalkUpTo's crossings, the walk to approach and the turn toward where
 * the item lies, then the lift; failed crossings leave the plan empty.
 */
#include "orders/PlayerActionLiftItem.h"

#include "actions/CharacterActionLiftItem.h"

PlayerActionLiftItem::PlayerActionLiftItem(Ogre::SceneManager* sceneManager, const Ogre::Vector3& approach,
                                           const RoutePlanner& routes, Item& item, int survivor)
    : PlayerAction(Kind::LiftItem)
{
    setIcon("action_lift.png");
    if (!addWalkUpTo(sceneManager, routes, survivor, approach, placeOf(item)))
        return;
    add<CharacterActionLiftItem>(item, false);
}
