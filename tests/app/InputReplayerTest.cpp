/*
 * Checks InputReplayer in two roles. launchOptions merges command-line LaunchOptions with a
 * recording's header: the recording decides the level, step, seed and last frame, while a flag
 * that contradicts it gives a ReplayFile::Problem naming the file and the header line. playFrame
 * feeds recorded events back through an InputManager. The round-trip test records through a real
 * InputManager driven by fake devices into a file and reads it back. It then replays at twice the
 * window size with the devices ignored, and compares what the listeners heard, frame by frame.
 */
#include "app/InputReplayer.h"

#include "app/InputManager.h"
#include "app/InputRecorder.h"

#include "InputDevices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
// Builds an in-memory recording with no events: level tutorial.scene, seed 7, window 640x360, and
// the given step and end frame.
ReplayFile recordingOf(std::optional<float> step, std::optional<long> end)
{
    ReplayFile recording;
    recording.name = "run.replay";
    recording.header = {"tutorial.scene", step, 7, 640, 360};
    recording.endFrame = end;
    return recording;
}
}

TEST(InputReplayer, TheRecordingChoosesLevelStepAndSeed)
{
    LaunchOptions given;
    given.replay = "run.replay";
    given.windowWidth = 800;
    given.windowHeight = 450;
    // The end frame is 301 and the launch is expected to run 300 frames.
    const auto launch = InputReplayer::launchOptions(given, recordingOf(0.02f, 301));
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(launch)) << std::get<ReplayFile::Problem>(launch).text();
    const LaunchOptions& options = std::get<LaunchOptions>(launch);
    EXPECT_EQ(options.level, "tutorial.scene");
    EXPECT_EQ(options.fixedStep, 0.02f);
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.frames, 300) << "it stops in the frame the recording stopped in";
    // The window size is not taken from the recording: 800 from the command line stays, not the
    // recorded 640.
    EXPECT_EQ(options.windowWidth, 800) << "any window size";

    given.frames = 50;
    given.fixedStep = 0.1f;
    // With no recorded step, the given --frames 50 wins over the recorded end 301, and the given
    // step 0.1 is kept.
    const auto variable = InputReplayer::launchOptions(given, recordingOf(std::nullopt, 301));
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(variable));
    EXPECT_EQ(std::get<LaunchOptions>(variable).frames, 50);
    EXPECT_EQ(std::get<LaunchOptions>(variable).fixedStep, 0.1f) << "a recording of variable steps imposes none";

    // A run recorded from a screen starts there, whatever --skip-intro says.
    for (const auto& [screen, skipIntro] : {std::pair{ReplayFile::fromIntro, false}, {ReplayFile::fromMenu, true}})
    {
        // skipIntro is asked for the opposite of what each screen implies. The result must follow
        // the recording, with an empty level since no scene file is loaded.
        ReplayFile recording = recordingOf(0.02f, 301);
        recording.header.level = screen;
        LaunchOptions asked;
        asked.skipIntro = !skipIntro;
        const auto started = InputReplayer::launchOptions(asked, recording);
        ASSERT_TRUE(std::holds_alternative<LaunchOptions>(started)) << screen;
        EXPECT_EQ(std::get<LaunchOptions>(started).level, "") << screen;
        EXPECT_EQ(std::get<LaunchOptions>(started).skipIntro, skipIntro) << screen;
    }
}

TEST(InputReplayer, ACommandLineContradictingTheRecordingNamesItsLine)
{
    // what labels the case, given is the command line, level is the recorded level, line is the
    // expected header line (0 meaning no Problem), and reason must appear inside the Problem's
    // reason.
    struct Case
    {
        const char* what;
        LaunchOptions given;
        std::string level;
        int line;
        std::string reason;
    };
    // Each option set differs from recordingOf's header in one field, except same, which matches
    // it in level, step and seed.
    LaunchOptions otherLevel, otherStep, otherSeed, same;
    otherLevel.level = "scene.scene";
    otherStep.fixedStep = 0.0166f;
    otherSeed.seed = 8;
    same.level = "tutorial.scene";
    same.fixedStep = 0.02f;
    same.seed = 7;
    const std::vector<Case> cases = {
        {"level", otherLevel, "tutorial.scene", ReplayFile::levelLine,
         "recorded on the level tutorial.scene, but --level asks for scene.scene"},
        {"unknown level", same, "roof.scene", ReplayFile::levelLine, "roof.scene is not one of this game's"},
        {"screen", same, ReplayFile::fromMenu, ReplayFile::levelLine,
         "recorded from the menu, but --level asks for tutorial.scene"},
        {"step", otherStep, "tutorial.scene", ReplayFile::stepLine,
         "recorded with a time step of 0.02 s, but --fixed-step asks for 0.0166 s"},
        {"seed", otherSeed, "tutorial.scene", ReplayFile::seedLine, "recorded with the seed 7, but --seed asks for 8"},
        {"agreeing", same, "tutorial.scene", 0, ""},
    };
    for (const Case& contradiction : cases)
    {
        // The recording has no end frame, which does not on its own stop a launch (see the
        // agreeing case).
        ReplayFile recording = recordingOf(0.02f, std::nullopt);
        recording.header.level = contradiction.level;
        const auto launch = InputReplayer::launchOptions(contradiction.given, recording);
        if (contradiction.line == 0)
        {
            EXPECT_TRUE(std::holds_alternative<LaunchOptions>(launch)) << contradiction.what;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ReplayFile::Problem>(launch)) << contradiction.what;
        const ReplayFile::Problem& problem = std::get<ReplayFile::Problem>(launch);
        // The Problem names the recording by its name field, here run.replay.
        EXPECT_EQ(problem.file, "run.replay");
        EXPECT_EQ(problem.line, contradiction.line) << contradiction.what;
        EXPECT_NE(problem.reason.find(contradiction.reason), std::string::npos) << problem.text();
    }
}

