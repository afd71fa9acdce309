/*
 * The script fixture is loaded through LoadedFixture, and the tests check the trigger and action
 * records the recogniser hands to the sink: their kinds, ids, parsed values and defaults. They
 * also check the mapping from kinds to keywords and how many log lines each script writes. Each
 * record is checked by its position, so the tests rely on records arriving in file order.
 */
#include "LevelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using LevelTest::LoadedFixture;
using LevelTest::LogCapture;
using Trigger = ScriptTriggerRecord::Kind;
using Action = ScriptActionRecord::Kind;

TEST(ScriptRecords, TriggerKeywordsAndValues)
{
    const LoadedFixture level("scripts.scene");
    const auto& triggers = level.sink.triggers;
    // Triggers arrive in file order with ids 1 to 15, and the loop relies on that by matching
    // triggers[i] to kinds[i].
    ASSERT_EQ(triggers.size(), 15u);

    const std::vector<std::pair<int, Trigger>> kinds = {
        {1, Trigger::ElapsedTime},      {2, Trigger::CharacterEntersRoom}, {3, Trigger::BarricadeTotalGain},
        {4, Trigger::BarricadeTotal},   {5, Trigger::RoomLost},            {6, Trigger::ItemLift},
        {7, Trigger::ItemUsed},         {8, Trigger::ItemCombined},        {9, Trigger::AliveCharacters},
        {10, Trigger::EveryTime},       {11, Trigger::BarricadeWithItem},  {12, Trigger::Unknown},
        {13, Trigger::Unknown},         {14, Trigger::RoomLost},           {15, Trigger::LevelSetUp},
    };
    for (std::size_t i = 0; i < kinds.size(); ++i)
    {
        EXPECT_EQ(triggers[i].id, kinds[i].first);
        EXPECT_EQ(triggers[i].kind, kinds[i].second) << triggers[i].type;
    }
    EXPECT_FLOAT_EQ(triggers[0].delay, 2.5f);
    EXPECT_FLOAT_EQ(triggers[0].time, 10.5f);
    EXPECT_EQ(triggers[1].room, 4);
    EXPECT_EQ(triggers[2].threshold, 50);
    EXPECT_EQ(triggers[3].threshold, 300);
    EXPECT_FLOAT_EQ(triggers[5].delay, 3.0f);
    EXPECT_EQ(triggers[5].item, 52);
    EXPECT_EQ(triggers[7].itemDragged, 52);
    EXPECT_EQ(triggers[7].itemDropped, 23);
    EXPECT_FLOAT_EQ(triggers[9].time, 5.0f);
    // An every-time trigger given no delay reads a delay of 0.
    EXPECT_FLOAT_EQ(triggers[9].delay, 0.0f);
    EXPECT_EQ(triggers[10].item, 7);
    // "barricade" is no keyword: tested as a whole word, not as a prefix.
    EXPECT_EQ(triggers[11].type, "barricade");
    // No userData: kind "unnamed".
    EXPECT_EQ(triggers[12].type, "unnamed");
    // Any kind may wait for the level's set-up; none does unless it says so.
    EXPECT_TRUE(triggers[14].armedAtSetUp);
    EXPECT_EQ(std::count_if(triggers.begin(), triggers.end(), [](const auto& t) { return t.armedAtSetUp; }), 1);
    EXPECT_EQ(ScriptRecords::keyword(Trigger::BarricadeTotalGain), "barricade_total_gain");
    // Unknown has no keyword and maps to the empty string.
    EXPECT_EQ(ScriptRecords::keyword(Trigger::Unknown), "");
}

TEST(ScriptRecords, ActionKeywordsValuesAndDefaults)
{
    const LoadedFixture level("scripts.scene");
    const auto& actions = level.sink.actions;
    // Only the first fifteen actions are kind-checked in the loop; actions 15 and 16 are checked
    // only for the values below.
    ASSERT_EQ(actions.size(), 17u);
    // The action at index i belongs to trigger i + 1.
    const Action kinds[] = {Action::CharacterSays,        Action::AddStress,          Action::SetStress,
                            Action::AddGlobalAttackSpeed, Action::SetGlobalAttackSpeed, Action::ExitAddAttackSpeed,
                            Action::ExitSetAttackSpeed,   Action::ExitAttacked,       Action::PlaySound,
                            Action::ExitSuspendAttack,    Action::DisplayInCartouche, Action::SetObjective,
                            Action::DisplayObjectiveMenu, Action::SetBelief,          Action::Unknown};
    for (std::size_t i = 0; i < std::size(kinds); ++i)
    {
        EXPECT_EQ(actions[i].kind, kinds[i]) << actions[i].type;
        EXPECT_EQ(actions[i].trigger, static_cast<int>(i) + 1);
    }

    EXPECT_EQ(actions[0].character, 2);
    EXPECT_EQ(actions[0].text, "Hold the door!");
    EXPECT_EQ(actions[1].character, 1);
    EXPECT_FLOAT_EQ(actions[1].value, 12.5f);
    EXPECT_FLOAT_EQ(actions[3].value, 0.25f);
    EXPECT_FLOAT_EQ(actions[4].value, 1.75f);
    // Per-exit speeds are whole numbers: 1.5 passes 1.0.
    EXPECT_EQ(actions[5].exit, "door_01_02_00");
    // Written as 1.5 and read as 1.0: the fraction is dropped.
    EXPECT_FLOAT_EQ(actions[5].value, 1.0f);
    EXPECT_EQ(actions[6].exit, "One_side_window_04_02");
    EXPECT_FLOAT_EQ(actions[6].value, 3.0f);
    // Defaults: attack true, color white, line stay, objective menu 1, belief 1.
    EXPECT_TRUE(actions[7].attack);
    // Action 15 sets attack to false, unlike the default.
    EXPECT_FALSE(actions[15].attack);
    EXPECT_EQ(actions[8].file, "sfx/siren.ogg");
    EXPECT_TRUE(actions[9].suspend);
    EXPECT_EQ(actions[10].text, "They are coming");
    EXPECT_EQ(actions[10].color, "white");
    EXPECT_EQ(actions[11].line, "stay");
    EXPECT_EQ(actions[11].text, "Find the keys");
    EXPECT_EQ(actions[12].objectiveMenu, 1);
    // Action 16 gives its own objective menu number, 3, in place of the default 1.
    EXPECT_EQ(actions[16].objectiveMenu, 3);
    EXPECT_EQ(actions[13].character, 2);
    EXPECT_EQ(actions[13].belief, 1);
    EXPECT_EQ(actions[14].type, "dance");
}

TEST(ScriptRecords, LogLines)
{
    const LogCapture log;
    const LoadedFixture level("scripts.scene");
    EXPECT_EQ(log.count("Load script script_trigger_001"), 1);
    // Counted as substrings: fifteen triggers write one matching line each.
    EXPECT_EQ(log.count("Load script script_trigger_"), 15);
    // Actions also log their [OK] line, even of an unknown type.
    EXPECT_EQ(log.count("Load script script_action_014 [OK]"), 1);
    // Seventeen actions write two lines each, a load line and its [OK] line, giving 34.
    EXPECT_EQ(log.count("Load script script_action_"), 34);
}
