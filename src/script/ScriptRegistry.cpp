/*
 * Owns every trigger and action built from a level's script records, passes game events to the
 * triggers and runs delayed firings from a list of bookings. addTrigger and addAction map records
 * to concrete kinds. raiseEvent asks each trigger with the event's name to test the parameter, and
 * a trigger that answers true is fired at once through fire, which runs every action whose trigger
 * id matches. A trigger with a delay calls schedule instead, and update later fires one due
 * booking per call with an empty parameter. Triggers and actions are linked only by id, so an
 * action whose id matches no trigger never runs.
 */
#include "script/ScriptRegistry.h"

#include "level/ScriptRecords.h"
#include "script/ScriptActionAddGlobalAttackSpeed.h"
#include "script/ScriptActionAddStress.h"
#include "script/ScriptActionCharacterSays.h"
#include "script/ScriptActionDisplayInCartouche.h"
#include "script/ScriptActionDisplayObjectiveMenu.h"
#include "script/ScriptActionExitAddAttackSpeed.h"
#include "script/ScriptActionExitSetAttackSpeed.h"
#include "script/ScriptActionExitSetAttacked.h"
#include "script/ScriptActionExitSuspendAttack.h"
#include "script/ScriptActionPlaySound.h"
#include "script/ScriptActionSetBelief.h"
#include "script/ScriptActionSetGlobalAttackSpeed.h"
#include "script/ScriptActionSetObjective.h"
#include "script/ScriptActionSetStress.h"
#include "script/ScriptTriggerAliveCharacters.h"
#include "script/ScriptTriggerBarricadeTotal.h"
#include "script/ScriptTriggerBarricadeTotalGain.h"
#include "script/ScriptTriggerBarricadeWithItem.h"
#include "script/ScriptTriggerCharacterEntersRoom.h"
#include "script/ScriptTriggerElapsedTime.h"
#include "script/ScriptTriggerEveryTime.h"
#include "script/ScriptTriggerItemCombined.h"
#include "script/ScriptTriggerItemLift.h"
#include "script/ScriptTriggerItemUsed.h"
#include "script/ScriptTriggerLevelSetUp.h"
#include "script/ScriptTriggerRoomLost.h"

#include <algorithm>
#include <tuple>

// The clock is kept as a pointer and read on every clock() call, so bookings and updates see the
// game clock's current value.
ScriptRegistry::ScriptRegistry(SoundManager* sound, const float* clock) : mSound(sound), mClock(clock)
{
}

ScriptRegistry::~ScriptRegistry() = default;

// Takes ownership. The returned reference stays valid after later registrations because the vector
// holds pointers, not the triggers themselves.
ScriptTrigger& ScriptRegistry::registerTrigger(std::unique_ptr<ScriptTrigger> trigger)
{
    mTriggers.push_back(std::move(trigger));
    return *mTriggers.back();
}

ScriptAction& ScriptRegistry::registerAction(std::unique_ptr<ScriptAction> action)
{
    mActions.push_back(std::move(action));
    return *mActions.back();
}

// Builds the concrete trigger for the record's kind and passes the registry so that delayed
// triggers can book themselves. Each kind takes only the record fields it needs.
void ScriptRegistry::addTrigger(const ScriptTriggerRecord& record)
{
    using Kind = ScriptTriggerRecord::Kind;
    const int id = record.id;
    const float delay = record.delay;
    std::unique_ptr<ScriptTrigger> trigger;
    switch (record.kind)
    {
    case Kind::ElapsedTime:
        trigger = std::make_unique<ScriptTriggerElapsedTime>(*this, id, delay, record.time);
        break;
    case Kind::CharacterEntersRoom:
        trigger = std::make_unique<ScriptTriggerCharacterEntersRoom>(*this, id, delay, record.room);
        break;
    case Kind::BarricadeTotalGain:
        trigger = std::make_unique<ScriptTriggerBarricadeTotalGain>(*this, id, delay, record.threshold);
        break;
    case Kind::BarricadeTotal:
        trigger = std::make_unique<ScriptTriggerBarricadeTotal>(*this, id, delay, record.threshold);
        break;
    case Kind::RoomLost:
        trigger = std::make_unique<ScriptTriggerRoomLost>(*this, id, delay, record.room);
        break;
    case Kind::ItemLift:
        trigger = std::make_unique<ScriptTriggerItemLift>(*this, id, delay, record.item);
        break;
    case Kind::ItemUsed:
        trigger = std::make_unique<ScriptTriggerItemUsed>(*this, id, delay, record.item);
        break;
    case Kind::ItemCombined:
        trigger = std::make_unique<ScriptTriggerItemCombined>(*this, id, delay, record.itemDragged, record.itemDropped);
        break;
    case Kind::AliveCharacters:
        trigger = std::make_unique<ScriptTriggerAliveCharacters>(*this, id, delay, record.threshold);
        break;
    case Kind::EveryTime:
        trigger = std::make_unique<ScriptTriggerEveryTime>(*this, id, delay, record.time);
        break;
    case Kind::BarricadeWithItem:
        trigger = std::make_unique<ScriptTriggerBarricadeWithItem>(*this, id, delay, record.item);
        break;
    case Kind::LevelSetUp:
        trigger = std::make_unique<ScriptTriggerLevelSetUp>(*this, id, delay);
        break;
    // Nothing is built or registered, and no error is reported.
    case Kind::Unknown:
        return;
    }
    // Triggers flagged armed at set-up start unarmed and hear no event until levelSetUp arms them;
    // all others are armed from the start.
    trigger->setArmed(!record.armedAtSetUp);
    registerTrigger(std::move(trigger));
}

