/*
 * Checks ScriptRegistry through ScriptStage's recording actions. The areas covered are matching
 * events to triggers by kind and value, running every action of a trigger's id in registration
 * order, delayed firings booked once and run by update() one per call, and events raised from
 * inside actions. Also covered are building triggers and actions from level records of each kind,
 * and triggers that wait for the level set-up. Tests drive time by setting the shared clock
 * directly or through frame(), which calls update() before raising the clock events.
 */
#include "script/ScriptStage.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace scripttest;

namespace
{
// Adds nothing; each test uses ScriptStage's helpers and its shared clock.
class ScriptRegistryTest : public ScriptStage
{
};
}

TEST_F(ScriptRegistryTest, EveryTriggerOfAnIdRunsTheActionsOfThatIdInTheOrderTheyWereMade)
{
    trigger(Kind::RoomLost, 7, 1.0f);
    // Two triggers share id 7, and a third, id 8, has no action.
    trigger(Kind::ItemUsed, 7, 23.0f);
    trigger(Kind::RoomLost, 8, 1.0f);
    record(7);
    // Id 9 has no trigger, so this action never runs.
    record(9);
    // Rewrites the firing it has just recorded to -7, so the two actions of id 7 can be told
    // apart.
    record(7, [this] { firings.back().triggerId = -7; });

    // Only the ItemUsed trigger matches item 23, and it runs both actions of id 7, passing along
    // survivor 2.
    scripts.raiseEvent("ItemUsed", "23", 2);
    ASSERT_EQ(firings.size(), 2u);
    EXPECT_EQ(firings[0], (Firing{7, "ItemUsed", 2, 0.0f}));
    EXPECT_EQ(firings[1].triggerId, -7) << "the second action of id 7 runs second";
    firings.clear();

    scripts.raiseEvent("RoomLost", "1", -1);
    EXPECT_EQ(firedIds(), (std::vector<int>{7, -7})) << "trigger 8 has no action";
}

TEST_F(ScriptRegistryTest, AnActionMadeBeforeItsTriggerRuns)
{
    // The action exists before its trigger and is still run when the trigger fires.
    record(3);
    trigger(Kind::RoomLost, 3, 2.0f);
    scripts.raiseEvent("RoomLost", "2", -1);
    EXPECT_EQ(firedIds(), std::vector<int>{3});
}

TEST_F(ScriptRegistryTest, ADelayedFiringIsBookedOnceAndRunsOnceWhenDue)
{
    // RoomLost for room 4, with a 3 s delay.
    const ScriptTrigger& lost = trigger(Kind::RoomLost, 1, 4.0f, 3.0f);
    record(1);
    scripts.raiseEvent("RoomLost", "4", -1);
    clock = 1.0f;
    // A second event at clock 1 while a firing is booked books nothing more.
    scripts.raiseEvent("RoomLost", "4", -1);
    EXPECT_EQ(scripts.bookedFirings(), 1u);
    EXPECT_TRUE(lost.isScheduled());

    // At 2.9 nothing is due; at exactly 3.0 the booked firing runs. The events at 3.0, 3.1 and 10
    // then find the trigger disabled.
    for (const float at : {2.9f, 3.0f, 3.1f, 10.0f})
    {
        clock = at;
        scripts.update();
        scripts.raiseEvent("RoomLost", "4", -1);
    }
    // The firing is due three seconds after the first event, not after the second one at clock 1,
    // which would give 4.0.
    EXPECT_EQ(firingClocks(), std::vector<float>{3.0f}) << "due three seconds after the first event";
    EXPECT_FALSE(lost.isEnabled());
    EXPECT_EQ(scripts.bookedFirings(), 0u);
}

TEST_F(ScriptRegistryTest, AnItemLiftTriggerWithADelayRunsItsActionsOnceWhenTheDelayHasPassed)
{
    // ItemLift for item 52, due 3 s after the item is lifted.
    trigger(Kind::ItemLift, 1, 52.0f, 3.0f);
    record(1);
    scripts.raiseEvent("ItemLift", "52", 2);
    EXPECT_TRUE(firings.empty()) << "not when the item is lifted";
    // Eight half-second frames: the clock reaches 3.0 at the sixth frame, where update() runs the
    // firing, and the last two frames show it does not run again.
    for (int i = 0; i < 8; ++i)
        frame(0.5f);
    // The firing keeps survivor 2 from the original event and records the clock at which it ran.
    EXPECT_EQ(firings, (std::vector<Firing>{{1, "ItemLift", 2, 3.0f}}));
}

