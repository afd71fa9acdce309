/*
 * Checks the text format of ReplayFile. text() followed by parse() must give back the same
 * recording. Windows line endings and tab spacing are accepted, and a file cut between lines still
 * reads without its end. Each kind of damage must give a Problem with the right line number and
 * reason. The header is five lines: format and version, level, step, seed and window. Each later
 * line is a frame number followed by an event, and an optional end line closes the file.
 */
#include "app/ReplayFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
using Kind = ReplayFile::Event::Kind;

const std::string header = "quellmark-replay 1\n"
                           "level tutorial.scene\n"
                           "step 0.02\n"
                           "seed 7\n"
                           "window 640 360\n";

// The values sit at the edges of their ranges: seed 4294967295, positions at 0 and 1 and 1e-9,
// button 7, key 255, text 0x10FFFF, and a frame number too large for 32 bits.
ReplayFile sample()
{
    ReplayFile recording;
    recording.header = {"tutorial.scene", 0.02f, 4294967295u, 640, 360};
    recording.events = {
        {.frame = 1, .kind = Kind::Move, .x = 0.0, .y = 0.0, .wheel = 0},
        {.frame = 12, .kind = Kind::Move, .x = 417.0 / 640.0, .y = 1.0 / 3.0, .wheel = -240},
        {.frame = 12, .kind = Kind::Press, .x = 1.0, .y = 0.5, .button = 0},
        {.frame = 15, .kind = Kind::Release, .x = 0.999, .y = 1e-9, .button = 7},
        {.frame = 20, .kind = Kind::KeyDown, .key = 211, .text = 127},
        {.frame = 20, .kind = Kind::KeyUp, .key = 30, .text = 0x10FFFF},
        {.frame = 2'000'000'000'000, .kind = Kind::KeyDown, .key = 255, .text = 233},
    };
    // The end is one frame past the last event.
    recording.endFrame = 2'000'000'000'001;
    return recording;
}
}

TEST(ReplayFile, WrittenThenReadGivesTheSameRecording)
{
    // Round-trips once with a fixed step and once with none.
    for (const std::optional<float> step : {std::optional<float>(0.0166f), std::optional<float>()})
    {
        ReplayFile written = sample();
        written.header.fixedStep = step;
        const auto read = ReplayFile::parse(written.text(), "run.replay");
        ASSERT_TRUE(std::holds_alternative<ReplayFile>(read)) << std::get<ReplayFile::Problem>(read).text();
        const ReplayFile& content = std::get<ReplayFile>(read);
        EXPECT_EQ(content.name, "run.replay");
        EXPECT_EQ(content.header, written.header);
        // Exact equality of the doubles, so text() must print every digit that parse() needs to
        // rebuild the same value.
        EXPECT_EQ(content.events, written.events) << "positions come back to the last bit";
        EXPECT_EQ(content.endFrame, written.endFrame);
    }
    // 0.02f is written in its shortest form, not with the float's full digits.
    EXPECT_NE(sample().text().find("step 0.02\n"), std::string::npos) << "the step as given, not 0.0199999996";

    for (const char* screen : {ReplayFile::fromIntro, ReplayFile::fromMenu})
    {
        ReplayFile written = sample();
        written.header.level = screen;
        const auto read = ReplayFile::parse(written.text(), "run.replay");
        ASSERT_TRUE(std::holds_alternative<ReplayFile>(read)) << std::get<ReplayFile::Problem>(read).text();
        EXPECT_EQ(std::get<ReplayFile>(read).header.level, screen);
    }
}

TEST(ReplayFile, ARecordingCutBetweenLinesIsWholeWithoutItsEnd)
{
    // No end line: the events that were written are kept, and endFrame stays empty.
    const auto read = ReplayFile::parse(header + "3 key-down 211 127\n", "killed.replay");
    ASSERT_TRUE(std::holds_alternative<ReplayFile>(read)) << std::get<ReplayFile::Problem>(read).text();
    EXPECT_EQ(std::get<ReplayFile>(read).events.size(), 1u);
    EXPECT_FALSE(std::get<ReplayFile>(read).endFrame);
}

TEST(ReplayFile, LinesEndedTheWindowsWayAndSpacedByTabsAreRead)
{
    // CRLF endings, a tab and a double space between fields, "step variable" for no fixed step,
    // the name middle for button 2, and y = 1.0 at the window's edge all have to parse.
    const auto read = ReplayFile::parse("quellmark-replay 1\r\nlevel scene.scene\r\nstep variable\r\nseed 0\r\n"
                                        "window 1 16384\r\n4\tpress  middle 0 1\r\n",
                                        "edited.replay");
    ASSERT_TRUE(std::holds_alternative<ReplayFile>(read)) << std::get<ReplayFile::Problem>(read).text();
    const ReplayFile& content = std::get<ReplayFile>(read);
    EXPECT_FALSE(content.header.fixedStep);
    EXPECT_EQ(content.header.windowHeight, 16384);
    ASSERT_EQ(content.events.size(), 1u);
    EXPECT_EQ(content.events[0].button, 2);
    EXPECT_EQ(content.events[0].y, 1.0);
}

