/*
 * Runs the game as a separate process through GameProcess with chosen arguments and environment,
 * then checks its exit code, the trace lines it prints and any screenshot it saves. Counted runs
 * use --frames with --fixed-step, so game time is the number of frames times the step. The number
 * of "Start fadein" lines then gives how many intro slides have begun. Other cases drive a live
 * window with Escape and F12 key presses. They also cover a missing engine data folder, answering
 * the command line with no display, and window settings remembered in the folder named by
 * QUELLMARK_HOME.
 */
#include "app/TraceLines.h"
#include "support/GameProcess.h"
#include "support/HeadlessOgre.h"
#include "support/Screenshots.h"

#include <OgreColourValue.h>
#include <OgreImage.h>
#include <OgreRoot.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>
#include <unistd.h>

using namespace std::chrono_literals;

namespace
{
// The game state's trace once it has built the level and shows it.
const char* const gameStarted = TraceLines::gameViewportMade;
// Trace line printed when the menu state is entered.
const char* const menuStarted = "Menu state entered";

// Counts every occurrence of word in text. The search resumes one character past each match, so
// overlapping matches count too.
std::size_t count(const std::string& text, const std::string& word)
{
    std::size_t found = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++found;
    return found;
}

}

TEST(Quellmark, CountedRunEndsCleanlyWithAScreenshotOfEachSlide)
{
    const auto folder = std::filesystem::temp_directory_path() / ("quellmark-shots-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto first = folder / "first.png";
    const auto third = folder / "third.png";

    // 100 frames of 0.0166 s is about 1.66 s, so one slide has faded in. 300 frames is about 4.98
    // s, past both 2 s and 4 s, so there are three.
    const GameProcess::Result early = GameProcess::run(
        {"--windowed", "640x360", "--frames", "100", "--fixed-step", "0.0166", "--screenshot", first.string()});
    ASSERT_EQ(early.exitCode, 0) << early.errors;
    const GameProcess::Result late = GameProcess::run(
        {"--windowed", "640x360", "--frames", "300", "--fixed-step", "0.0166", "--screenshot", third.string()});
    ASSERT_EQ(late.exitCode, 0) << late.errors;
    EXPECT_EQ(count(early.output, "Start fadein"), 1u);
    EXPECT_EQ(count(late.output, "Start fadein"), 3u);
    // The shutDown trace shows the counted run ended through the normal exit path.
    EXPECT_NE(late.output.find(TraceLines::shutDown), std::string::npos);

    const Ogre::Image firstSlide = screenshots::load(first);
    const Ogre::Image thirdSlide = screenshots::load(third);
    ASSERT_EQ(firstSlide.getWidth(), 640u);
    ASSERT_EQ(thirdSlide.getHeight(), 360u);
    // A first slide still fading in must already show some light, above 0.005 mean brightness.
    EXPECT_GT(screenshots::meanBrightness(firstSlide), 0.005) << "the first slide is fading in, not black";
    EXPECT_GT(screenshots::meanBrightness(thirdSlide), 0.02);
    EXPECT_GT(screenshots::meanDifference(firstSlide, thirdSlide), 0.01) << "two different slides";
    std::filesystem::remove_all(folder);
}

TEST(Quellmark, SlidesChangeOnlyOnceTwoCountedSecondsHavePassed)
{
    // Each case is a step, a frame count and the expected fades. 0.25 is exact in binary, so 8
    // frames add up to exactly 2.0 s, and 9 frames to 2.25 s.
    const std::vector<std::tuple<std::string, std::string, std::size_t>> cases = {
        {"0.25", "8", 1u},  // exactly 2.0 s: still the first slide
        {"0.25", "9", 2u},
        {"0.5", "40", 1u},  // half-second frames never count
    };
    for (const auto& [step, frames, fades] : cases)
    {
        const GameProcess::Result run =
            GameProcess::run({"--windowed", "320x200", "--fixed-step", step, "--frames", frames});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(count(run.output, "Start fadein"), fades) << step << " s x " << frames;
    }
}

TEST(Quellmark, WholeIntroThenTheMenu)
{
    // 1000 frames of 0.1 s give 100 s of game time.
    const GameProcess::Result run =
        GameProcess::run({"--windowed", "320x200", "--fixed-step", "0.1", "--frames", "1000"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The intro asks to leave, exits, and only then is the menu entered, in that order in the
    // output.
    const auto leaving = run.output.find("ASK FOR INTRO LEAVING : ");
    const auto exited = run.output.find(TraceLines::introExited);
    const auto menu = run.output.find(menuStarted);
    ASSERT_NE(leaving, std::string::npos);
    ASSERT_NE(menu, std::string::npos) << run.output;
    EXPECT_LT(leaving, exited);
    EXPECT_LT(exited, menu);
    EXPECT_EQ(run.output.find(gameStarted), std::string::npos) << "the book waits for a click";
    EXPECT_EQ(run.output.find(TraceLines::unknownState), std::string::npos) << run.output;
}

TEST(Quellmark, SkipIntroStartsAtTheMenuAndLevelInTheLevel)
{
    const GameProcess::Result menu =
        GameProcess::run({"--windowed", "320x200", "--skip-intro", "--fixed-step", "0.1", "--frames", "20"});
    ASSERT_EQ(menu.exitCode, 0) << menu.errors;
    EXPECT_EQ(menu.output.find(TraceLines::introExited), std::string::npos);
    EXPECT_NE(menu.output.find(menuStarted), std::string::npos) << menu.output;
    EXPECT_EQ(menu.output.find(gameStarted), std::string::npos);
    EXPECT_EQ(menu.output.find(TraceLines::unknownState), std::string::npos) << menu.output;

    const GameProcess::Result level =
        GameProcess::run({"--windowed", "320x200", "--level", "tutorial", "--fixed-step", "0.1", "--frames", "20"});
    ASSERT_EQ(level.exitCode, 0) << level.errors;
    EXPECT_EQ(level.output.find(menuStarted), std::string::npos);
    EXPECT_NE(level.output.find(gameStarted), std::string::npos) << level.output;
}

TEST(Quellmark, EscapeSkipsTheIntro)
{
    // With a 0.0001 s step, two counted seconds take 20000 frames, so the intro is still showing
    // when the keys arrive.
    GameProcess game({"--windowed", "320x200", "--fixed-step", "0.0001"});
    // waitForWindow gives 0 when no window appeared within the time.
    const unsigned long window = game.waitForWindow(30s);
    ASSERT_NE(window, 0u) << game.errors();
    ASSERT_TRUE(game.waitForOutput("Start fadein", 30s));
    // A window that is not yet mapped drops keys: press until the intro gives way.
    for (int attempt = 0; attempt < 60 && !game.waitForOutput(TraceLines::introExited, 1s); ++attempt)
        game.pressKey(window, "Escape");
    ASSERT_TRUE(game.waitForOutput(menuStarted, 60s)) << game.output();
    // Leaving by Escape does not print the leaving request seen when the intro runs to its end.
    EXPECT_EQ(game.output().find("ASK FOR INTRO LEAVING"), std::string::npos);
    // Keeps pressing F12 until the process ends and expects exit code 0.
    ASSERT_EQ(game.pressKeyUntilExit(window, "F12", 30s), 0) << game.errors();
}

TEST(Quellmark, F12QuitsAtTheNextFrame)
{
    GameProcess game({"--windowed", "320x200", "--fixed-step", "0.0001"});
    const unsigned long window = game.waitForWindow(30s);
    ASSERT_NE(window, 0u) << game.errors();
    ASSERT_TRUE(game.waitForOutput("Start fadein", 30s));
    ASSERT_EQ(game.pressKeyUntilExit(window, "F12", 30s), 0) << game.errors();
    // Quitting from the intro runs no state transition that would print the unknown-state trace.
    EXPECT_EQ(game.output().find(TraceLines::unknownState), std::string::npos) << "no transition ran";
    EXPECT_NE(game.output().find(TraceLines::shutDown), std::string::npos);
}

TEST(Quellmark, MissingEngineFilesGiveTheMessageNotACrash)
{
    const auto empty = std::filesystem::temp_directory_path() / ("quellmark-empty-" + std::to_string(getpid()));
    std::filesystem::create_directories(empty);
    // QUELLMARK_DATA points at an empty folder, so plugins.cfg is absent. The run must exit with
    // code 1 and print the message naming it.
    const GameProcess::Result run = GameProcess::run({"--frames", "1"}, {{"QUELLMARK_DATA", empty.string()}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("An exception has occured!"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("plugins.cfg"), std::string::npos) << run.errors;
    std::filesystem::remove_all(empty);
}

TEST(Quellmark, CommandLineAnswersWithoutAWindow)
{
    // An empty DISPLAY leaves no display. --help must still answer with exit code 0, and an
    // unknown option with exit code 2.
    const GameProcess::Result help = GameProcess::run({"--help"}, {{"DISPLAY", ""}});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--fixed-step"), std::string::npos);
    const GameProcess::Result bad = GameProcess::run({"--warp"}, {{"DISPLAY", ""}});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.errors.find("unknown option '--warp'"), std::string::npos);
}

TEST(Quellmark, TheWindowChosenOnTheCommandLineHoldsAtTheNextStarts)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quellmark-home-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, which is why it gets the string's own writable buffer.
    const std::filesystem::path home = ::mkdtemp(pattern.data());
    const auto shot = home / "shot.png";
    const std::map<std::string, std::string> environment = {{"QUELLMARK_HOME", home.string()}};
    // Each start adds --frames 3 --screenshot shot to the given arguments. It returns the
    // screenshot's size and the process's error output.
    const auto start = [&](std::vector<std::string> arguments) {
        for (const char* argument : {"--frames", "3", "--screenshot"})
            arguments.emplace_back(argument);
        arguments.push_back(shot.string());
        const GameProcess::Result run = GameProcess::run(arguments, environment);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        const Ogre::Image picture = screenshots::load(shot);
        return std::tuple{picture.getWidth(), picture.getHeight(), run.errors};
    };

    // The first run chooses 400x240. The second run gives no size and must get 400x240 back from
    // what the first one saved.
    for (const auto& arguments : {std::vector<std::string>{"--windowed", "400x240"}, std::vector<std::string>{}})
    {
        const auto [width, height, errors] = start(arguments);
        EXPECT_EQ(width, 400u) << "remembered";
        EXPECT_EQ(height, 240u);
        EXPECT_EQ(errors.find("settings.cfg"), std::string::npos) << errors;
    }

    std::ofstream(home / "settings.cfg") << "video = windowed 1x1\n";
    const auto [width, height, errors] = start({});
    EXPECT_EQ(width, 1280u);
    EXPECT_EQ(height, 720u);
    EXPECT_NE(errors.find((home / "settings.cfg").string() + ":1: video: 'windowed 1x1' is neither"),
              std::string::npos)
        << errors;
    EXPECT_TRUE(std::filesystem::exists(home / "settings.cfg.bad"));
    std::filesystem::remove_all(home);
}
