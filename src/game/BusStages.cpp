/*
 * Updates the minibus's look and the boarding prompts after each item combination. The constructor
 * registers one lambda with the item registry. When the recipe armours the minibus, the lambda
 * turns the statistics' barricade total into a stage and sets that stage's texture on the target
 * and on the minibus item. Whenever the target plays the minibus and the bus is ready, the player
 * is told to board.
 */
#include "game/BusStages.h"

#include "actions/CharacterActionCombineItems.h"
#include "app/MaterialPass.h"
#include "app/MediaCatalogue.h"
#include "base/Environment.h"
#include "base/MessageOverlays.h"
#include "base/ObjectiveDisplay.h"
#include "items/Item.h"
#include "items/ItemManager.h"
#include "level/GameStatistics.h"

#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgrePass.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

namespace
{
void showStage(const Item* bus, int stage)
{
    // Any missing link from item to first sub-entity leaves the look unchanged, with no log line.
    if (bus == nullptr || bus->entity() == nullptr || bus->entity()->getNumSubEntities() == 0)
        return;
    Ogre::Pass* pass = MaterialPass::first(bus->entity()->getSubEntity(0)->getMaterial());
    // The armour picture sits in texture unit 3 of the first pass, so a pass with three units or
    // fewer is logged and skipped.
    if (pass == nullptr || pass->getNumTextureUnitStates() <= 3)
    {
        Ogre::LogManager::getSingleton().logMessage(bus->entityName() +
                                                    " has no picture unit 3: its armour does not show");
        return;
    }
    pass->getTextureUnitState(3)->setTextureName(MediaCatalogue::busTexture(stage));
}

void announceReady()
{
    const Environment& environment = Environment::get();
    if (environment.hasMessages())
        environment.messages().showCartouche("Get into the bus", "green");
    if (environment.hasObjectives())
        environment.objectives().setObjectiveLine(ObjectiveDisplay::Line::Escape, "Get in the bus!");
}
}

BusStages::BusStages(ItemManager& items)
{
    items.addCombinedListener([&items](const Item&, Item& target, std::optional<ItemRecipes::Outcome> recipe) {
        // Looked up at each combination, so it follows whatever item holds the minibus role then;
        // a null result is ignored by showStage.
        const Item* freed = items.itemFor(LevelRoles::Item::Minibus);
        if (recipe == ItemRecipes::Outcome::ArmoursMinibus && Environment::get().hasStatistics())
        {
            const int stage =
                CharacterActionCombineItems::busLoadingStage(Environment::get().statistics().busBarricadeTotal());
            showStage(&target, stage);
            // Skipped when the target is the minibus item itself, so its texture is set once.
            if (freed != &target)
                showStage(freed, stage);
        }
        if (target.plays(LevelRoles::Item::Minibus) && CharacterActionCombineItems::busReady())
            announceReady();
    });
}
