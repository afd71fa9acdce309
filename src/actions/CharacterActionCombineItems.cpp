/*
 * Times the work of combining the held item with a target, then looks the pair up in ItemRecipes
 * and applies the outcome to the level. Outcomes move items out of sight or into place, mark the
 * minibus repaired, or add to its armour. The recipe is looked up again at the end rather than
 * kept, and nothing is applied if the worker no longer holds the item. Bus state lives in
 * GameStatistics and is read through the static busArmoured, busReady and busLoadingStage, which
 * compare it with the tuning's needed barricade.
 */
#include "actions/CharacterActionCombineItems.h"

#include "app/MediaCatalogue.h"
#include "app/NumberText.h"
#include "app/Trace.h"
#include "base/Environment.h"
#include "base/LevelScripts.h"
#include "base/Survivor.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "items/ItemManager.h"
#include "items/ItemRecipes.h"
#include "level/GameStatistics.h"
#include "level/TuningTable.h"


#include <iomanip>
#include <sstream>

namespace
{
const char* const hiddenLocation = "Hidden_item_location";

// With no tuning the need is 0, so any positive armour total already counts as armoured.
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
}

// The held item's action time is in milliseconds and is stored as seconds.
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
        // Scaled once, on the first update, so duration() reads the unscaled time until then.
        mDuration = scaledByStress(mDuration, survivor);
        const Environment& environment = Environment::get();
        // The event carries both ids as three-digit numbers joined by a comma.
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
    // A worker who dropped or swapped the held item meanwhile gets nothing applied and no registry
    // notice.
    if (worker->heldItem() != &mHeld)
        return;
    const std::optional<ItemRecipes::Outcome> recipe = ItemRecipes::find(mHeld, mTarget);
    // Only a pair with a recipe uses up the held item, which then goes to the hidden location, out
    // of sight.
    if (recipe)
    {
        apply(*recipe);
        worker->dropItem(&mHeld, Environment::get().hasItems() ? Environment::get().items().location(hiddenLocation)
                                                               : nullptr);
    }
    // Listeners are told also when there was no recipe, with an empty outcome.
    if (Environment::get().hasItems())
        Environment::get().items().tellCombined(mHeld, mTarget, recipe);
}

void CharacterActionCombineItems::apply(ItemRecipes::Outcome recipe)
{
    // Taken before the target is moved, so the outcomes below use the place where it lay.
    ItemLocation* targetPlace = mTarget.location();
    switch (recipe)
    {
    case ItemRecipes::Outcome::FreesMinibus:
    {
        mTarget.moveToHiddenLocation();
        // A target already at the hidden location counts as lying nowhere, and the garage's place
        // is used instead.
        Item* freed = itemFor(LevelRoles::Item::Minibus);
        // Where the stuck minibus lay, or the garage's place when it lay nowhere.
        ItemLocation* place = targetPlace != nullptr && targetPlace->name() != hiddenLocation
                                  ? targetPlace
                                  : Environment::get().items().locationFor(LevelRoles::Place::Garage);
        // With no minibus item registered nothing appears, yet the trace line is still written.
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
        // The fuel appears where the crate lay; with no such place it is not moved.
        if (opened != nullptr && targetPlace != nullptr)
            opened->setToLocation(targetPlace);
        break;
    }
    }
}

void CharacterActionCombineItems::loadBus()
{
    GameStatistics& statistics = Environment::get().statistics();
    // The held item's barricade gain is added to the running total before the stage is worked out
    // from it.
    statistics.addBusBarricade(mHeld.barricadeGain());
    const int stage = busLoadingStage(statistics.busBarricadeTotal());
    traceBus(mHeld.entityName() + " loaded, armour " + std::to_string(statistics.busBarricadeTotal()) + " of " +
             std::to_string(neededBarricade()) + ", stage " + std::to_string(stage));
}

bool CharacterActionCombineItems::busArmoured()
{
    const Environment& environment = Environment::get();
    // Strictly more than the need: a total equal to it is not yet armoured.
    return environment.hasStatistics() && environment.statistics().busBarricadeTotal() > neededBarricade();
}

bool CharacterActionCombineItems::busReady()
{
    return busArmoured() && Environment::get().statistics().busRepaired();
}

int CharacterActionCombineItems::busLoadingStage(int total)
{
    // Quarter uses integer division. For example, a need of 10 gives a quarter of 2; a total of 5
    // passes 0, 2 and 4 but not 6, so the stage is 2. A total of 0 or less stays at stage 0. A
    // need under 4 makes the quarter 0, so any positive total reaches the last stage.
    const int quarter = neededBarricade() / 4;
    int stage = 0;
    for (int i = 0; i < MediaCatalogue::busStages; ++i)
        if (i * quarter < total)
            stage = i;
    return stage;
}
