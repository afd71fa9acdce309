/*
 * Checks GameStatistics, whose counters, clock and escape marks are all static and read through
 * static getters. Constructing an object starts a new game: the tests expect it to reset every
 * value and append a timestamped header to a log file under QUELLMARK_HOME. The fixture points
 * that variable at a folder unique to this process, and clears the folder before and after each
 * test so no test sees another's log. play advances the static clock the way one rendered frame
 * would.
 */
#include "characters/GameStatistics.h"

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
    // Adding the process id to the folder name keeps test processes that run side by side from
    // sharing one log.
    GameStatisticsTest()
        : home(std::filesystem::temp_directory_path() / ("quellmark-statistics-" + std::to_string(::getpid())))
    {
        // Clearing first removes whatever a crashed run with the same process id left behind.
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        ::setenv("QUELLMARK_HOME", home.c_str(), 1);
    }

    ~GameStatisticsTest() override { std::filesystem::remove_all(home); }

    // Reads the whole log into one string; if the file is missing, the result is empty.
    std::string log() const
    {
        std::ifstream file(home / GameStatistics::logFileName);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Only timeSinceLastFrame is set; the brace initialisation zeroes the rest of the event.
    static void play(float seconds)
    {
        Ogre::FrameEvent evt{};
        evt.timeSinceLastFrame = seconds;
        GameStatistics::updateClock(evt);
    }

    std::filesystem::path home;
};

// Matches one game header: a blank line, the banner, a ctime-style timestamp (weekday, month,
// space-padded day, time, four-digit year), then two newlines.
const std::string header = R"(\nSTARTING NEW GAME AT [A-Z][a-z]{2} [A-Z][a-z]{2} [ 1-3][0-9] \d\d:\d\d:\d\d \d{4}\n\n)";
}

// Two constructions on top of existing text must give that text followed by exactly two headers,
// so the log is appended to and never truncated.
TEST_F(GameStatisticsTest, EachGameAppendsItsHeaderAndKeepsWhatEarlierGamesWrote)
{
    {
        // The inner scope closes the stream, so the text is flushed before the first game opens
        // the log.
        std::ofstream earlier(home / GameStatistics::logFileName);
        earlier << "an earlier game\n";
    }
    GameStatistics first;
    GameStatistics second;
    EXPECT_TRUE(std::regex_match(log(), std::regex("an earlier game\n" + header + header))) << log();
}

TEST_F(GameStatisticsTest, AFolderThatCannotBeWrittenLosesTheHeaderButNotTheGame)
{
    // A plain file sits where the home folder should be, so the log cannot be written. Even so,
    // the constructor must still wipe the 5 seconds already played and restore the four living
    // survivors.
    const auto blocked = home / "blocked";
    std::ofstream(blocked) << "a file where the folder should be";
    ::setenv("QUELLMARK_HOME", blocked.c_str(), 1);
    play(5.0f);
    GameStatistics statistics;
    EXPECT_EQ(GameStatistics::clock(), 0.0f);
    EXPECT_EQ(GameStatistics::livingSurvivors(), 4);
}

// Every setter is used before construction and every getter is checked after it, so any field the
// reset skips shows up here.
TEST_F(GameStatisticsTest, ANewGameStartsAFreshRecord)
{
    GameStatistics::addBarricadePointsGained(300);
    GameStatistics::addBarricadedExits(2);
    GameStatistics::addLivingSurvivors(-3);
    GameStatistics::markSurvivorEscaped(2, true);
    GameStatistics::setBusRepaired(true);
    GameStatistics::addBusBarricade(40);
    GameStatistics::callHelicopter(true);
    GameStatistics::setHelicopterLanded(1);
    play(12.0f);
    GameStatistics::lightFlare();
    // The flare time is the clock at the moment the flare is lit: 12 seconds played gives 12.
    EXPECT_EQ(GameStatistics::flareTime(), 12.0f);

    GameStatistics statistics;
    EXPECT_EQ(GameStatistics::barricadePointsGained(), 0);
    EXPECT_EQ(GameStatistics::barricadedExits(), 0);
    EXPECT_EQ(GameStatistics::livingSurvivors(), 4);
    EXPECT_EQ(GameStatistics::escapeMarks(), "000000");
    EXPECT_FALSE(GameStatistics::busRepaired());
    EXPECT_EQ(GameStatistics::busBarricadeTotal(), 0);
    EXPECT_FALSE(GameStatistics::helicopterCalled());
    EXPECT_EQ(GameStatistics::helicopterArrivalTime(), 0.0f);
    EXPECT_EQ(GameStatistics::helicopterLanded(), 0);
    EXPECT_EQ(GameStatistics::flareTime(), 0.0f);
    EXPECT_EQ(GameStatistics::clock(), 0.0f);
}

// Arrival is the call time plus 120, capped at 420. So 100 gives 220, 299.5 gives 419.5, 300
// reaches the cap exactly, and 500 still gives 420, a time already passed.
TEST_F(GameStatisticsTest, TheHelicopterComesTwoMinutesAfterTheCallAndAt420AtTheLatest)
{
    const std::vector<std::pair<float, float>> calls = {{100.0f, 220.0f}, {299.5f, 419.5f}, {300.0f, 420.0f},
                                                        {500.0f, 420.0f}};
    for (const auto& [clock, arrival] : calls)
    {
        // Each case starts a fresh game, so the clock is back at 0 and play sets it exactly to the
        // call time.
        GameStatistics statistics;
        play(clock);
        GameStatistics::callHelicopter(true);
        EXPECT_TRUE(GameStatistics::helicopterCalled());
        EXPECT_FLOAT_EQ(GameStatistics::helicopterArrivalTime(), arrival) << "called at " << clock;
    }
}

// The six marks are survivors 0 to 3 in order, then two vehicle slots: vehicle 71 sets the fifth
// and busNumber sets the sixth.
TEST_F(GameStatisticsTest, EscapeMarksForSurvivorsAndVehicles)
{
    GameStatistics statistics;
    GameStatistics::markSurvivorEscaped(0, true);
    GameStatistics::markVehicleBoarded(71, true);
    EXPECT_EQ(GameStatistics::escapeMarks(), "100010") << "survivor 0 aboard the helicopter";

    GameStatistics next;
    GameStatistics::markSurvivorEscaped(2, true);
    GameStatistics::markVehicleBoarded(GameStatistics::busNumber, true);
    EXPECT_EQ(GameStatistics::escapeMarks(), "001001") << "survivor 2 alone in the bus";
    // Passing false clears the same marks, so each mark is an on/off flag and not a count.
    GameStatistics::markSurvivorEscaped(2, false);
    GameStatistics::markVehicleBoarded(GameStatistics::busNumber, false);
    EXPECT_EQ(GameStatistics::escapeMarks(), "000000") << "the boarding was cancelled";

    // Numbers outside 0 to 3 are ignored and leave every mark untouched.
    GameStatistics::markSurvivorEscaped(4, true);
    GameStatistics::markSurvivorEscaped(-1, true);
    EXPECT_EQ(GameStatistics::escapeMarks(), "000000") << "no survivor has those numbers";
}
