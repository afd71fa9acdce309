/*
 * Runs the game binary on recorded barricading replays and checks its text trace. The checks cover
 * items added to and taken off exits with the resulting resistance, barricade models located,
 * tutorial cartouches in order, and how long windows hold under attack. Each test starts one
 * process through replay, then pulls values out of the trace with captured, which looks only at
 * the first line matching a pattern.
 */
#include "support/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace
{
// Barricading by hand, written by make-barricade-replays.py.
const std::filesystem::path recordings = std::filesystem::path(QUELLMARK_TEST_FIXTURES) / "replays";

// The main level draws slowly on a software renderer: its runs take a small window.
std::string replay(const std::string& recording, const std::string& window = "640x360")
{
    // A non-zero exit code fails the test without stopping it. The output is returned anyway, so
    // the checks that follow still run and print the trace.
    const GameProcess::Result run =
        GameProcess::run({"--replay", (recordings / recording).string(), "--windowed", window});
    EXPECT_EQ(run.exitCode, 0) << recording << "\n" << run.errors;
    return run.output;
}

// The numbers the first line matching pattern captured, in order; none when no line does.
std::vector<std::string> captured(const std::string& trace, const std::string& pattern)
{
    std::smatch match;
    if (!std::regex_search(trace, match, std::regex(pattern)))
        return {};
    // Only the capture groups are returned, without the whole match. A pattern with no groups
    // gives an empty vector even when it matches.
    return {match.begin() + 1, match.end()};
}

std::optional<float> brokeAfter(const std::string& trace, const std::string& exit)
{
    // Yields no value when the exit never broke.
    const auto seconds = captured(trace, exit + " broke after ([0-9.]+) s of play");
    return seconds.empty() ? std::nullopt : std::optional<float>(std::stof(seconds[0]));
}
}

TEST(BarricadeReplay, AChairDraggedOntoTheKitchenWindowIsNailedOnIt)
{
    const std::string trace = replay("window-chair.replay");
    // The pattern has one group, so a match gives exactly one entry.
    const auto added =
        captured(trace, "Barricade: Item_206 added to One_side_window_02_01 on the side of room 2, resistance ([0-9]+)");
    ASSERT_EQ(added.size(), 1u) << trace;
    EXPECT_GT(std::stoi(added[0]), 0);
    // The suffix _02 is the side of room 2, where the chair went.
    EXPECT_NE(trace.find("Locate item_accumulation_One_side_window_02_01_02: "), std::string::npos)
        << "the window's barricade shows its first model\n"
        << trace;
}

TEST(BarricadeReplay, TwoCarryTheWardrobeOntoTheGarageDoorAndATakenDownBarricadeSendsItBack)
{
    const std::string trace = replay("carry-and-demolish.replay");
    const auto added =
        captured(trace, "Barricade: Item_208 added to door_03_04_00 on the side of room 3, resistance ([0-9]+)");
    const auto taken = captured(trace, "Barricade: Item_208 taken off door_03_04_00, resistance ([0-9]+)");
    ASSERT_EQ(added.size(), 1u) << trace;
    ASSERT_EQ(taken.size(), 1u) << trace;
    // The resistance after taking the wardrobe off is below the resistance right after it was
    // added.
    EXPECT_GT(std::stoi(added[0]), std::stoi(taken[0])) << "the door loses what the wardrobe gave it";
    EXPECT_NE(trace.find("Survivor 0 enters room 3"), std::string::npos) << "Maren came from the living room";
    EXPECT_NE(trace.find("Demolish barricade item_accumulation_door_03_04_00_03"), std::string::npos);
    // The tutorial's lessons follow what the player did: a first barricade, then the wardrobe.
    const std::vector<std::string> lessons = {"Cartouche shown: Barricaded! Each item adds resistance",
                                              "Cartouche shown: Well done! But the bus is now shut off",
                                              "Cartouche shown: Drag the barricade away to take it down"};
    // Each lesson must appear, and its first occurrence must come after the previous lesson's.
    for (std::size_t i = 0; i < lessons.size(); ++i)
    {
        ASSERT_NE(trace.find(lessons[i]), std::string::npos) << lessons[i] << "\n" << trace;
        if (i > 0)
            EXPECT_LT(trace.find(lessons[i - 1]), trace.find(lessons[i]));
    }
    EXPECT_LT(trace.find("Barricade: Item_208 added"), trace.find(lessons[1])) << "the wardrobe lesson waits for it";

    const std::string place = "Locate Item_208: ([-0-9.]+ [-0-9.]+) in Camera03";
    const auto before = captured(trace, place);
    // substr would throw if "taken off" were absent; the assertion on taken above guarantees such
    // a line. Only the position logged after it is captured.
    const auto after = captured(trace.substr(trace.find("taken off")), place);
    ASSERT_EQ(before.size(), 1u) << trace;
    EXPECT_EQ(after, before) << "the wardrobe stands where it stood";
}

TEST(BarricadeReplay, TheTaproomWindowHoldsLongerWithAStoolNailedOnIt)
{
    // The laundry's window, attacked from the start as the taproom's is, is left alone.
    const std::string trace = replay("taproom-window.replay", "320x200");
    ASSERT_NE(trace.find("Barricade: Item_204 added to One_side_window_01_01"), std::string::npos) << trace;

    const auto leftAlone = brokeAfter(trace, "One_side_window_05_01");
    const auto nailed = brokeAfter(trace, "One_side_window_01_01");
    ASSERT_TRUE(leftAlone) << trace;
    ASSERT_TRUE(nailed) << trace;
    // The nailed window must hold more than 20 s of play longer than the window left alone.
    EXPECT_GT(*nailed, *leftAlone + 20.0f);
}
