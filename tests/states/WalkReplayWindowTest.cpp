#include "app/ReplayFile.h"
#include "level/TextTable.h"

#include "support/GameProcess.h"
#include "support/HeadlessOgre.h"
#include "support/Screenshots.h"

#include <OgreImage.h>
#include <OgreRoot.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace
{
// Mouse gestures recorded on the tutorial at 1280x720 (step 0.02, seed 1), played back at a
// quarter of that size: positions are kept as fractions of the window.
const std::filesystem::path recordings = std::filesystem::path(QUELLMARK_TEST_FIXTURES) / "replays";
// The level set-up, one second into the game: from then on survivors can walk.
const char* const levelSetUp = "CREATE WALK MAP FOR ROOM 4";

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// The first line from start on that begins with prefix and ends with suffix; the number of
// lines when none does.
std::size_t find(const std::vector<std::string>& trace, const std::string& prefix, const std::string& suffix = "",
                 std::size_t start = 0)
{
    for (std::size_t i = start; i < trace.size(); ++i)
    {
        const std::string& line = trace[i];
        if (line.size() >= prefix.size() + suffix.size() && line.compare(0, prefix.size(), prefix) == 0 &&
            line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
            return i;
    }
    return trace.size();
}

bool has(const std::vector<std::string>& trace, const std::string& prefix, const std::string& suffix = "")
{
    return find(trace, prefix, suffix) < trace.size();
}

struct Replayed
{
    std::vector<std::string> trace;
    std::string output;
};

Replayed replay(const std::string& recording)
{
    const GameProcess::Result run = GameProcess::run({"--replay", (recordings / recording).string(), "--windowed", "640x360"});
    EXPECT_EQ(run.exitCode, 0) << recording << "\n" << run.errors;
    EXPECT_NE(run.output.find(levelSetUp), std::string::npos) << recording << "\n" << run.output;
    return {lines(run.output), run.output};
}

// What survivor says, as the game's text table has it, up to the bubble's first line break.
std::string firstLineOfText(int survivor, const std::string& key)
{
    HeadlessOgre::root();
    TextTable texts;
    texts.load((std::filesystem::path(QUELLMARK_BUILD_DATA_DIR) / "assets/texts/texts.xml").string());
    const std::string text = texts.miscText(survivor, key);
    return text.substr(0, text.find('\n'));
}

struct Folder
{
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("quellmark-walk-replay-" + std::to_string(getpid()));
};

std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool waitForText(const std::filesystem::path& file, const std::string& text, std::chrono::seconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (contents(file).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

void xdotool(const std::string& arguments)
{
    const std::string line = "xdotool " + arguments;
    EXPECT_EQ(std::system(line.c_str()), 0) << line;
}

std::size_t differingPixels(const Ogre::Image& a, const Ogre::Image& b)
{
    std::size_t count = 0;
    for (std::uint32_t y = 0; y < a.getHeight(); ++y)
        for (std::uint32_t x = 0; x < a.getWidth(); ++x)
            if (a.getColourAt(x, y, 0) != b.getColourAt(x, y, 0))
                ++count;
    return count;
}
}

TEST(WalkReplay, TheRecordingsWereMadeAtAnotherWindowSize)
{
    for (const char* recording :
         {"door-click.replay", "door-click-same-frame.replay", "tab-selects.replay", "action-icon-stops.replay",
          "attacked-door.replay"})
    {
        const auto read = ReplayFile::read(recordings / recording);
        ASSERT_TRUE(std::holds_alternative<ReplayFile>(read)) << std::get<ReplayFile::Problem>(read).text();
        EXPECT_EQ(std::get<ReplayFile>(read).header, (ReplayFile::Header{"tutorial.scene", 0.02f, 1, 1280, 720}))
            << recording;
    }
}

// A click on the door to the Hallway: the selected survivor walks across room 00 and through.
// In the second recording the button went down in the frame the pointer reached the door,
// where the button's event comes before the move's.
TEST(WalkReplay, ADoorClickTakesTheSelectedSurvivorIntoTheRoomBeyond)
{
    for (const char* recording : {"door-click.replay", "door-click-same-frame.replay"})
    {
        const Replayed run = replay(recording);
        const std::size_t order = find(run.trace, "Path size 2");
        const std::size_t entered = find(run.trace, "Survivor 0 enters room 1");
        ASSERT_LT(order, run.trace.size()) << recording << "\n" << run.output;
        EXPECT_LT(order, entered) << recording << "\n" << run.output;
        EXPECT_FALSE(has(run.trace, "Survivor 1 enters room")) << recording;
        EXPECT_FALSE(has(run.trace, "Survivor 0 (", ") stops")) << recording;
        EXPECT_FALSE(has(run.trace, "Survivor 0 (", "refuses:")) << recording;
    }
}

// A click on survivor 1's tab, then on the same door: survivor 1 goes, survivor 0 stays.
TEST(WalkReplay, AClickOnATabSelectsItsSurvivor)
{
    const Replayed run = replay("tab-selects.replay");
    const std::size_t selected = find(run.trace, "Survivor 1 selected");
    const std::size_t order = find(run.trace, "Path size 2");
    ASSERT_LT(selected, run.trace.size()) << run.output;
    EXPECT_LT(selected, order) << run.output;
    EXPECT_EQ(find(run.trace, "Survivor 0 selected", "", selected), run.trace.size()) << "nothing selects 0 again";
    EXPECT_LT(find(run.trace, "Survivor 1 enters room 1", "", order), run.trace.size()) << run.output;
    EXPECT_FALSE(has(run.trace, "Survivor 0 enters room")) << run.output;
}

// A click on the door, then soon on the action icon of survivor 0's tab while it walks.
TEST(WalkReplay, TheActionIconStopsAWalkingSurvivorBeforeTheNextRoom)
{
    const Replayed run = replay("action-icon-stops.replay");
    const std::size_t order = find(run.trace, "Path size 2");
    ASSERT_LT(order, run.trace.size()) << run.output;
    EXPECT_LT(find(run.trace, "Survivor 0 (", ") stops", order), run.trace.size()) << run.output;
    EXPECT_FALSE(has(run.trace, "Survivor 0 enters room")) << run.output;
}

// In the console: attack door_00_01_00, then a click on that door.
TEST(WalkReplay, ADoorUnderAttackIsRefusedInTheSurvivorsWords)
{
    const std::string said = firstLineOfText(0, "refusalDoorAttacked");
    ASSERT_FALSE(said.empty());
    const Replayed run = replay("attacked-door.replay");
    EXPECT_TRUE(has(run.trace, "Survivor 0 (", ") refuses: " + said)) << run.output;
    EXPECT_FALSE(has(run.trace, "Path size")) << "no order given\n" << run.output;
    EXPECT_FALSE(has(run.trace, "Survivor 0 enters room")) << run.output;
}

// The player clicks the door with xdotool; the recording, played back, draws the same last frame.
TEST(WalkReplay, ARecordedWalkAndItsReplayEndOnTheSameFrame)
{
    const Folder folder;
    const auto recording = folder.path / "walk.replay";
    const auto recorded = folder.path / "recorded.png";
    const char* const frames = "700";
    std::string recordedOutput;
    {
        GameProcess game({"--level", "tutorial", "--windowed", "640x360", "--fixed-step", "0.02", "--seed", "1",
                          "--frames", frames, "--screenshot", recorded.string(), "--record", recording.string()});
        const unsigned long window = game.waitForWindow(60s);
        ASSERT_NE(window, 0u) << game.errors();
        ASSERT_TRUE(game.waitForOutput(levelSetUp, 60s)) << game.output();
        // The tutorial's four cards, each closed by its back button (the last shows two).
        ASSERT_TRUE(game.closeCards(window, 640, 360, {1, 10, 11, 9}, 60s)) << game.output();
        // The door to the Hallway.
        xdotool("mousemove --window " + std::to_string(window) + " 575 150");
        ASSERT_TRUE(waitForText(recording, " move 0.8", 10s)) << contents(recording);
        xdotool("mousedown 1");
        ASSERT_TRUE(waitForText(recording, " press left ", 10s)) << contents(recording);
        xdotool("mouseup 1");
        ASSERT_TRUE(waitForText(recording, " release left ", 10s)) << contents(recording);
        ASSERT_EQ(game.wait(120s), 0) << game.errors();
        recordedOutput = game.output();
    }
    ASSERT_NE(recordedOutput.find("Survivor 0 enters room 1"), std::string::npos)
        << "the walk must be over by the last frame: give the run more frames\n"
        << contents(recording) << recordedOutput;

    const auto replayed = folder.path / "replayed.png";
    const GameProcess::Result replay =
        GameProcess::run({"--replay", recording.string(), "--windowed", "640x360", "--screenshot", replayed.string()});
    ASSERT_EQ(replay.exitCode, 0) << replay.errors;
    EXPECT_NE(replay.output.find("Survivor 0 enters room 1"), std::string::npos) << replay.output;
    const Ogre::Image before = screenshots::load(recorded);
    const Ogre::Image after = screenshots::load(replayed);
    ASSERT_EQ(before.getWidth(), 640u);
    ASSERT_EQ(after.getWidth(), before.getWidth());
    ASSERT_EQ(after.getHeight(), before.getHeight());
    EXPECT_EQ(differingPixels(before, after), 0u);
}