// What the devices gave in a window of 640x360 comes back, frame by frame, in one of 1280x720.
TEST(InputReplayer, RecordedInputComesBackInItsFramesAtAnyWindowSize)
{
    // The process id keeps parallel runs apart. The file is removed right after it is read.
    const auto file = std::filesystem::temp_directory_path() / ("quellmark-replayer-" + std::to_string(getpid()));
    EventLog heard;
    {
        // The block ends the recorder, manager and fake devices before the file is read back.
        FakeKeyboard keyboard;
        FakeMouse mouse;
        InputManager input;
        // The recording window matches the header's 640x360. Replay below uses 1280x720, so every
        // position should double.
        input.attachDevices(&keyboard, &mouse, 640, 360);
        InputRecorder recorder(file, {"tutorial.scene", 0.02f, 7, 640, 360});
        // heard gets exactly what a game listener would get during recording, to compare with the
        // replay later.
        input.addKeyListener(&heard, "GameManager");
        input.addMouseListener(&heard, "GameManager");
        input.addKeyListener(&recorder, "Recorder");
        input.addMouseListener(&recorder, "Recorder");
        for (long frame = 1; frame <= 6; ++frame)
        {
            // startFrame comes before capture, so the events captured in this frame are tagged
            // with it.
            recorder.startFrame(frame);
            if (frame == 2)
                mouse.places = {{100, 50}, {213, 119}};
            if (frame == 4)
            {
                // Frame 4 adds a left-button press and a Delete key-down, two more events.
                mouse.presses = {OIS::MB_Left};
                keyboard.pressed = {OIS::KC_DELETE};
            }
            input.capture();
        }
        // Writes the end at frame 6, after which isOver is expected once frame 6 has played.
        recorder.finish(6);
    }
    auto read = ReplayFile::read(file);
    // Removed before the assertion, so a failed read still leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(std::holds_alternative<ReplayFile>(read)) << std::get<ReplayFile::Problem>(read).text();

    FakeKeyboard keyboard;
    FakeMouse mouse;
    InputManager input;
    input.attachDevices(&keyboard, &mouse, 1280, 720);
    // Device input is ignored from here on. The fake mouse's (1, 1) each frame must never reach
    // the listeners; only replayed events count.
    input.setDevicesIgnored(true);
    EventLog replayed;
    input.addKeyListener(&replayed, "GameManager");
    input.addMouseListener(&replayed, "GameManager");
    InputReplayer replayer(std::move(std::get<ReplayFile>(read)));

    // Running totals after each frame: nothing in frame 1, the two moves by frame 2, the press and
    // key-down by frame 4, then nothing more.
    const std::vector<std::size_t> heardBy = {0, 2, 2, 4, 4, 4};
    for (long frame = 1; frame <= 6; ++frame)
    {
        mouse.places = {{1, 1}};
        input.capture();
        // Each frame replays after capture, the order a game loop would use.
        replayer.playFrame(frame, input);
        EXPECT_EQ(replayed.entries.size(), heardBy[frame - 1]) << "frame " << frame;
    }
    EXPECT_TRUE(replayer.isOver());
    ASSERT_EQ(replayed.entries.size(), heard.entries.size());
    for (std::size_t i = 0; i < heard.entries.size(); ++i)
    {
        const EventLog::Entry& original = heard.entries[i];
        const EventLog::Entry& again = replayed.entries[i];
        EXPECT_EQ(again.kind, original.kind) << i;
        EXPECT_EQ(again.button, original.button) << i;
        EXPECT_EQ(again.key, original.key) << i;
        // Key-down entries carry no position worth comparing, so only kind, button and key are
        // checked for them.
        if (again.kind == "key-down")
            continue;
        // Absolute positions double: the recorded (100, 50) comes back as (200, 100) in 1280x720.
        EXPECT_EQ(again.state.X.abs, original.state.X.abs * 2) << i;
        EXPECT_EQ(again.state.Y.abs, original.state.Y.abs * 2) << i;
        EXPECT_EQ(again.state.X.rel, original.state.X.rel * 2) << i;
        EXPECT_EQ(again.state.width, 1280) << i;
        EXPECT_EQ(again.state.buttons, original.state.buttons) << i;
    }
    // The pointer ends at the last recorded place (213, 119) doubled, that is (426, 238), not at
    // the ignored (1, 1).
    EXPECT_EQ(input.pointer().X.abs, 426);
    EXPECT_EQ(input.pointer().Y.abs, 238);
}
