/*
 * Runs the game as a child process on recorded replays and checks what it prints, the settings it
 * saves and screenshots taken at chosen frames. Each GameProcess::run starts the program in a
 * 640x360 window with the given arguments and, optionally, extra environment variables. A trace
 * must contain expected lines in order, and the last "Stopped in frame" it prints is compared with
 * the recording's end frame to tell whether the program ended on its own. Screenshots are written
 * into a temporary folder and loaded back for brightness and difference checks.
 */
#include "app/ReplayFile.h"

#include "app/TraceLines.h"
#include "support/GameProcess.h"
#include "support/HeadlessOgre.h"
#include "support/Screenshots.h"

#include <OgreColourValue.h>
#include <OgreImage.h>
#include <OgreRoot.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{
// Whole runs through the menu book and the end book, written by make-book-replays.py, which
// prints the frames each screen begins in.
const std::filesystem::path recordings = std::filesystem::path(QUELLMARK_TEST_FIXTURES) / "replays";
const std::string wholeRun = (recordings / "whole-run-tutorial.replay").string();
const std::string menuQuit = (recordings / "menu-quit.replay").string();

// mkdtemp replaces the trailing XXXXXX in place, which is why the pattern is a mutable string
// passed by data(). The folder and everything in it are removed when the object goes out of scope.
struct TemporaryFolder
{
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quellmark-book-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// Where each line of the trace first appears; npos when it does not.
std::size_t at(const std::string& output, const std::string& line)
{
    return output.find(line);
}

long stoppedInFrame(const std::string& output)
{
    const std::string stopped = "Stopped in frame ";
    // rfind takes the last such line. stol reads the digits that follow and stops at the line end,
    // so "…Stopped in frame 1830\n" gives 1830, and a trace without the line gives −1.
    const auto found = output.rfind(stopped);
    return found == std::string::npos ? -1 : std::stol(output.substr(found + stopped.size()));
}

long recordedEnd(const std::string& recording)
{
    const auto read = ReplayFile::read(recording);
    const auto* file = std::get_if<ReplayFile>(&read);
    // −1 when the recording cannot be read (the variant holds something other than a ReplayFile)
    // or when it has no end frame.
    return file && file->endFrame ? *file->endFrame : -1;
}

Ogre::Image screenshot(const std::string& recording, int frame, const std::filesystem::path& file)
{
    const GameProcess::Result run = GameProcess::run(
        {"--replay", recording, "--windowed", "640x360", "--frames", std::to_string(frame), "--screenshot", file.string()});
    // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function returning a value;
    // the screenshot is still loaded.
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return screenshots::load(file);
}
}

TEST(BookReplay, FromTheIntroThroughTheMenuIntoTheTutorialThenTheEndBookAndOut)
{
    const GameProcess::Result run = GameProcess::run({"--replay", wholeRun, "--windowed", "640x360"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string& trace = run.output;
    const std::vector<std::string> sequence = {TraceLines::introExited,
                                               "Menu state entered",
                                               "Menu: the tutorial starts",
                                               "State return 2",
                                               "Level: tutorial.scene",
                                               "Survivor 0 enters room 1",
                                               "Console: the game ends with the escape marks 100010",
                                               "State return 0",
                                               "End: 1000",
                                               TraceLines::endExited};
    // previous is an offset into the full trace. Each line is searched for only from where the
    // last one was found, so the lines must appear in this order. The offset found within the
    // substring is added: a match at 25 after a previous offset of 40 moves previous to 65.
    std::size_t previous = 0;
    for (const std::string& line : sequence)
    {
        const std::size_t found = at(trace.substr(previous), line);
        ASSERT_NE(found, std::string::npos) << "'" << line << "' after what came before\n" << trace;
        previous += found;
    }
    EXPECT_EQ(at(trace, TraceLines::unknownState), std::string::npos);
    // Stopping at least two frames before the recording's end means the program quit by itself
    // rather than running out of input.
    EXPECT_LT(stoppedInFrame(trace), recordedEnd(wholeRun) - 1) << "Escape on the end book ended the program";
}

TEST(BookReplay, TheMenusSettingsLastAndItsQuitEntryEndsTheProgram)
{
    TemporaryFolder home;
    const GameProcess::Result run =
        GameProcess::run({"--replay", menuQuit, "--windowed", "640x360"}, {{"QUELLMARK_HOME", home.path.string()}});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(at(run.output, TraceLines::introExited), std::string::npos) << "the recording starts at the menu";
    EXPECT_NE(at(run.output, "Menu state entered"), std::string::npos);
    // Any line starting "Menu: the", such as "Menu: the tutorial starts", would mean a game was
    // chosen.
    EXPECT_EQ(at(run.output, "Menu: the"), std::string::npos) << "no game was chosen";
    EXPECT_LT(stoppedInFrame(run.output), recordedEnd(menuQuit) - 1) << "Quit ended the program";

    std::ifstream file(home.path / "settings.cfg");
    std::stringstream settings;
    settings << file.rdbuf();
    EXPECT_NE(settings.str().find("select_on_map_double_click = off"), std::string::npos) << settings.str();
}

TEST(BookReplay, TheBooksPagesOnScreenDifferFromEachOther)
{
    // Each screenshot is taken in a separate run of the program, stopped at the given frame.
    TemporaryFolder shots;
    // Frames as make-book-replays.py prints them, a little after each screen shows.
    const std::vector<std::pair<std::string, Ogre::Image>> pictures = {
        {"closed book", screenshot(wholeRun, 140, shots.path / "closed.png")},
        {"main menu", screenshot(wholeRun, 605, shots.path / "main-menu.png")},
        {"settings", screenshot(menuQuit, 520, shots.path / "settings.png")},
        {"credits", screenshot(menuQuit, 700, shots.path / "credits.png")},
        {"end book", screenshot(wholeRun, 1966, shots.path / "end-book.png")},
    };
    for (const auto& [name, picture] : pictures)
    {
        ASSERT_EQ(picture.getWidth(), 640u) << name;
        // A mean brightness above 0.1 rules out a black or empty frame.
        EXPECT_GT(screenshots::meanBrightness(picture), 0.1) << name;
    }
    // Every pair is compared, ten in all, and each must differ by more than 0.03 on average.
    for (std::size_t a = 0; a < pictures.size(); ++a)
        for (std::size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_GT(screenshots::meanDifference(pictures[a].second, pictures[b].second), 0.03)
                << pictures[a].first << " and " << pictures[b].first;
}