TEST(ReplayFile, DamagedFilesNameTheLineAndWhatIsWrong)
{
    // line is where the problem must be reported, and reason must appear inside the Problem's
    // reason.
    struct Case
    {
        std::string text;
        int line;
        std::string reason;
    };
    // The second case gives its length, 16, so the embedded zero bytes are kept. A file cut inside
    // a line is cut short, while one cut after a whole header line reports the missing next header
    // line.
    const std::vector<Case> cases = {
        {"", 1, "empty"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 1, "byte 0x89 at column 1 is not text"},
        {"hello\n", 1, "not a Quellmark input recording"},
        {"quellmark-replay\n", 1, "first line should be 'quellmark-replay 1'"},
        {"quellmark-replay 2\nlevel tutorial.scene\n", 1, "format version 2 is not one this game reads"},
        {"quellmark-replay one\n", 1, "'one' is not a whole number"},
        {"quellmark-replay 1\nstep 0.02\n", 2, "'level FILE.scene|intro|menu' expected, found 'step'"},
        {"quellmark-replay 1\nlevel ../roof.scene\n", 2, "neither a level file name"},
        {"quellmark-replay 1\nlevel tutorial\n", 2, "neither a level file name"},
        {"quellmark-replay 1\nlevel a.scene b.scene\n", 2, "found 2 values"},
        {"quellmark-replay 1\nlevel tutorial.scene\nstep -0.02\n", 3, "neither a positive number"},
        {"quellmark-replay 1\nlevel tutorial.scene\nstep nan\n", 3, "neither a positive number"},
        {"quellmark-replay 1\nlevel tutorial.scene\nstep 0.02\nseed -1\n", 4, "'-1' is not a whole number"},
        {"quellmark-replay 1\nlevel tutorial.scene\nstep 0.02\nseed 4294967296\n", 4, "from 0 to 4294967295"},
        {"quellmark-replay 1\nlevel tutorial.scene\nstep 0.02\nseed 7\nwindow 0 360\n", 5, "window side '0'"},
        {"quellmark-replay 1\nlevel tutorial.scene\nstep 0.02\nseed 7\nwindow 640\n", 5, "found 1 value"},
        {"quellmark-replay 1\nlevel tutorial.scene\nstep 0.02\n", 4, "the header ends early: 'seed N' expected"},
        {header + "12 jump 1 2\n", 6, "unknown event 'jump'"},
        {header + "12 move 0.5 0.5 0\n11 move 0.5 0.5 0\n", 7, "frame 11 comes after frame 12"},
        {header + "0 move 0.5 0.5 0\n", 6, "'0' is not a frame number"},
        {header + "99999999999999999999 move 0.5 0.5 0\n", 6, "is not a frame number"},
        {header + "12\n", 6, "frame 12 names no event"},
        {header + "12 move 1.5 0.5 0\n", 6, "'1.5' is outside the window"},
        {header + "12 move 0.5 -0.001 0\n", 6, "'-0.001' is outside the window"},
        {header + "12 move nan 0.5 0\n", 6, "'nan' is not a number"},
        {header + "12 move 0.5 0.5\n", 6, "'move X Y WHEEL' expected after the frame, found 2 values"},
        {header + "12 move 0.5 0.5 2147483647\n", 6, "the wheel turn '2147483647'"},
        {header + "12 press side 0.5 0.5\n", 6, "unknown button 'side'"},
        {header + "12 release left 0.5\n", 6, "found 2 values"},
        {header + "12 key-down 256 0\n", 6, "the key code '256'"},
        {header + "12 key-up -1 0\n", 6, "the key code '-1'"},
        {header + "12 key-down 30 1114112\n", 6, "the character '1114112'"},
        {header + "12 move 0.5 0.2", 6, "cut short"},
        {header + "12 move 0.5 0.25 0\n13 key-d", 7, "cut short"},
        {header + "12 move \x01\x02\n", 6, "byte 0x1 at column 9 is not text"},
        {header + "12 key-down 30 97\n\n", 7, "empty line"},
        {header + "300 end\n301 move 0.5 0.5 0\n", 7, "nothing may follow the end"},
        {header + "300 end now\n", 6, "'end' expected after the frame, found 1 value"},
    };
    for (const Case& damaged : cases)
    {
        const auto read = ReplayFile::parse(damaged.text, "damaged.replay");
        ASSERT_TRUE(std::holds_alternative<ReplayFile::Problem>(read)) << damaged.text;
        const ReplayFile::Problem& problem = std::get<ReplayFile::Problem>(read);
        EXPECT_EQ(problem.line, damaged.line) << damaged.text << "\n" << problem.text();
        EXPECT_NE(problem.reason.find(damaged.reason), std::string::npos) << damaged.text << "\n" << problem.text();
        // rfind with position 0 only matches at the start, so the text must begin with
        // "damaged.replay:N: ".
        EXPECT_EQ(problem.text().rfind("damaged.replay:" + std::to_string(damaged.line) + ": ", 0), 0u)
            << problem.text();
    }
}

TEST(ReplayFile, ReadNamesAFileItCannotRead)
{
    // A path that cannot be opened gives exactly this text, with no line number.
    const auto read = ReplayFile::read("/nonexistent/run.replay");
    ASSERT_TRUE(std::holds_alternative<ReplayFile::Problem>(read));
    EXPECT_EQ(std::get<ReplayFile::Problem>(read).text(), "/nonexistent/run.replay: cannot be read");

    const auto file = std::filesystem::temp_directory_path() / ("quellmark-replay-" + std::to_string(getpid()));
    // Written in binary, so the file holds exactly what text() produced.
    std::ofstream(file, std::ios::binary) << sample().text();
    const auto onDisk = ReplayFile::read(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(std::holds_alternative<ReplayFile>(onDisk)) << std::get<ReplayFile::Problem>(onDisk).text();
    // A recording read from disk is named by the path it was read from.
    EXPECT_EQ(std::get<ReplayFile>(onDisk).name, file.string());
    EXPECT_EQ(std::get<ReplayFile>(onDisk).events, sample().events);
}
