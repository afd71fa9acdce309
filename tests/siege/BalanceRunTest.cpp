/*
 * Runs the quellmark-balance tool through a shell and checks its report, its exit code and its
 * standard error. balance() builds the command line and gives the run its own state folder through
 * QUELLMARK_HOME. It sends standard error to a file in that folder, reads the file back and
 * deletes the folder. hasLine matches a whole line exactly, while hasRow compares a table row with
 * its whitespace collapsed. The tests cover a full run to defeat, a run cut short, refused
 * arguments and recordings that exit with 2, replays, and seeded random runs that must give the
 * same output twice.
 */
#include "support/ShellCommand.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
// Root of the test data, taken from a compile definition.
const std::string fixtures = QUELLMARK_TEST_FIXTURES;

// exitCode stays -1 only if no run result is stored.
struct BalanceRun
{
    int exitCode = -1;
    std::string output;
    std::string errors;
};

// Runs quellmark-balance as a level designer does, with a state folder of its own.
BalanceRun balance(const std::string& arguments)
{
    namespace fs = std::filesystem;
    // The tool is looked for beside the game executable.
    const fs::path tool = fs::path(QUELLMARK_GAME_EXECUTABLE).parent_path() / "quellmark-balance";
    // Naming the folder by process id keeps test processes running at once from sharing state. The
    // folder is removed after each call, so no state survives from one run to the next.
    const fs::path folder = fs::temp_directory_path() / ("quellmark-balance-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path errors = folder / "errors.txt";
    // Only the folder and tool paths are quoted here. arguments goes in as written, so callers
    // quote file paths themselves, as every test does with "'" + path + "'". Standard error goes
    // to a file to keep it apart from the standard output that runShell collects.
    const std::string command = "QUELLMARK_HOME='" + folder.string() + "' '" + tool.string() + "' " + arguments +
                                " 2>'" + errors.string() + "'";
    ShellRun shell = runShell(command);
    BalanceRun run{shell.exitCode, std::move(shell.output), {}};
    // If the tool never created the file, the stream fails and errors stays empty.
    std::ifstream saved(errors);
    run.errors.assign(std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>());
    fs::remove_all(folder);
    return run;
}

bool hasLine(const std::string& output, const std::string& line)
{
    // The leading "\n" lets the first line match, and the line must end in "\n". For "a\nb\n" and
    // "b", the text "\na\nb\n" contains "\nb\n".
    return ("\n" + output).find("\n" + line + "\n") != std::string::npos;
}

// A row of the report's tables, whatever the columns' widths.
bool hasRow(const std::string& output, const std::string& row)
{
    // Each line is split into words and rejoined with single spaces. "door_00_01_00   0:00.32
    // 0:00.83" thus matches "door_00_01_00 0:00.32 0:00.83", and padding from column widths is
    // ignored.
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream words(line);
        std::string word;
        std::string folded;
        while (words >> word)
            folded += (folded.empty() ? "" : " ") + word;
        if (folded == row)
            return true;
    }
    return false;
}

// The fixture's window holds 300 points and its door 500 against 1000 a second: in frames of
// 0.0166 s the window breaks in the 19th, and the door, attacked from then on, in the 50th,
// killing the four survivors behind it.
const std::string siege = fixtures + "/states/siege.scene";
}

TEST(BalanceRun, TellsWhenEachExitIsAttackedAndBreaksAndWhenTheLevelIsLost)
{
    // 19 × 0.0166 = 0.3154 gives 0:00.32, and 50 × 0.0166 = 0.83 gives 0:00.83. The window row
    // reads attacked from 0:00.00 and broken at 0:00.32. The door's attack starts at 0:00.32 and
    // ends with it broken at 0:00.83, the same times the Hall and Kitchen are lost and survivors 0
    // and 3 die.
    const BalanceRun run = balance("'" + siege + "' --step 0.0166");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const char* row : {"One_side_window_00_00 0:00.00 0:00.32", "door_00_01_00 0:00.32 0:00.83",
                            "00 Hall 0:00.32", "01 Kitchen 0:00.83", "0 Survivor 0 0:00.83", "3 Survivor 3 0:00.83"})
        EXPECT_TRUE(hasRow(run.output, row)) << row << "\n" << run.output;
    EXPECT_TRUE(hasLine(run.output, "Lost at 0:00.83: survivor 0 is dead (0 survivors alive)")) << run.output;
    // Without --trace the game's own trace lines do not reach standard output.
    EXPECT_FALSE(hasLine(run.output, "One_side_window_00_00 broken")) << "the game's trace stays off the report";
}

TEST(BalanceRun, StopsAtTheGivenLengthOfPlayAndSaysTheLevelHolds)
{
    // --for 0.5 ends at the first frame at or past 0.5 s. 30 frames give 0.498 and 31 give 0.5146,
    // hence "0:00.51". A "-" in a row means the door or room never fell. --trace sends the game's
    // trace to standard error.
    const BalanceRun run = balance("'" + siege + "' --step 0.0166 --for 0.5 --trace");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(hasRow(run.output, "door_00_01_00 0:00.32 -")) << run.output;
    EXPECT_TRUE(hasRow(run.output, "01 Kitchen -")) << run.output;
    EXPECT_TRUE(hasLine(run.output, "Not lost after 0:00.51 of play")) << run.output;
    EXPECT_TRUE(hasLine(run.errors, "One_side_window_00_00 broken")) << "--trace shows the game's trace\n" << run.errors;
}

