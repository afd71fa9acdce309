#include "actions/CharacterActionCombineItems.h"

#include "app/MaterialPass.h"
#include "app/MediaCatalogue.h"
#include "app/NumberText.h"
#include "app/Trace.h"
#include "base/Environment.h"
#include "base/LevelScripts.h"
#include "base/MessageOverlays.h"
#include "base/ObjectiveDisplay.h"
#include "base/Survivor.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "items/ItemManager.h"
#include "items/ItemRecipes.h"
#include "level/GameStatistics.h"
#include "level/TuningTable.h"

#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgrePass.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

#include <iomanip>
#include <sstream>

namespace
{
const char* const hiddenLocation = "Hidden_item_location";

void log(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage(line);
}

int neededBarricade()
{
    const Environment& environment = Environment::get();
    return environment.hasTuning() ? environment.tuning().integer("bus_needed_barricade") : 0;
}

Item* itemFor(LevelRoles::Item role)
{
    return Environment::get().hasItems() ? Environment::get().items().itemFor(role) : nullptr;
}

// What happened to the minibus, and after how long a game.
void traceBus(const std::string& what)
{
    std::ostringstream line;
    line << "Bus: " << what;
    if (Environment::get().hasStatistics())
        line << " after " << std::fixed << std::setprecision(2) << Environment::get().statistics().clock() << " s of play";
    trace(line.str());
}

void showBusStage(Item* bus, int stage)
{
    if (bus == nullptr || bus->entity() == nullptr || bus->entity()->getNumSubEntities() == 0)
        return;
    Ogre::Pass* pass = MaterialPass::first(bus->entity()->getSubEntity(0)->getMaterial());
    if (pass == nullptr || pass->getNumTextureUnitStates() <= 3)
    {
        log(bus->entityName() + " has no picture unit 3: its armour does not show");
        return;
    }
    pass->getTextureUnitState(3)->setTextureName(MediaCatalogue::busTexture(stage));
}
}

CharacterActionCombineItems::CharacterActionCombineItems(Item& held, Item& target, bool interruptible)
    : CharacterAction(Kind::CombineItems, interruptible), mHeld(held), mTarget(target),
      mDuration(held.actionTime() / 1000.0f)
{
}

std::string CharacterActionCombineItems::iconBase() const
{
    const std::optional<ItemRecipes::Outcome> recipe = ItemRecipes::find(mHeld, mTarget);
    return recipe && ItemRecipes::usesUp(*recipe) ? "use" : "barricade";
}

void CharacterActionCombineItems::update(const Ogre::FrameEvent& evt, int survivor)
{
    Survivor* worker = actor(survivor);
    if (worker == nullptr)
    {
        mFinished = true;
        return;
    }
    if (starting())
    {
        worker->playAnimation("barricade", true, 1.0f);
        mDuration = scaledByStress(mDuration, survivor);
        const Environment& environment = Environment::get();
        if (environment.hasScripts())
            environment.scripts().raiseEvent(
                "ItemCombined", NumberText::threeDigits(mHeld.id()) + "," + NumberText::threeDigits(mTarget.id()),
                survivor);
    }
    mElapsed += evt.timeSinceLastFrame;
    if (mElapsed < mDuration)
    {
        worker->setCurrentOrderIcon(progressIcon(iconBase(), mElapsed, mDuration));
        return;
    }
    mFinished = true;
    if (worker->heldItem() != &mHeld)
        return;
    if (applyRecipe())
        worker->dropItem(&mHeld, Environment::get().hasItems() ? Environment::get().items().location(hiddenLocation)
                                                               : nullptr);
    if (mTarget.plays(LevelRoles::Item::Minibus) && busReady())
        announceBusReady();
}

bool CharacterActionCombineItems::applyRecipe()
{
    const std::optional<ItemRecipes::Outcome> recipe = ItemRecipes::find(mHeld, mTarget);
    if (!recipe)
        return false;
    ItemLocation* targetPlace = mTarget.location();
    switch (*recipe)
    {
    case ItemRecipes::Outcome::FreesMinibus:
    {
        mTarget.moveToHiddenLocation();
        Item* freed = itemFor(LevelRoles::Item::Minibus);
        // Where the stuck minibus lay, or the garage's place when it lay nowhere.
        ItemLocation* place = targetPlace != nullptr && targetPlace->name() != hiddenLocation
                                  ? targetPlace
                                  : Environment::get().items().locationFor(LevelRoles::Place::Garage);
        if (freed != nullptr)
            freed->setToLocation(place);
        traceBus("off its bricks");
        break;
    }
    case ItemRecipes::Outcome::FitsBattery:
        Environment::get().statistics().setBusRepaired(true);
        traceBus("battery fitted");
        break;
    case ItemRecipes::Outcome::ArmoursMinibus:
        loadBus();
        break;
    case ItemRecipes::Outcome::OpensCrate:
    {
        mTarget.moveToHiddenLocation();
        Item* opened = itemFor(LevelRoles::Item::Fuel);
        if (opened != nullptr && targetPlace != nullptr)
            opened->setToLocation(targetPlace);
        break;
    }
    }
    return true;
}

void CharacterActionCombineItems::loadBus()
{
    GameStatistics& statistics = Environment::get().statistics();
    const int stage = busLoadingStage(statistics.busBarricadeTotal() + mHeld.barricadeGain());
    showBusStage(&mTarget, stage);
    if (Item* freed = itemFor(LevelRoles::Item::Minibus); freed != &mTarget)
        showBusStage(freed, stage);
    statistics.addBusBarricade(mHeld.barricadeGain());
    traceBus(mHeld.entityName() + " loaded, armour " + std::to_string(statistics.busBarricadeTotal()) + " of " +
             std::to_string(neededBarricade()) + ", stage " + std::to_string(stage));
}

void CharacterActionCombineItems::announceBusReady() const
{
    const Environment& environment = Environment::get();
    if (environment.hasMessages())
        environment.messages().showCartouche("Get into the bus", "green");
    if (environment.hasObjectives())
        environment.objectives().setObjectiveLine(ObjectiveDisplay::Line::Escape, "Get in the bus!");
}

bool CharacterActionCombineItems::busArmoured()
{
    const Environment& environment = Environment::get();
    return environment.hasStatistics() && environment.statistics().busBarricadeTotal() > neededBarricade();
}

bool CharacterActionCombineItems::busReady()
{
    return busArmoured() && Environment::get().statistics().busRepaired();
}

int CharacterActionCombineItems::busLoadingStage(int total)
{
    const int quarter = neededBarricade() / 4;
    int stage = 0;
    for (int i = 0; i < MediaCatalogue::busStages; ++i)
        if (i * quarter < total)
            stage = i;
    return stage;
}