// Three firings fall due by the same frame: the earliest due runs first, and of two due at
// the same moment the trigger made first; one a frame.
TEST_F(ScriptRegistryTest, FiringsDueTogetherRunOneAFrameEarliestDueFirstThenFirstMade)
{
    // Trigger 10 listens for room 0 with a 2 s delay; 11 and 12 listen for rooms 1 and 2 with 1 s
    // delays.
    trigger(Kind::RoomLost, 10, 0.0f, 2.0f);
    trigger(Kind::RoomLost, 11, 1.0f, 1.0f);
    trigger(Kind::RoomLost, 12, 2.0f, 1.0f);
    for (const int id : {10, 11, 12})
        record(id);
    // At clock 0, trigger 10 is booked for 2.0; at 0.5, trigger 12 and then 11 are both booked for
    // 1.5.
    scripts.raiseEvent("RoomLost", "0", -1);
    clock = 0.5f;
    scripts.raiseEvent("RoomLost", "2", -1);
    scripts.raiseEvent("RoomLost", "1", -1);
    ASSERT_EQ(scripts.bookedFirings(), 3u);

    // By clock 3 all three are due, but each update runs only one.
    clock = 3.0f;
    std::vector<std::vector<int>> perFrame;
    for (int i = 0; i < 4; ++i)
    {
        firings.clear();
        scripts.update();
        perFrame.push_back(firedIds());
    }
    // Trigger 11 beats 12, though booked after it, because the due times tie and 11 was made
    // first. Trigger 10 comes last as the latest due, and the fourth update finds nothing.
    EXPECT_EQ(perFrame, (std::vector<std::vector<int>>{{11}, {12}, {10}, {}}));
}