TEST(BalanceRun, RefusesWhatItCannotPlayNamingTheFile)
{
    // Every case must exit with 2 and print nothing on standard output. The message is found as a
    // substring of standard error, so a prefix before it does not matter.
    const struct
    {
        std::string arguments;
        std::string error;
    } cases[] = {
        {"'" + fixtures + "/states/missing.scene'", "cannot read " + fixtures + "/states/missing.scene: no such file"},
        {"'" + fixtures + "/level/broken_junk.scene'", "broken_junk.scene cannot be played"},
        {"'" + siege + "' --step 0.4", "--step 0.4: the game drops frames of 0.4 s or longer"},
        {"'" + siege + "' --for soon", "--for wants a positive number of seconds, not 'soon'"},
        {"'" + siege + "' --random-input -3", "--random-input wants a whole number from 0 to 4294967295, not '-3'"},
        {"'" + siege + "' --random-requests x", "--random-requests wants a whole number from 0 to 4294967295, not 'x'"},
        {"'" + siege + "' --random-input 1 --random-requests 2",
         "--replay, --random-input and --random-requests: play one of them"},
        {"'" + siege + "' --random-input 1 --replay '" + fixtures + "/states/siege-pause.replay'",
         "--replay, --random-input and --random-requests: play one of them"},
        {"", "Usage: quellmark-balance FILE.scene"},
    };
    for (const auto& c : cases)
    {
        const BalanceRun run = balance(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.errors.find(c.error), std::string::npos) << c.arguments << "\n" << run.errors;
        EXPECT_EQ(run.output, "") << c.arguments;
    }
}

TEST(BalanceRun, PlaysARecordingOnItsFramesWithItsPointerAndKeys)
{
    // A click on survivor 1's tab, then Pause from frame 10 to frame 40: the siege stands still
    // for those 30 frames and the level falls in frame 80 instead of 50, at the same game time.
    const BalanceRun run = balance("'" + siege + "' --replay '" + fixtures + "/states/siege-pause.replay' --trace");
    // The game-time columns match the unpaused run, because the 30 paused frames add no game time.
    // 50 frames of play plus 30 paused give frame 80.
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const char* row : {"One_side_window_00_00 0:00.00 0:00.32", "door_00_01_00 0:00.32 0:00.83"})
        EXPECT_TRUE(hasRow(run.output, row)) << row << "\n" << run.output;
    EXPECT_TRUE(hasLine(run.output, "Lost at 0:00.83 (frame 80): survivor 0 is dead (0 survivors alive)"))
        << run.output;
    // The recorded click on survivor 1's tab shows up in the trace as a selection.
    EXPECT_TRUE(hasLine(run.errors, "Survivor 1 selected")) << run.errors;
}

TEST(BalanceRun, RefusesARecordingItCannotPlayOnTheLevel)
{
    const std::string replays = fixtures + "/replays/";
    // A shipped level from the build's data folder, used to play a recording made on another
    // level.
    const std::string tutorial = std::string(QUELLMARK_BUILD_DATA_DIR) + "/media/levels/tutorial.scene";
    const struct
    {
        std::string arguments;
        std::string error;
    } cases[] = {
        {"'" + siege + "' --replay '" + replays + "menu-quit.replay'",
         "menu-quit.replay:2: recorded from the menu: the balance run plays recordings that start in a level"},
        {"'" + tutorial + "' --replay '" + replays + "taproom-window.replay'",
         "taproom-window.replay:2: recorded on the level scene.scene, not on tutorial.scene"},
        {"'" + siege + "' --replay '" + fixtures + "/states/siege-pause.replay' --step 0.02",
         "siege-pause.replay:3: recorded with steps of 0.0166 s: --step cannot change them"},
        {"'" + siege + "' --replay '" + replays + "missing.replay'", "missing.replay"},
    };
    for (const auto& c : cases)
    {
        const BalanceRun run = balance(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.errors.find(c.error), std::string::npos) << c.arguments << "\n" << run.errors;
        EXPECT_EQ(run.output, "") << c.arguments;
    }
}

TEST(BalanceRun, RandomInputFromASeedPlaysTheSameGameEachTimeAndEnds)
{
    // The fixture falls in under a second of game time: the random player's clicks, drags and
    // pauses reach it before then, and two runs of one seed see the same trace and the same end.
    const std::string arguments = "'" + siege + "' --random-input 7 --for 30 --trace";
    // The same seed is played twice; standard output and standard error must match byte for byte.
    const BalanceRun first = balance(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    // Without --step the header reports the default steps of 0.02 s.
    EXPECT_NE(first.output.find("siege.scene: random input, seed 7, steps of 0.02 s"), std::string::npos)
        << first.output;
    EXPECT_NE(first.output.find("\nLost at "), std::string::npos) << first.output;
    EXPECT_NE(first.errors.find(" selected\n"), std::string::npos) << "a tab's click reaches the game\n" << first.errors;
    const BalanceRun second = balance(arguments);
    EXPECT_EQ(second.output, first.output);
    EXPECT_EQ(second.errors, first.errors);
}

TEST(BalanceRun, RandomRequestsFromASeedAskTheSurvivorsAndPlayTheSameGameEachTime)
{
    const std::string scene = std::string(QUELLMARK_BUILD_DATA_DIR) + "/media/levels/scene.scene";
    // --for 120 bounds the run, since random requests need not lose the level.
    const std::string arguments = "'" + scene + "' --random-requests 3 --for 120 --trace";
    const BalanceRun first = balance(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    EXPECT_NE(first.output.find("scene.scene: random requests, seed 3, steps of 0.02 s"), std::string::npos)
        << first.output;
    // Sending a survivor to another room shows in the trace as "enters room".
    EXPECT_NE(first.errors.find("enters room"), std::string::npos) << "a survivor sent on its way\n" << first.errors;
    const BalanceRun second = balance(arguments);
    EXPECT_EQ(second.output, first.output);
    EXPECT_EQ(second.errors, first.errors);
}
