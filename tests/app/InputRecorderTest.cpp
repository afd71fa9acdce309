/*
 * Checks that InputRecorder puts the replay header on disk as soon as it is constructed, and then
 * appends each key and mouse event it hears right away, tagged with the frame last given to
 * startFrame. finish closes the recording with an end frame, and events heard after it are
 * dropped. The file is read back with ReplayFile::read to compare the header, the events and the
 * end frame. A second case checks that a path that cannot be opened raises a runtime_error whose
 * message contains that path.
 */
#include "app/InputRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace
{
// Reads the whole file in binary mode, so the text is compared byte for byte with no newline
// translation.
std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Uses the header's 640x360 window, so positions become fractions of it: pointerAt(160, 90) is
// recorded as 0.25 0.25.
OIS::MouseState pointerAt(int x, int y)
{
    OIS::MouseState state;
    state.width = 640;
    state.height = 360;
    state.X.abs = x;
    state.Y.abs = y;
    return state;
}

struct InputRecorderTest : testing::Test
{
    // The destructor removes the file even when an expectation has failed.
    ~InputRecorderTest() override { std::filesystem::remove(file); }

    // The process id in the name keeps test processes that run at the same time off each other's
    // file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quellmark-recorder-" + std::to_string(getpid()) + ".replay");
    // The fields are level, optional fixed step (none here), seed 42 and window 640x360.
    const ReplayFile::Header header{"scene.scene", std::nullopt, 42, 640, 360};
};
}

TEST_F(InputRecorderTest, EachEventIsOnDiskAsSoonAsItIsHeard)
{
    InputRecorder recorder(file, header);
    // Before any event, the file holds exactly the header text.
    EXPECT_EQ(contents(file), ReplayFile::headerText(header));

    recorder.startFrame(3);
    OIS::MouseState wheel = pointerAt(160, 90);
    wheel.Z.rel = 120;
    recorder.mouseMoved(OIS::MouseEvent(nullptr, wheel));
    // The line takes the frame from startFrame(3), x = 160/640 and y = 90/360, and the wheel turn
    // 120 unscaled.
    EXPECT_EQ(contents(file), ReplayFile::headerText(header) + "3 move 0.25 0.25 120\n");

    // This press is still tagged frame 3, because startFrame(5) only comes after it. (640, 0)
    // becomes 1.0 0.0.
    recorder.mousePressed(OIS::MouseEvent(nullptr, pointerAt(640, 0)), OIS::MB_Middle);
    recorder.startFrame(5);
    recorder.keyPressed(OIS::KeyEvent(nullptr, OIS::KC_A, 'a'));
    recorder.keyReleased(OIS::KeyEvent(nullptr, OIS::KC_A, 0));
    // (700, -5) lies outside the window and is expected back as 1.0 0.0.
    recorder.mouseReleased(OIS::MouseEvent(nullptr, pointerAt(700, -5)), OIS::MB_Middle);
    recorder.finish(9);
    // Comes after finish(9), so it must not reach the file.
    recorder.keyPressed(OIS::KeyEvent(nullptr, OIS::KC_B, 'b'));

    const auto read = ReplayFile::read(file);
    ASSERT_TRUE(std::holds_alternative<ReplayFile>(read)) << std::get<ReplayFile::Problem>(read).text();
    const ReplayFile& recording = std::get<ReplayFile>(read);
    EXPECT_EQ(recording.header, header);
    using Kind = ReplayFile::Event::Kind;
    const std::vector<ReplayFile::Event> expected = {
        {.frame = 3, .kind = Kind::Move, .x = 0.25, .y = 0.25, .wheel = 120},
        {.frame = 3, .kind = Kind::Press, .x = 1.0, .y = 0.0, .button = OIS::MB_Middle},
        {.frame = 5, .kind = Kind::KeyDown, .key = OIS::KC_A, .text = 'a'},
        {.frame = 5, .kind = Kind::KeyUp, .key = OIS::KC_A, .text = 0},
        {.frame = 5, .kind = Kind::Release, .x = 1.0, .y = 0.0, .button = OIS::MB_Middle},
    };
    EXPECT_EQ(recording.events, expected) << "a pointer past the window's edge is kept on it";
    EXPECT_EQ(recording.endFrame, 9) << "nothing is written after the end";
}

TEST_F(InputRecorderTest, AFileThatCannotBeWrittenIsNamed)
{
    // The folder does not exist, so the constructor cannot create the file.
    const std::string folder = "/nonexistent-quellmark-folder/run.replay";
    try
    {
        InputRecorder recorder(folder, header);
        // Reached only if the constructor did not throw.
        FAIL() << "no error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find(folder), std::string::npos) << error.what();
    }
}
