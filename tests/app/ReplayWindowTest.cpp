/*
 * Checks the game's replay recordings end to end by running the game as a separate process. A run
 * with scripted pointer moves and a key press writes a recording and a last screenshot, and
 * ReplayFile reads the recording back. Replays at the same and at a larger window size must then
 * draw the same result. Damaged or contradicted recordings must be refused with exit status 1 and
 * a file:line message before any level opens, and profiling a replay must leave its trace and
 * picture unchanged. The helpers compare pictures pixel by pixel, detect the console by the
 * darkness of the screen's middle, and poll the recording for lines the game has written.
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

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace
{
// The game state's trace once it has built the level and shows it.
const char* const gameStarted = TraceLines::gameViewportMade;
// Used as --frames for the recording and for the larger replay. The read-back end frame is one
// past it (301), and the key press must land before frame 300 to show in the last picture.
const char* const frames = "300";

// Scratch folder that is created on construction and removed with all its contents on destruction,
// so a test's files go away even when an ASSERT returns early.
struct Folder
{
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }

    // The process id in the name keeps test processes running at the same time apart. A default
    // member initializer runs before the constructor body, so the path is set before
    // create_directories uses it.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("quellmark-replay-" + std::to_string(getpid()));
};

// Loops over a's dimensions only and reads b with the same indices, so each caller asserts equal
// width and height first. Only slice 0 of each image is compared.
std::size_t differingPixels(const Ogre::Image& a, const Ogre::Image& b)
{
    std::size_t count = 0;
    for (std::uint32_t y = 0; y < a.getHeight(); ++y)
        for (std::uint32_t x = 0; x < a.getWidth(); ++x)
            if (a.getColourAt(x, y, 0) != b.getColourAt(x, y, 0))
                ++count;
    return count;
}

// The console's log, black, covers the middle of the screen where the room shows otherwise.
bool consoleShows(const Ogre::Image& picture)
{
    const auto width = picture.getWidth();
    const auto height = picture.getHeight();
    float brightest = 0.0f;
    // Samples the middle tenth across and down. At 640x360 that is rows 144 to 179 (360*40/100 to
    // 360*50/100, end excluded) and columns 288 to 351.
    for (std::uint32_t y = height * 40 / 100; y < height * 50 / 100; ++y)
        for (std::uint32_t x = width * 45 / 100; x < width * 55 / 100; ++x)
        {
            const Ogre::ColourValue colour = picture.getColourAt(x, y, 0);
            brightest = std::max({brightest, colour.r, colour.g, colour.b});
        }
    // The console counts as showing only when no channel of any sampled pixel reaches 0.05.
    return brightest < 0.05f;
}

// A file that cannot be opened yields an empty string, so waitForText simply keeps polling until
// the game creates it.
std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Polls every 100 ms until the file holds the text or the timeout passes. This lets the test act
// only after the game has written an event; on timeout it returns false and the caller reports the
// file.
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

// Relies on the xdotool command, with coordinates relative to the given window. A nonzero exit
// status fails the test through EXPECT, without stopping it.
void movePointer(unsigned long window, int x, int y)
{
    const std::string line =
        "xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " + std::to_string(y);
    EXPECT_EQ(std::system(line.c_str()), 0) << line;
}
}

// The player moves the pointer and opens the console with Delete; the recording of it, played
// back, draws the very same last frame, and plays in a window of another size too.
TEST(Replay, ARecordedGestureDrawsTheSameFrameAgain)
{
    const Folder folder;
    const auto recording = folder.path / "console.replay";
    const auto recorded = folder.path / "recorded.png";
    {
        // The recording run pins what shapes the frames (level, window size, fixed step, seed and
        // frame count) and writes both the last frame's screenshot and the recording.
        GameProcess game({"--level", "tutorial", "--windowed", "640x360", "--fixed-step", "0.02", "--seed", "7",
                          "--frames", frames, "--screenshot", recorded.string(), "--record", recording.string()});
        const unsigned long window = game.waitForWindow(60s);
        ASSERT_NE(window, 0u) << game.errors();
        ASSERT_TRUE(game.waitForOutput(gameStarted, 60s)) << game.output();
        movePointer(window, 400, 200);
        // Seeing a move line confirms the first movement was recorded before the second is sent.
        ASSERT_TRUE(waitForText(recording, " move ", 10s)) << contents(recording);
        movePointer(window, 420, 215);
        std::this_thread::sleep_for(300ms);
        game.pressKey(window, "Delete");
        // The key-up line shows the whole press reached the recording. Only then is the game left
        // to finish its frames and exit on its own.
        ASSERT_TRUE(waitForText(recording, " key-up 211 ", 10s)) << contents(recording);
        ASSERT_EQ(game.wait(120s), 0) << game.errors();
    }

    // read gives either a ReplayFile or a Problem whose text explains the refusal.
    const auto read = ReplayFile::read(recording);
    ASSERT_TRUE(std::holds_alternative<ReplayFile>(read)) << std::get<ReplayFile::Problem>(read).text();
    const ReplayFile& content = std::get<ReplayFile>(read);
    // The header stores the level as the scene name with its extension, although the command line
    // gave just tutorial.
    EXPECT_EQ(content.header, (ReplayFile::Header{"tutorial.scene", 0.02f, 7, 640, 360}));
    EXPECT_EQ(content.endFrame, 301);
    const auto key = std::find_if(content.events.begin(), content.events.end(), [](const ReplayFile::Event& event) {
        return event.kind == ReplayFile::Event::Kind::KeyDown && event.key == 211;
    });
    ASSERT_NE(key, content.events.end());
    // The console that Delete opens must appear by the last frame, so the key-down has to come
    // before frame 300.
    ASSERT_LT(key->frame, 300) << "Delete came too late to show in the last frame: give the run more frames\n"
                               << contents(recording);

    const auto replayed = folder.path / "replayed.png";
    // This replay passes no level, step, seed or frame count, so a pixel-for-pixel match shows
    // that the recording alone reproduces the run.
    const GameProcess::Result replay =
        GameProcess::run({"--replay", recording.string(), "--windowed", "640x360", "--screenshot", replayed.string()});
    ASSERT_EQ(replay.exitCode, 0) << replay.errors;
    const Ogre::Image before = screenshots::load(recorded);
    const Ogre::Image after = screenshots::load(replayed);
    ASSERT_EQ(after.getWidth(), before.getWidth());
    ASSERT_EQ(after.getHeight(), before.getHeight());
    // Without this check, two equal pictures that both lack the console would pass.
    EXPECT_TRUE(consoleShows(before));
    EXPECT_EQ(differingPixels(before, after), 0u);

    const auto larger = folder.path / "larger.png";
    // 800x450 has the same 16:9 shape as 640x360. Pixels cannot be compared across sizes, so only
    // the size and the console are checked.
    const GameProcess::Result elsewhere = GameProcess::run(
        {"--replay", recording.string(), "--windowed", "800x450", "--frames", frames, "--screenshot", larger.string()});
    ASSERT_EQ(elsewhere.exitCode, 0) << elsewhere.errors;
    const Ogre::Image replayedLarger = screenshots::load(larger);
    ASSERT_EQ(replayedLarger.getWidth(), 800u);
    ASSERT_EQ(replayedLarger.getHeight(), 450u);
    EXPECT_TRUE(consoleShows(replayedLarger));
}

TEST(Replay, ARecordingTheGameCannotPlayIsRefusedBeforeAnythingOpens)
{
    const Folder folder;
    const std::string header = "quellmark-replay 1\nlevel tutorial.scene\nstep 0.02\nseed 7\nwindow 640 360\n";
    struct Case
    {
        std::string text;
        std::vector<std::string> options;
        std::string message;
    };
    // Covers frames out of order, a last event cut short with no newline, a --level that
    // contradicts the recording (reported with .scene added), an unknown format version, and a
    // file that opens with non-text bytes.
    const std::vector<Case> cases = {
        {header + "3 move 0.5 0.5 0\n2 key-down 211 127\n", {}, ":7: frame 2 comes after frame 3"},
        {header + "3 move 0.5 0.5 0\n4 move 0.5 0.5", {}, ":7: the line is cut short"},
        {header, {"--level", "scene"}, ":2: recorded on the level tutorial.scene, but --level asks for scene.scene"},
        {"quellmark-replay 2\n", {}, ":1: format version 2"},
        {std::string("\x7f" "ELF\x02\x01\x01\0", 8), {}, ":1: byte 0x7f at column 1 is not text"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const auto file = folder.path / ("damaged" + std::to_string(i) + ".replay");
        // The temporary stream is flushed and closed at the end of the statement, before the game
        // reads the file.
        std::ofstream(file, std::ios::binary) << cases[i].text;
        std::vector<std::string> arguments = {"--replay", file.string()};
        arguments.insert(arguments.end(), cases[i].options.begin(), cases[i].options.end());
        // An empty DISPLAY leaves no X display to open, so the refusal must come before any
        // window.
        const GameProcess::Result run = GameProcess::run(arguments, {{"DISPLAY", ""}});
        EXPECT_EQ(run.exitCode, 1) << cases[i].message;
        EXPECT_NE(run.errors.find(file.string() + cases[i].message), std::string::npos) << run.errors;
        // The absence of the scene manager's trace line shows that no level was opened.
        EXPECT_EQ(run.output.find(TraceLines::sceneManagerMade), std::string::npos) << "no level was opened";
    }
}

// Profiling draws every other ten frames of the level without the game: the game, its trace and
// its last picture are those of the run without it, and the report compares the two costs.
TEST(Replay, ProfilingLeavesTheGameAsItPlays)
{
    const Folder folder;
    // A stored recording under the test fixtures path, played twice: once plainly and once with
    // --profile.
    const std::string recording =
        (std::filesystem::path(QUELLMARK_TEST_FIXTURES) / "replays" / "attacked-door.replay").string();
    const auto plainPicture = folder.path / "plain.png";
    const auto profiledPicture = folder.path / "profiled.png";
    const GameProcess::Result plain =
        GameProcess::run({"--replay", recording, "--windowed", "640x360", "--screenshot", plainPicture.string()});
    const GameProcess::Result profiled = GameProcess::run(
        {"--replay", recording, "--windowed", "640x360", "--screenshot", profiledPicture.string(), "--profile"});
    ASSERT_EQ(plain.exitCode, 0) << plain.errors;
    ASSERT_EQ(profiled.exitCode, 0) << profiled.errors;

    // Captures two millisecond costs, two frame counts and their ratio. Because the report line
    // and its newline are cut from the output below, this line is the only output --profile may
    // add.
    const std::regex report(
        R"(Frame cost: ([0-9.]+) ms with the game, ([0-9.]+) ms for the level alone \(medians of (\d+) and (\d+) frames\): ([0-9.]+) times\n)");
    std::smatch figures;
    ASSERT_TRUE(std::regex_search(profiled.output, figures, report)) << profiled.output;
    EXPECT_GT(std::stod(figures[1]), 0.0);
    EXPECT_GT(std::stod(figures[2]), 0.0);
    EXPECT_GT(std::stoi(figures[3]), 150) << "of some 400 frames shown, nine in twenty are the game's, counted";
    // Each median must rest on more than 150 frames.
    EXPECT_GT(std::stoi(figures[4]), 150);
    // The state manager's trace names its address, which each run draws anew.
    const std::regex address("0x[0-9a-f]+");
    // Removes the report from the profiled output and reduces every hex address in both outputs to
    // 0x, then demands the rest be identical.
    EXPECT_EQ(std::regex_replace(std::regex_replace(profiled.output, report, ""), address, "0x"),
              std::regex_replace(plain.output, address, "0x"));

    const Ogre::Image before = screenshots::load(plainPicture);
    const Ogre::Image after = screenshots::load(profiledPicture);
    ASSERT_EQ(after.getWidth(), before.getWidth());
    EXPECT_EQ(differingPixels(before, after), 0u) << "the HUD and overlays show again";
}
