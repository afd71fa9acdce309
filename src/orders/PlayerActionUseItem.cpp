/*
 * Builds a survivor's use order: a walk to the approach point beside the item, then one final step
 * chosen by the item's role. Ordinary items get a plain use. A minibus, stuck minibus or
 * helicopter gets a look-over while it is not ready, and boarding under a vehicle icon once it is.
 */
#include "orders/PlayerActionUseItem.h"

#include "actions/CharacterActionEnterEscapeMean.h"
#include "actions/CharacterActionLookOverEscapeMean.h"
#include "actions/CharacterActionUseItem.h"
#include "items/Item.h"

PlayerActionUseItem::PlayerActionUseItem(Ogre::SceneManager* sceneManager, const Ogre::Vector3& approach,
                                         const RoutePlanner& routes, Item& item, int survivor)
    : PlayerAction(Kind::UseItem)
{
    setIcon("action_use_0.png");
    // When the walk cannot be planned, no further step is added and the icon stays the generic
    // one.
    if (!addWalkUpTo(sceneManager, routes, survivor, approach, placeOf(item)))
        return;

    const bool bus = item.plays(LevelRoles::Item::Minibus) || item.plays(LevelRoles::Item::StuckMinibus);
    const bool helicopter = item.plays(LevelRoles::Item::Helicopter);
    if (!bus && !helicopter)
    {
        add<CharacterActionUseItem>(item, true);
        return;
    }
    if (!CharacterActionLookOverEscapeMean::ready(item))
    {
        add<CharacterActionLookOverEscapeMean>(item, true);
        return;
    }
    setIcon(bus ? "action_escape_bus.png" : "action_escape_helicopter.png");
    add<CharacterActionEnterEscapeMean>(survivor, item, true);
}
