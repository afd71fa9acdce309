/*
 * Tests script triggers of each kind as they run in a registry. The table-driven test builds a
 * fresh registry and clock for every case, adds one trigger that names action 1, and registers a
 * recording action under that id. It then raises one event and checks three things: whether the
 * action ran, which survivor it was told of, and whether the trigger stays enabled. The other
 * tests use the stage's shared clock and helpers to step frames and check when elapsed-time and
 * every-time triggers fire, with and without a delay. They also check the parameter text a trigger
 * reports and what a delayed trigger prints.
 */
#include "script/ScriptStage.h"

#include "script/ScriptTriggerItemCombined.h"

#include <gtest/gtest.h>

using namespace scripttest;

namespace
{
class ScriptTriggerTest : public ScriptStage
{
};

// One row of the table: the trigger as the level would write it, the single event raised at it,
// and the expected outcome.
struct Case
{
    ScriptTriggerRecord::Kind kind;
    float value;
    // Passed as the fifth argument of triggerRecord. Only the ItemCombined rows set it, to 23
    // beside a value of 52, and only the parameter "052,023" fires them.
    int dropped;
    std::string event;
    std::string parameter;
    // Survivor number handed to raiseEvent; -1 in rows whose event has no survivor.
    int survivor;
    // -2: does not fire; else the survivor the trigger tells of.
    int fires;
};

// Marks a row where the action must not run and the trigger must stay enabled. It is -2 because -1
// is already a legal expected survivor.
constexpr int stays = -2;
}

TEST_F(ScriptTriggerTest, EachKindFiresOnItsEventWhenItsConditionHolds)
{
    using K = ScriptTriggerRecord::Kind;
    // Worked edges: ElapsedTime 10 ignores "10" and fires on "10.0001", so it needs strictly more.
    // EveryTime 5 fires on "5" itself. BarricadeTotal 300 fires on "450". AliveCharacters 2 fires
    // on "2" but not "3". A trigger ignores an event of another name even when the number matches.
    const std::vector<Case> cases = {
        {K::ElapsedTime, 10.0f, 0, "ElapsedTime", "10", -1, stays},
        {K::ElapsedTime, 10.0f, 0, "ElapsedTime", "10.0001", -1, -1},
        {K::ElapsedTime, 10.0f, 0, "EveryTime", "11", -1, stays},
        {K::EveryTime, 5.0f, 0, "EveryTime", "4.99", -1, stays},
        {K::EveryTime, 5.0f, 0, "EveryTime", "5", -1, -1},
        {K::CharacterEntersRoom, 4.0f, 0, "CharacterEntersRoom", "4", 2, 2},
        {K::CharacterEntersRoom, 4.0f, 0, "CharacterEntersRoom", "5", 2, stays},
        {K::BarricadeTotalGain, 300.0f, 0, "BarricadeTotalGain", "299", -1, stays},
        {K::BarricadeTotalGain, 300.0f, 0, "BarricadeTotalGain", "300", -1, -1},
        {K::BarricadeTotalGain, 300.0f, 0, "BarricadeTotal", "300", -1, stays},
        {K::BarricadeTotal, 300.0f, 0, "BarricadeTotal", "299", -1, stays},
        {K::BarricadeTotal, 300.0f, 0, "BarricadeTotal", "450", -1, -1},
        {K::RoomLost, 4.0f, 0, "RoomLost", "4", -1, -1},
        {K::RoomLost, 4.0f, 0, "RoomLost", "3", -1, stays},
        {K::RoomLost, 4.0f, 0, "RoomWon", "4", -1, stays},
        {K::ItemLift, 52.0f, 0, "ItemLift", "52", 1, 1},
        {K::ItemLift, 52.0f, 0, "ItemLift", "53", 1, stays},
        {K::ItemLift, 52.0f, 0, "ItemUsed", "52", 1, stays},
        {K::ItemUsed, 23.0f, 0, "ItemUsed", "23", 3, 3},
        {K::ItemUsed, 23.0f, 0, "ItemUsed", "230", 3, stays},
        {K::ItemCombined, 52.0f, 23, "ItemCombined", "052,023", 0, 0},
        {K::ItemCombined, 52.0f, 23, "ItemCombined", "023,052", 0, stays},
        {K::ItemCombined, 52.0f, 23, "ItemCombined", "052,02", 0, stays},
        {K::ItemCombined, 52.0f, 23, "ItemCombined", "052", 0, stays},
        {K::ItemCombined, 52.0f, 23, "ItemCombined", "05", 0, stays},
        {K::ItemCombined, 52.0f, 23, "ItemCombined", "", 0, stays},
        {K::AliveCharacters, 2.0f, 0, "AliveCharacters", "3", -1, stays},
        {K::AliveCharacters, 2.0f, 0, "AliveCharacters", "2", -1, -1},
        {K::AliveCharacters, 0.0f, 0, "AliveCharacters", "1", -1, stays},
        {K::AliveCharacters, 0.0f, 0, "AliveCharacters", "0", -1, -1},
        {K::BarricadeWithItem, 212.0f, 0, "BarricadeWithItem", "212", -1, -1},
        {K::BarricadeWithItem, 212.0f, 0, "BarricadeWithItem", "21", -1, stays},
        {K::LevelSetUp, 0.0f, 0, "LevelSetUp", "", -1, -1},
        {K::LevelSetUp, 0.0f, 0, "ElapsedTime", "1.5", -1, stays},
    };
    for (const Case& c : cases)
    {
        // Labels any failure with the row's keyword, value and event, so one bad row among the
        // many can be told apart.
        SCOPED_TRACE(ScriptRecords::keyword(c.kind) + " " + std::to_string(c.value) + " on " + c.event + " \"" +
                     c.parameter + "\"");
        // A fresh clock and registry per row keep a firing or a disabled trigger from carrying
        // over into the next case.
        float caseClock = 0.0f;
        ScriptRegistry registry(nullptr, &caseClock);
        std::vector<Firing> caseFirings;
        registry.addTrigger(triggerRecord(c.kind, 1, c.value, 0.0f, c.dropped));
        // The recording action's id 1 matches the action id given to triggerRecord; it appends
        // each run to caseFirings.
        registry.registerAction(std::make_unique<RecordingAction>(1, caseFirings, caseClock, nullptr));
        ASSERT_EQ(registry.triggers().size(), 1u);
        // A newly added trigger starts enabled, so a stays row proves raising the event left it
        // untouched.
        EXPECT_EQ(registry.triggers().front()->isEnabled(), true);

        registry.raiseEvent(c.event, c.parameter, c.survivor);
        if (c.fires == stays)
        {
            EXPECT_TRUE(caseFirings.empty());
            EXPECT_TRUE(registry.triggers().front()->isEnabled());
            continue;
        }
        ASSERT_EQ(caseFirings.size(), 1u);
        EXPECT_EQ(caseFirings[0].event, c.event);
        EXPECT_EQ(caseFirings[0].survivor, c.fires);
        // Once fired, only an EveryTime trigger remains enabled; every other kind here goes off
        // once and is disabled.
        EXPECT_EQ(registry.triggers().front()->isEnabled(), c.kind == K::EveryTime);
    }
}

