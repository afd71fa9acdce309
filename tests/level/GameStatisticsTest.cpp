/*
 * Tests the game's statistics record. Each record built appends a start header to a log in the
 * folder named by QUELLMARK_HOME and begins with fresh counts. The fixture points that variable at
 * a folder of its own, and play() advances the record's clock through updateClock the way a frame
 * would. The tests cover the log, a log that cannot be written, the reset between games, the
 * helicopter's arrival time and the six escape marks.
 */
#include "level/GameStatistics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <unistd.h>

namespace
{
class GameStatisticsTest : public ::testing::Test
{
protected:
    // The folder name carries the process id so that test processes running side by side do not
    // share a log. Any folder left by an earlier run with the same id is removed first. The
    // variable is overwritten so every record built in the test writes there.
    GameStatisticsTest()
        : home(std::filesystem::temp_directory_path() / ("quellmark-statistics-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        ::setenv("QUELLMARK_HOME", home.c_str(), 1);
    }

    ~GameStatisticsTest() override { std::filesystem::remove_all(home); }

    std::string log() const
    {
        std::ifstream file(home / GameStatistics::logFileName);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Only timeSinceLastFrame is set on a zeroed event, and the clock grows by it: the
    // blocked-folder test reads 0, then 5 after play(5).
    static void play(GameStatistics& statistics, float seconds)
    {
        Ogre::FrameEvent evt{};
        evt.timeSinceLastFrame = seconds;
        statistics.updateClock(evt);
    }

    std::filesystem::path home;
};

// Matches one start header: a blank line, the text, then a weekday and a month of three letters
// each, a day padded with a space to two places, a time and a four-digit year, then a blank line.
const std::string header = R"(\nSTARTING NEW GAME AT [A-Z][a-z]{2} [A-Z][a-z]{2} [ 1-3][0-9] \d\d:\d\d:\d\d \d{4}\n\n)";
}

// Two records built in a row must leave the old text followed by exactly two headers, so the log
// is appended to and never rewritten.
TEST_F(GameStatisticsTest, EachGameAppendsItsHeaderAndKeepsWhatEarlierGamesWrote)
{
    {
        std::ofstream earlier(home / GameStatistics::logFileName);
        earlier << "an earlier game\n";
    }
    GameStatistics first;
    GameStatistics second;
    EXPECT_TRUE(std::regex_match(log(), std::regex("an earlier game\n" + header + header))) << log();
}

TEST_F(GameStatisticsTest, AFolderThatCannotBeWrittenLosesTheHeaderButNotTheGame)
{
    const auto blocked = home / "blocked";
    // A plain file stands where the folder should be, so the log cannot be opened under it, yet
    // the record must still count survivors and time.
    std::ofstream(blocked) << "a file where the folder should be";
    ::setenv("QUELLMARK_HOME", blocked.c_str(), 1);
    GameStatistics statistics;
    EXPECT_EQ(statistics.clock(), 0.0f);
    EXPECT_EQ(statistics.livingSurvivors(), 4);
    play(statistics, 5.0f);
    EXPECT_EQ(statistics.clock(), 5.0f);
}

TEST_F(GameStatisticsTest, ANewGameStartsAFreshRecord)
{
    GameStatistics earlier;
    earlier.addBarricadePointsGained(300);
    earlier.addBarricadedExits(2);
    earlier.addLivingSurvivors(-3);
    earlier.markSurvivorEscaped(2, true);
    earlier.setBusRepaired(true);
    earlier.addBusBarricade(40);
    earlier.callHelicopter(true);
    earlier.setHelicopterLanded(1);
    play(earlier, 12.0f);
    earlier.lightFlare();
    // The flare time is the clock at the moment lightFlare is called: 12 after play(12).
    EXPECT_EQ(earlier.flareTime(), 12.0f);

    // A second record shows none of the first one's changes: four survivors, no marks and a clock
    // at zero.
    GameStatistics statistics;
    EXPECT_EQ(statistics.barricadePointsGained(), 0);
    EXPECT_EQ(statistics.barricadedExits(), 0);
    EXPECT_EQ(statistics.livingSurvivors(), 4);
    EXPECT_EQ(statistics.escapeMarks(), "000000");
    EXPECT_FALSE(statistics.busRepaired());
    EXPECT_EQ(statistics.busBarricadeTotal(), 0);
    EXPECT_FALSE(statistics.helicopterCalled());
    EXPECT_EQ(statistics.helicopterArrivalTime(), 0.0f);
    EXPECT_EQ(statistics.helicopterLanded(), 0);
    EXPECT_EQ(statistics.flareTime(), 0.0f);
    EXPECT_EQ(statistics.clock(), 0.0f);
}

TEST_F(GameStatisticsTest, TheHelicopterComesTwoMinutesAfterTheCallAndAt420AtTheLatest)
{
    // Arrival is the call time plus 120 seconds, capped at 420. So 100 gives 220 and 299.5 gives
    // 419.5, while both 300 and 500 give 420, even though 500 is already past it.
    const std::vector<std::pair<float, float>> calls = {{100.0f, 220.0f}, {299.5f, 419.5f}, {300.0f, 420.0f},
                                                        {500.0f, 420.0f}};
    for (const auto& [clock, arrival] : calls)
    {
        GameStatistics statistics;
        play(statistics, clock);
        statistics.callHelicopter(true);
        EXPECT_TRUE(statistics.helicopterCalled());
        EXPECT_FLOAT_EQ(statistics.helicopterArrivalTime(), arrival) << "called at " << clock;
    }
}

TEST_F(GameStatisticsTest, EscapeMarksForSurvivorsAndVehicles)
{
    GameStatistics statistics;
    // The six marks are one per survivor 0 to 3, then Other, then Minibus, as the expected strings
    // show.
    statistics.markSurvivorEscaped(0, true);
    statistics.markVehicleBoarded(GameStatistics::Vehicle::Other, true);
    EXPECT_EQ(statistics.escapeMarks(), "100010") << "survivor 0 aboard the helicopter";

    GameStatistics next;
    next.markSurvivorEscaped(2, true);
    next.markVehicleBoarded(GameStatistics::Vehicle::Minibus, true);
    EXPECT_EQ(next.escapeMarks(), "001001") << "survivor 2 alone in the bus";
    next.markSurvivorEscaped(2, false);
    next.markVehicleBoarded(GameStatistics::Vehicle::Minibus, false);
    EXPECT_EQ(next.escapeMarks(), "000000") << "the boarding was cancelled";

    // Indices outside 0 to 3 leave all six marks as they were.
    next.markSurvivorEscaped(4, true);
    next.markSurvivorEscaped(-1, true);
    EXPECT_EQ(next.escapeMarks(), "000000") << "no survivor has those numbers";
}
