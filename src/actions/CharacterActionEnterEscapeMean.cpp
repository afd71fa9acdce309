/*
 * Boards a survivor into an escape vehicle on the first update. After that the action keeps
 * running and never finishes by itself, so the survivor stays aboard until the order is undone.
 * Boarding and undo both write to GameStatistics and to the map's escape corner, and for survivor
 * 0 boarding also shows the objective card. Undo reverses boarding only when boarding took place.
 * Helicopter seats are counted over the survivors whose isBoarding reports this vehicle.
 */
#include "actions/CharacterActionEnterEscapeMean.h"

#include "app/Trace.h"
#include "base/Environment.h"
#include "base/MapDisplay.h"
#include "base/ObjectiveDisplay.h"
#include "base/Survivor.h"
#include "items/Item.h"
#include "level/GameStatistics.h"

namespace
{
// Survivors 0 to 3 are the ones counted for seats.
constexpr int survivorCount = 4;
// The card that tells the player to leave once survivor 0 is aboard.
constexpr int leaveObjective = 8;

GameStatistics::Vehicle vehicleMark(const Item& vehicle)
{
    // Any vehicle other than the minibus, the helicopter included, is recorded as Other.
    return vehicle.plays(LevelRoles::Item::Minibus) ? GameStatistics::Vehicle::Minibus : GameStatistics::Vehicle::Other;
}

std::string vehicleName(const Item& vehicle)
{
    return vehicle.plays(LevelRoles::Item::Helicopter) ? "the helicopter" : "the bus";
}
}

CharacterActionEnterEscapeMean::CharacterActionEnterEscapeMean(int survivor, Item& escapeItem, bool interruptible)
    : CharacterAction(Kind::EnterEscapeMean, interruptible), mSurvivor(survivor), mVehicle(escapeItem)
{
}

void CharacterActionEnterEscapeMean::update(const Ogre::FrameEvent& evt, int survivor)
{
    Survivor* passenger = actor(survivor);
    if (passenger == nullptr)
    {
        mFinished = true;
        return;
    }
    if (starting())
    {
        mSurvivor = survivor;
        // Refused only when the count exceeds helicopterSeats: with 2 seats a count of 2 still
        // boards, and a count of 3 refuses.
        if (mVehicle.plays(LevelRoles::Item::Helicopter) && aboard() > helicopterSeats)
        {
            mFinished = true;
            passenger->explainRefusal("refusalHelicopterFull");
            return;
        }
        board(*passenger, survivor);
    }
    mElapsed += evt.timeSinceLastFrame;
}

int CharacterActionEnterEscapeMean::aboard() const
{
    int count = 0;
    // Survivors with no actor are skipped.
    for (int i = 0; i < survivorCount; ++i)
        if (const Survivor* other = actor(i); other != nullptr && other->isBoarding(&mVehicle))
            ++count;
    return count;
}

void CharacterActionEnterEscapeMean::board(Survivor& passenger, int survivor)
{
    const Environment& environment = Environment::get();
    if (environment.hasStatistics())
    {
        environment.statistics().markVehicleBoarded(vehicleMark(mVehicle), true);
        environment.statistics().markSurvivorEscaped(survivor, true);
    }
    passenger.setVisible(false);
    passenger.setSelected(false);
    mBoarded = true;
    trace("Survivor " + std::to_string(survivor) + " boards " + vehicleName(mVehicle));
    // Only survivor 0 shows the escape corner and the card telling the player to leave.
    if (survivor == 0 && environment.hasMap())
        environment.map().showEscapeCorner(true);
    if (survivor == 0 && environment.hasObjectives())
        environment.objectives().show(leaveObjective);
}

void CharacterActionEnterEscapeMean::undo()
{
    // Undo before boarding, as after a helicopter refusal, changes nothing.
    if (!mBoarded)
        return;
    mBoarded = false;
    trace("Survivor " + std::to_string(mSurvivor) + " gets off " + vehicleName(mVehicle));
    const Environment& environment = Environment::get();
    if (environment.hasStatistics())
    {
        // The vehicle is marked as no longer boarded only when no one is left counted aboard.
        if (aboard() == 0)
            environment.statistics().markVehicleBoarded(vehicleMark(mVehicle), false);
        environment.statistics().markSurvivorEscaped(mSurvivor, false);
    }
    if (mSurvivor == 0 && environment.hasMap())
        environment.map().showEscapeCorner(false);
    // The survivor is shown again, but the selection cleared on boarding is not restored and the
    // leave card stays.
    if (Survivor* passenger = actor(mSurvivor))
        passenger->setVisible(true);
}
