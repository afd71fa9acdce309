/*
 * Runs the built game as a separate process on a fixture level and checks the trace lines it
 * prints and the screenshot it saves. LevelData builds a private data folder that links to
 * everything the build ships, except that its levels folder holds only the fixture, renamed to the
 * level name that play passes. play always runs a 320x200 window with a fixed time step, so a
 * frame count stands for a fixed amount of game time. Runs of N and N+1 frames then pin the frame
 * in which an event happens.
 */
#include "app/TraceLines.h"
#include "support/GameProcess.h"
#include "support/HeadlessOgre.h"

#include <OgreColourValue.h>
#include <OgreImage.h>
#include <OgreRoot.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
// The game's data folder with the fixture level as "scene.scene": everything else is the build's.
class LevelData
{
public:
    // The folder name carries the process id, so test processes running at once each get their own
    // folder.
    explicit LevelData(const std::string& fixture)
        : mFolder(std::filesystem::temp_directory_path() / ("quellmark-level-" + std::to_string(::getpid())))
    {
        namespace fs = std::filesystem;
        // Clears any folder left by an earlier run that had the same process id, so the links and
        // the copy below do not collide with old entries.
        fs::remove_all(mFolder);
        const fs::path built = QUELLMARK_BUILD_DATA_DIR;
        fs::create_directories(mFolder / "media" / "levels");
        // Links each top-level entry except "media", which is rebuilt as a real folder so that its
        // "levels" subfolder can be a real folder too and hold only the fixture.
        for (const fs::directory_entry& entry : fs::directory_iterator(built))
            if (entry.path().filename() != "media")
                fs::create_symlink(entry.path(), mFolder / entry.path().filename());
        for (const fs::directory_entry& entry : fs::directory_iterator(built / "media"))
            if (entry.path().filename() != "levels")
                fs::create_symlink(entry.path(), mFolder / "media" / entry.path().filename());
        // Stored under the name "scene", which play passes with --level, whichever fixture the
        // test chose.
        fs::copy_file(fs::path(QUELLMARK_TEST_FIXTURES) / "states" / fixture, mFolder / "media/levels/scene.scene");
    }

    // std::filesystem::remove_all deletes the symlinks themselves, not the build's files they
    // point to.
    ~LevelData() { std::filesystem::remove_all(mFolder); }

    // Passed to the game process so that it reads this folder instead of the build's data folder.
    std::map<std::string, std::string> environment() const { return {{"QUELLMARK_DATA", mFolder.string()}}; }

private:
    std::filesystem::path mFolder;
};

// With a step of 0.0166 s, 18 frames are about 0.3 s of game time. An empty screenshot path leaves
// out the --screenshot option.
GameProcess::Result play(const LevelData& data, int frames, const std::string& screenshot = "")
{
    std::vector<std::string> arguments = {"--windowed", "320x200",     "--level", "scene", "--fixed-step",
                                          "0.0166",     "--frames", std::to_string(frames)};
    if (!screenshot.empty())
        arguments.insert(arguments.end(), {"--screenshot", screenshot});
    return GameProcess::run(arguments, data.environment());
}

// Requires the line end right after the text, so a longer line that only starts with the text does
// not count.
bool has(const std::string& output, const std::string& line)
{
    return output.find(line + "\n") != std::string::npos;
}
}

TEST(GameStateWindow, AnAttackedWindowFallsInTheFrameItsTuningGives)
{
    const LevelData data("siege.scene");
    // At 18 frames the window still stands; the run at 19 frames below shows it breaks in exactly
    // the next frame.
    const GameProcess::Result before = play(data, 18);
    ASSERT_EQ(before.exitCode, 0) << before.errors;
    EXPECT_TRUE(has(before.output, "Room 00 attacked")) << "the window's attack marks its room at the start";
    EXPECT_FALSE(has(before.output, "One_side_window_00_00 broken")) << before.output;

    const GameProcess::Result after = play(data, 19);
    ASSERT_EQ(after.exitCode, 0) << after.errors;
    const auto broken = after.output.find("One_side_window_00_00 broken\n");
    const auto lost = after.output.find("Room 00 lost\n");
    const auto spread = after.output.find("Room 01 attacked\n");
    ASSERT_NE(broken, std::string::npos) << after.output;
    ASSERT_NE(lost, std::string::npos);
    ASSERT_NE(spread, std::string::npos) << "the invasion spreads through the door";
    // Compares positions in the output, so the trace must show the break, then the lost room, then
    // the spread.
    EXPECT_LT(broken, lost);
    EXPECT_LT(lost, spread);
    EXPECT_FALSE(has(after.output, "door_00_01_00 broken"));
    EXPECT_NE(after.output.find(TraceLines::gameExited), std::string::npos);
}

TEST(GameStateWindow, TheDoorBehindTheLostRoomFallsNextAndTheLevelIsDrawn)
{
    const LevelData data("siege.scene");
    // Same pinning as the first test: the door still holds after 49 frames and falls by frame 50.
    const GameProcess::Result holding = play(data, 49);
    ASSERT_EQ(holding.exitCode, 0) << holding.errors;
    EXPECT_FALSE(has(holding.output, "door_00_01_00 broken"));

    const auto shot = std::filesystem::temp_directory_path() / ("quellmark-siege-" + std::to_string(::getpid()) + ".png");
    const GameProcess::Result fallen = play(data, 50, shot.string());
    ASSERT_EQ(fallen.exitCode, 0) << fallen.errors;
    EXPECT_TRUE(has(fallen.output, "door_00_01_00 broken")) << fallen.output;
    EXPECT_TRUE(has(fallen.output, "Room 01 lost"));

    HeadlessOgre::loadImageCodecs();
    Ogre::Image picture;
    picture.load(Ogre::Root::openFileStream(shot.string()), "png");
    ASSERT_EQ(picture.getWidth(), 320u);
    double brightness = 0.0;
    // Samples every fourth pixel in each direction. At 320x200 that is 80 x 50 = 4000 pixels, or
    // 12000 channel values.
    for (std::uint32_t y = 0; y < picture.getHeight(); y += 4)
        for (std::uint32_t x = 0; x < picture.getWidth(); x += 4)
        {
            const Ogre::ColourValue colour = picture.getColourAt(x, y, 0);
            brightness += colour.r + colour.g + colour.b;
        }
    // Divides by the sample count times three channels, so the figure is the mean channel value in
    // 0..1. A nearly black picture stays below 0.05.
    EXPECT_GT(brightness / ((picture.getHeight() / 4) * (picture.getWidth() / 4) * 3.0), 0.05)
        << "the rooms and the tabs are drawn";
    std::filesystem::remove(shot);
}

TEST(GameStateWindow, ALevelWithoutItsCamerasStopsTheGameWithTheirName)
{
    // The fixture lacks the cameras the game needs, so the game must exit with status 1 and name
    // the missing camera on its error stream.
    const LevelData data("no_cameras.scene");
    const GameProcess::Result run = play(data, 5);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("An exception has occured!"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("Camera00"), std::string::npos) << run.errors;
}
