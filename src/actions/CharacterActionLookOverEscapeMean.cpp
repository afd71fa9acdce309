/*
 * Checks an escape vehicle in one update and has the survivor voice each reason it can't leave
 * yet. The static ready and missing read only game-wide state, so they work without an action.
 * missing returns refusal text keys, in the order bricks, battery, armour.
 */
#include "actions/CharacterActionLookOverEscapeMean.h"

#include "actions/CharacterActionCombineItems.h"
#include "base/Environment.h"
#include "base/Survivor.h"
#include "items/Item.h"
#include "level/GameStatistics.h"

CharacterActionLookOverEscapeMean::CharacterActionLookOverEscapeMean(Item& vehicle, bool interruptible)
    : CharacterAction(Kind::LookOverEscapeMean, interruptible), mVehicle(vehicle)
{
}

void CharacterActionLookOverEscapeMean::update(const Ogre::FrameEvent& evt, int survivor)
{
    mFinished = true;
    if (Survivor* looker = actor(survivor))
        for (const std::string& key : missing(mVehicle))
            looker->explainRefusal(key);
    mElapsed += evt.timeSinceLastFrame;
}

bool CharacterActionLookOverEscapeMean::ready(const Item& vehicle)
{
    // The minibus needs to be repaired and armoured, and the helicopter a landed value other than
    // 0. The stuck minibus is never ready, and any other vehicle always is.
    if (vehicle.plays(LevelRoles::Item::Minibus))
        return CharacterActionCombineItems::busReady();
    if (vehicle.plays(LevelRoles::Item::Helicopter))
        return Environment::get().hasStatistics() && Environment::get().statistics().helicopterLanded() != 0;
    return !vehicle.plays(LevelRoles::Item::StuckMinibus);
}

std::vector<std::string> CharacterActionLookOverEscapeMean::missing(const Item& vehicle)
{
    const Environment& environment = Environment::get();
    std::vector<std::string> keys;
    // For the helicopter, being away is the only reason it can give.
    if (vehicle.plays(LevelRoles::Item::Helicopter))
    {
        if (!ready(vehicle))
            keys.emplace_back("refusalHelicopterAway");
        return keys;
    }
    const bool stuck = vehicle.plays(LevelRoles::Item::StuckMinibus);
    // A vehicle that is neither a helicopter nor a minibus gives no keys.
    if (!stuck && !vehicle.plays(LevelRoles::Item::Minibus))
        return keys;
    // A stuck minibus gets the bricks key and then, from the statistics, the battery and armour
    // keys as well.
    if (stuck)
        keys.emplace_back("refusalBusOnBricks");
    // Without statistics only the bricks key can appear.
    if (!environment.hasStatistics())
        return keys;
    const GameStatistics& statistics = environment.statistics();
    if (!statistics.busRepaired())
        keys.emplace_back("refusalBusBattery");
    if (!CharacterActionCombineItems::busArmoured())
    {
        // Stage 0 means bare, stages 1 and 2 half armoured, and 3 or above almost.
        const int stage = CharacterActionCombineItems::busLoadingStage(statistics.busBarricadeTotal());
        keys.emplace_back(stage == 0   ? "refusalBusArmourBare"
                          : stage < 3 ? "refusalBusArmourHalf"
                                      : "refusalBusArmourAlmost");
    }
    return keys;
}
