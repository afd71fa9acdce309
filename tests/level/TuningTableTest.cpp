/*
 * Tests the tuning table. Each key is write-once within the integer, real and flag tables
 * separately, absent keys read as zero or false, and the constructor seeds the bus barricade key.
 * balanceKeys lists the 95 keys of a balance entity in a fixed order. setAll fills a table from
 * the one record a loaded scene produces, and typed getters such as actionTime, exitBase or speak
 * then read the stored keys.
 */
#include "level/TuningTable.h"

#include "LevelTestSupport.h"

#include <gtest/gtest.h>

#include <set>

TEST(TuningTable, FirstValueWinsAndAbsentKeysReadZero)
{
    TuningTable tuning;
    tuning.setInteger("test_first_wins", 3);
    tuning.setInteger("test_first_wins", 4);
    // The second set is ignored: the first value stays.
    EXPECT_EQ(tuning.integer("test_first_wins"), 3);

    // The same key name in the real and flag tables is separate from the integer entry, so these
    // first sets take effect; the later false is ignored.
    tuning.setReal("test_first_wins", 1.5f);
    tuning.setFlag("test_first_wins", true);
    tuning.setFlag("test_first_wins", false);
    EXPECT_FLOAT_EQ(tuning.real("test_first_wins"), 1.5f);
    EXPECT_TRUE(tuning.flag("test_first_wins"));

    EXPECT_EQ(tuning.integer("test_never_set"), 0);
    EXPECT_FLOAT_EQ(tuning.real("test_never_set"), 0.0f);
    EXPECT_FALSE(tuning.flag("test_never_set"));
}

TEST(TuningTable, ConstructorSeedsTheBusBarricadeOnce)
{
    TuningTable tuning;
    // The constructor stores 200000 before any set, so the later set of 5 is ignored.
    EXPECT_EQ(tuning.integer("bus_needed_barricade"), 200000);
    tuning.setInteger("bus_needed_barricade", 5);
    EXPECT_EQ(tuning.integer("bus_needed_barricade"), 200000) << "the seed is the first value";
    EXPECT_EQ(TuningTable().integer("test_first_wins"), 0) << "tables do not share their values";
}

TEST(TuningTable, BalanceKeysInReadingOrder)
{
    const auto keys = TuningTable::balanceKeys();
    // 95 keys, all distinct. 64 of them form belief/speak pairs: 4 × 4 × 2 index combinations,
    // each with two names.
    ASSERT_EQ(keys.size(), 95u);
    std::set<std::string> unique;
    int pairs = 0;
    for (const auto& key : keys)
    {
        unique.insert(key.key);
        pairs += key.key.starts_with("belief_") || key.key.starts_with("speak_") ? 1 : 0;
    }
    EXPECT_EQ(unique.size(), 95u);
    EXPECT_EQ(pairs, 64);
    // Ten scalar keys come first; the pairs then fill indexes 28 to 91, and the last three keys
    // follow.
    EXPECT_EQ(keys.front().key, "action_time_0");
    EXPECT_EQ(keys[7].key, "barricade_gain_0");
    EXPECT_EQ(keys[10].key, "exit_base_window");
    // Pairs: a outermost, c innermost, belief before speak.
    EXPECT_EQ(keys[28].key, "belief_0_0_0");
    // Belief keys go to the flag table and speak keys to the real table.
    EXPECT_EQ(keys[28].table, TuningRecord::Value::Table::Flag);
    EXPECT_EQ(keys[29].key, "speak_0_0_0");
    EXPECT_EQ(keys[29].table, TuningRecord::Value::Table::Real);
    EXPECT_EQ(keys[30].key, "belief_0_0_1");
    // Index 32 is 28 + 2 × 2: the last index and the belief/speak pair advance before the middle
    // index.
    EXPECT_EQ(keys[32].key, "belief_0_1_0");
    EXPECT_EQ(keys[91].key, "speak_3_3_1");
    EXPECT_EQ(keys.back().key, "stress_gain_auto_conversation");
}

// The only test that fills the table from a scene: the "balance" entity of objects.scene.
TEST(TuningTable, FilledFromTheBalanceEntity)
{
    const LevelTest::LoadedFixture level("objects.scene");
    // The scene gives exactly one tuning record with one value per balance key.
    ASSERT_EQ(level.sink.tunings.size(), 1u);
    const TuningRecord& record = level.sink.tunings.front();
    ASSERT_EQ(record.values.size(), 95u);
    TuningTable tuning;
    // setAll stores every value in the record into its table under its key.
    tuning.setAll(record);

    EXPECT_EQ(tuning.actionTime(2), 7);
    EXPECT_FLOAT_EQ(tuning.stressStateTimeGainMultiplier(0), 1.5f);
    EXPECT_EQ(tuning.barricadeGain(0), 20);
    EXPECT_EQ(tuning.exitBase(false, "metal"), 100);
    EXPECT_EQ(tuning.exitBase(true, "wood"), 150);
    EXPECT_EQ(tuning.exitBase(true, "reinforced"), 400);
    EXPECT_FLOAT_EQ(tuning.zombieAttackSpeedMultiplier(true), 2.25f);
    EXPECT_EQ(tuning.onomatopoeiaThreshold(3), 90);
    EXPECT_EQ(tuning.exitBarricadeMax(true), 600);
    EXPECT_EQ(tuning.barricadeSkin(2, true), 300);
    EXPECT_TRUE(tuning.belief(0, 1, 1));
    EXPECT_FLOAT_EQ(tuning.speak(0, 1, 1), 0.75f);
    EXPECT_FLOAT_EQ(tuning.speak(3, 3, 1), -4.5f);
    EXPECT_FLOAT_EQ(tuning.real("stress_gain_auto_conversation"), 0.125f);

    // Missing lines still set their key, to the default.
    EXPECT_EQ(tuning.exitBase(true, "metal"), 0);
    EXPECT_FALSE(tuning.belief(0, 0, 1));
    EXPECT_FLOAT_EQ(tuning.speak(2, 1, 0), 0.0f);
    // Keys the loader never sets.
    EXPECT_EQ(tuning.barricadeGain(3), 0);
    EXPECT_EQ(tuning.exitBase(true, "glass"), 0);

    int inFile = 0;
    for (const auto& value : record.values)
        inFile += value.inFile ? 1 : 0;
    // Only 17 of the 95 values come from lines in the file. The rest hold defaults but still claim
    // their keys.
    EXPECT_EQ(inFile, 17);
    // Set already: a second balance entity changes nothing.
    TuningRecord later = record;
    // Every integer is bumped by 1 and applied again. Action time 2 still reads 7 because each key
    // keeps its first value.
    for (auto& value : later.values)
        value.integer += 1;
    tuning.setAll(later);
    EXPECT_EQ(tuning.actionTime(2), 7);
}