// The actions of trigger 1 raise RoomLost 2 while the triggers of RoomLost 1 are walked: its
// triggers fire there and then, before and after the one walking, and a delayed one is
// booked; the walk goes on to trigger 3. That firing's action books another while update
// runs it.
TEST_F(ScriptRegistryTest, AnActionThatRaisesAnEventWhileTriggersFireHasItHandledThereAndThen)
{
    trigger(Kind::RoomLost, 2, 2.0f);
    trigger(Kind::RoomLost, 1, 1.0f);
    trigger(Kind::RoomLost, 3, 1.0f);
    trigger(Kind::RoomLost, 4, 2.0f);
    trigger(Kind::RoomLost, 5, 2.0f, 1.0f);
    trigger(Kind::ItemUsed, 6, 9.0f, 1.0f);
    // Trigger 1's action raises RoomLost 2 while RoomLost 1 is still being handled.
    record(1, [this] { scripts.raiseEvent("RoomLost", "2", -1); });
    for (const int id : {2, 3, 4, 6})
        record(id);
    record(5, [this] { scripts.raiseEvent("ItemUsed", "9", 1); });

    // Triggers 2 and 4 fire inside trigger 1's action; trigger 5, which has a delay, is booked for
    // clock 1.0; trigger 3 follows once the walk resumes.
    scripts.raiseEvent("RoomLost", "1", -1);
    EXPECT_EQ(firedIds(), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(scripts.bookedFirings(), 1u);

    firings.clear();
    // Clock 1.0: update runs trigger 5, whose action raises ItemUsed 9 for survivor 1 and so books
    // trigger 6 for clock 2.0.
    frame(1.0f);
    EXPECT_EQ(firedIds(), std::vector<int>{5});
    EXPECT_EQ(scripts.bookedFirings(), 1u) << "trigger 6, booked by the firing of trigger 5";

    firings.clear();
    frame(1.0f);
    // Trigger 6 runs at clock 2.0 with the survivor from the event its booking came from.
    EXPECT_EQ(firings, (std::vector<Firing>{{6, "ItemUsed", 1, 2.0f}}));
}

TEST_F(ScriptRegistryTest, RecordsOfEachKindBuildTheirTriggerAndAction)
{
    // Trigger ids equal the kind numbers, and the event names come back in the order the records
    // were added.
    for (int kind = 0; kind < static_cast<int>(Kind::Unknown); ++kind)
        trigger(static_cast<Kind>(kind), kind, 1.0f);
    trigger(Kind::Unknown, 99, 1.0f);
    std::vector<std::string> events;
    for (const auto& made : scripts.triggers())
        events.push_back(made->eventName());
    EXPECT_EQ(events, (std::vector<std::string>{"ElapsedTime", "CharacterEntersRoom", "BarricadeTotalGain",
                                                "BarricadeTotal", "RoomLost", "ItemLift", "ItemUsed", "ItemCombined",
                                                "AliveCharacters", "EveryTime", "BarricadeWithItem", "LevelSetUp"}));

    using Action = ScriptActionRecord::Kind;
    // Each action record sets only its kind and a trigger id; the names show which action class
    // each kind builds, in creation order.
    for (int kind = 0; kind <= static_cast<int>(Action::Unknown); ++kind)
    {
        ScriptActionRecord record;
        record.kind = static_cast<Action>(kind);
        record.trigger = kind;
        scripts.addAction(record);
    }
    std::vector<std::string> names;
    for (const auto& made : scripts.actions())
        names.push_back(made->name());
    EXPECT_EQ(names, (std::vector<std::string>{"CharacterSays", "AddStress", "SetStress", "AddGlobalAttackSpeed",
                                               "SetGlobalAttackSpeed", "ExitAddAttackSpeed", "ExitSetAttackSpeed",
                                               "ExitSetAttacked", "PlaySound", "ExitSuspendAttack",
                                               "DisplayInCartouche", "SetObjective", "DisplayObjectiveMenu",
                                               "SetBelief"}));
}

// A trigger armed at the set-up hears nothing until then, whatever its kind, and is not spent
// meanwhile. The set-up arms them all before it raises "LevelSetUp", once a call.
TEST_F(ScriptRegistryTest, TriggersArmedAtTheSetUpHearNothingBeforeIt)
{
    for (const auto& [kind, id, value] : {std::tuple{Kind::ElapsedTime, 1, 1.0f}, std::tuple{Kind::RoomLost, 2, 3.0f},
                                          std::tuple{Kind::LevelSetUp, 3, 0.0f}})
    {
        // The same records as usual, except that each waits for the set-up before it listens.
        ScriptTriggerRecord waiting = triggerRecord(kind, id, value);
        waiting.armedAtSetUp = true;
        scripts.addTrigger(waiting);
    }
    // An ordinary trigger alongside them, as a control.
    trigger(Kind::ElapsedTime, 4, 1.0f);
    for (const int id : {1, 2, 3, 4})
        record(id);

    // Before the set-up only trigger 4 fires, even though triggers 1 and 2 match these events.
    scripts.raiseEvent("ElapsedTime", "1.25", -1);
    scripts.raiseEvent("RoomLost", "3", -1);
    EXPECT_EQ(firedIds(), std::vector<int>{4});
    EXPECT_TRUE(scripts.triggers()[0]->isEnabled());
    // The first armed-at-set-up trigger has not been used up: it is still enabled, just not armed.
    EXPECT_FALSE(scripts.triggers()[0]->isArmed());

    firings.clear();
    // Arms the waiting triggers and raises LevelSetUp, which fires trigger 3.
    scripts.levelSetUp();
    EXPECT_EQ(firedIds(), std::vector<int>{3});
    scripts.levelSetUp();
    // The firings were not cleared, so an unchanged list shows the second call fired nothing new.
    EXPECT_EQ(firedIds(), std::vector<int>{3}) << "a set-up trigger fires once";

    firings.clear();
    scripts.raiseEvent("ElapsedTime", "1.5", -1);
    scripts.raiseEvent("RoomLost", "3", -1);
    // Now armed, triggers 1 and 2 hear their events; trigger 4 does not fire again.
    EXPECT_EQ(firedIds(), (std::vector<int>{1, 2}));
}