TEST_F(ScriptTriggerTest, AnElapsedTimeTriggerFiresOnceInTheFirstFramePastItsTime)
{
    trigger(Kind::ElapsedTime, 1, 10.0f);
    record(1);
    // The clock is set before each event. 9.5 and 10 are not past 10, 10.01 fires, and 10.5 and 60
    // find the trigger already disabled.
    for (const char* clockText : {"9.5", "10", "10.01", "10.5", "60"})
    {
        clock = std::stof(clockText);
        scripts.raiseEvent("ElapsedTime", clockText, -1);
    }
    EXPECT_EQ(firingClocks(), std::vector<float>{10.01f});
}

// Frames of 0.75 s: the interval counts from the clock of the frame that fired.
TEST_F(ScriptTriggerTest, AnEveryTimeTriggerFiresEveryIntervalFromTheFrameThatLastFiredIt)
{
    trigger(Kind::EveryTime, 1, 5.0f);
    record(1);
    // Seven frames reach 5.25, the first clock at or past 5. Each later firing needs 5 more
    // seconds from that clock: 10.5, 15.75, 21.0. The loop stops at 21.75 + 0.75 = 22.5, before
    // any firing at 26.25.
    while (clock < 22.0f)
        frame(0.75f);
    EXPECT_EQ(firingClocks(), (std::vector<float>{5.25f, 10.5f, 15.75f, 21.0f}));
}

// Its condition holds at 5, 10, 15: each firing comes two seconds later.
TEST_F(ScriptTriggerTest, AnEveryTimeTriggerWithADelayFiresThatMuchAfterEachTimeItsConditionHolds)
{
    // The fourth argument is the delay in seconds.
    trigger(Kind::EveryTime, 1, 5.0f, 2.0f);
    record(1);
    // Half-second frames land exactly on 5, 10 and 15. The next interval counts from when the
    // condition held, not from the delayed firing, and the loop ends at 18, before a firing at 22.
    while (clock < 18.0f)
        frame(0.5f);
    EXPECT_EQ(firingClocks(), (std::vector<float>{7.0f, 12.0f, 17.0f}));
}

TEST_F(ScriptTriggerTest, ItsParameterIsWhatTheLevelWrote)
{
    // The value is printed without trailing zeros: 12.5, 60, 4.
    EXPECT_EQ(trigger(Kind::ElapsedTime, 1, 12.5f).parameterText(), "12.5");
    EXPECT_EQ(trigger(Kind::EveryTime, 2, 60.0f).parameterText(), "60");
    EXPECT_EQ(trigger(Kind::RoomLost, 3, 4.0f).parameterText(), "4");
    // The cast relies on an ItemCombined record producing a ScriptTriggerItemCombined.
    // parameterText(true) gives the dropped number, 23, and false gives the value, 52.
    const auto& combined = static_cast<const ScriptTriggerItemCombined&>(trigger(Kind::ItemCombined, 4, 52.0f, 0.0f, 23));
    EXPECT_EQ(combined.parameterText(true), "23");
    EXPECT_EQ(combined.parameterText(false), "52");
}

TEST_F(ScriptTriggerTest, AnElapsedTimeTriggerWithADelaySaysSo)
{
    // A trigger without a delay prints nothing. One with a delay prints the message followed
    // directly by its action id, 2, with no space.
    testing::internal::CaptureStdout();
    trigger(Kind::ElapsedTime, 1, 10.0f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    trigger(Kind::ElapsedTime, 2, 10.0f, 3.0f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Trigger with delayed action2\n");
}