// Actions keep only the id of their trigger. Any number of actions may share an id, and they run
// in the order they were added.
void ScriptRegistry::addAction(const ScriptActionRecord& record)
{
    using Kind = ScriptActionRecord::Kind;
    const int trigger = record.trigger;
    std::unique_ptr<ScriptAction> action;
    switch (record.kind)
    {
    case Kind::CharacterSays:
        action = std::make_unique<ScriptActionCharacterSays>(trigger, record.character, record.text);
        break;
    case Kind::AddStress:
        action = std::make_unique<ScriptActionAddStress>(trigger, record.character, record.value);
        break;
    case Kind::SetStress:
        action = std::make_unique<ScriptActionSetStress>(trigger, record.character, record.value);
        break;
    case Kind::AddGlobalAttackSpeed:
        action = std::make_unique<ScriptActionAddGlobalAttackSpeed>(trigger, record.value);
        break;
    case Kind::SetGlobalAttackSpeed:
        action = std::make_unique<ScriptActionSetGlobalAttackSpeed>(trigger, record.value);
        break;
    case Kind::ExitAddAttackSpeed:
        action = std::make_unique<ScriptActionExitAddAttackSpeed>(trigger, record.exit, record.value);
        break;
    case Kind::ExitSetAttackSpeed:
        action = std::make_unique<ScriptActionExitSetAttackSpeed>(trigger, record.exit, record.value);
        break;
    case Kind::ExitAttacked:
        action = std::make_unique<ScriptActionExitSetAttacked>(trigger, record.exit, record.attack);
        break;
    case Kind::PlaySound:
        // The only action built with a reference to the registry itself.
        action = std::make_unique<ScriptActionPlaySound>(*this, trigger, record.file);
        break;
    case Kind::ExitSuspendAttack:
        action = std::make_unique<ScriptActionExitSuspendAttack>(trigger, record.exit, record.suspend);
        break;
    case Kind::DisplayInCartouche:
        action = std::make_unique<ScriptActionDisplayInCartouche>(trigger, record.text, record.color);
        break;
    case Kind::SetObjective:
        action = std::make_unique<ScriptActionSetObjective>(trigger, record.line, record.text);
        break;
    case Kind::DisplayObjectiveMenu:
        action = std::make_unique<ScriptActionDisplayObjectiveMenu>(trigger, record.objectiveMenu);
        break;
    case Kind::SetBelief:
        action = std::make_unique<ScriptActionSetBelief>(trigger, record.character, record.belief);
        break;
    case Kind::Unknown:
        return;
    }
    registerAction(std::move(action));
}

// A trigger whose test books a delayed firing returns false here and is fired later by update.
void ScriptRegistry::raiseEvent(const std::string& name, const std::string& text, int survivor)
{
    // By index: the actions of a firing may raise events of their own, and so walk the list again.
    for (std::size_t i = 0; i < mTriggers.size(); ++i)
    {
        ScriptTrigger& trigger = *mTriggers[i];
        // The name is compared first, so test, which may record the survivor or book a firing,
        // runs only on triggers listening to this event.
        if (trigger.eventName() == name && trigger.test(text, survivor))
            fire(trigger, text);
    }
}

void ScriptRegistry::schedule(ScriptTrigger& trigger, float due)
{
    // A linear search by address: each trigger has at most one booking, whatever its due time.
    const bool booked = std::any_of(mBookings.begin(), mBookings.end(),
                                    [&](const Booking& booking) { return booking.trigger == &trigger; });
    if (!booked)
        mBookings.push_back({&trigger, due, orderOf(trigger)});
}

// Example: bookings A (due 5, order 3), B (due 5, order 1) and C (due 7), with the clock at 6. B
// fires now, A at the next call, and C once the clock reaches 7.
void ScriptRegistry::update()
{
    const float now = clock();
    auto next = mBookings.end();
    for (auto booking = mBookings.begin(); booking != mBookings.end(); ++booking)
        if (booking->due <= now &&
            (next == mBookings.end() || std::tie(booking->due, booking->order) < std::tie(next->due, next->order)))
            next = booking;
    if (next == mBookings.end())
        return;
    // Taken before the erase, which invalidates next.
    ScriptTrigger& trigger = *next->trigger;
    // Gone before the actions run: they may book firings of their own.
    mBookings.erase(next);
    // An empty parameter marks the firing as delayed; the every-time trigger relies on this to
    // fall back on the parameter it saved.
    fire(trigger, "");
}

// Arms every trigger, including those already armed, before raising the event, so that triggers
// held back until set-up can hear it.
void ScriptRegistry::levelSetUp()
{
    for (const std::unique_ptr<ScriptTrigger>& trigger : mTriggers)
        trigger->setArmed(true);
    // Survivor -1: the set-up event concerns no survivor.
    raiseEvent("LevelSetUp", "", -1);
}

// onFired runs before any action, so a one-shot trigger is already disabled if an action raises
// the same event again.
void ScriptRegistry::fire(ScriptTrigger& trigger, const std::string& parameter)
{
    const int id = trigger.id();
    trigger.onFired(parameter);
    // Indexing keeps the loop valid if the action list grows while an action runs; actions run in
    // registration order.
    for (std::size_t i = 0; i < mActions.size(); ++i)
        if (mActions[i]->triggerId() == id)
            mActions[i]->execute(trigger);
}

// A trigger not in the list yields the list's size, so among firings due together it sorts after
// every registered trigger.
std::size_t ScriptRegistry::orderOf(const ScriptTrigger& trigger) const
{
    const auto found = std::find_if(mTriggers.begin(), mTriggers.end(),
                                    [&](const auto& made) { return made.get() == &trigger; });
    return static_cast<std::size_t>(found - mTriggers.begin());
}
