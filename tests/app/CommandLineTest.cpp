/*
 * Checks CommandLine::parse on argument lists that leave out the program name. Each option must
 * land in options, and --help and --version must choose their own actions. Malformed or
 * conflicting input must give Action::Error with a message. Level names must become scene files,
 * and --record, --replay and --seed must follow their rules. usage() must mention the options that
 * are checked.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, ReadsEveryOption)
{
    // "800x600" is split at the x into width and height. --screenshot-at takes two arguments, a
    // frame and a file, and may be repeated; the pairs are kept in the order given.
    const CommandLine command = CommandLine::parse({"--windowed", "800x600", "--skip-intro", "--fixed-step", "0.0166",
                                                    "--frames", "300", "--screenshot", "out.png", "--screenshot-at",
                                                    "20", "early.png", "--screenshot-at", "40", "later.png"});
    ASSERT_EQ(command.action, CommandLine::Action::Run);
    EXPECT_EQ(command.options.windowWidth, 800);
    EXPECT_EQ(command.options.windowHeight, 600);
    EXPECT_TRUE(command.options.skipIntro);
    EXPECT_FLOAT_EQ(*command.options.fixedStep, 0.0166f);
    EXPECT_EQ(command.options.frames, 300);
    EXPECT_EQ(command.options.screenshot, "out.png");
    EXPECT_EQ(command.options.screenshotsAt,
              (std::vector<std::pair<long, std::string>>{{20, "early.png"}, {40, "later.png"}}));
    EXPECT_FALSE(command.options.fullscreen);
}

TEST(CommandLine, HelpAndVersion)
{
    EXPECT_EQ(CommandLine::parse({"--help"}).action, CommandLine::Action::Help);
    EXPECT_EQ(CommandLine::parse({"--version"}).action, CommandLine::Action::Version);
    EXPECT_EQ(CommandLine::parse({}).action, CommandLine::Action::Run);
}

TEST(CommandLine, RejectsBadInputWithAMessage)
{
    // Each case fails for its own reason: an unknown option, a missing or malformed argument, a
    // zero or negative value, --fullscreen together with --windowed, or a level other than scene
    // or tutorial. Others are a level given with its extension, a seed past 32 bits (4294967296 is
    // 2^32, while 4294967295 is accepted below), --record without --level, and --record with
    // --replay.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},          {"--windowed"},         {"--windowed", "800"},    {"--windowed", "800x"},
        {"--windowed", "0x0"}, {"--fixed-step", "-1"}, {"--fixed-step", "abc"}, {"--frames", "0"},
        {"--frames", "12x"},  {"--screenshot"},       {"--fullscreen", "--windowed", "800x600"},
        {"--screenshot-at"},  {"--screenshot-at", "0", "a.png"}, {"--screenshot-at", "20"},
        {"--level"},          {"--level", "roof"},    {"--level", "scene.scene"},
        {"--seed"},           {"--seed", "-1"},       {"--seed", "4294967296"}, {"--seed", "7x"},
        {"--record"},         {"--replay"},           {"--record", "a.replay"},
        {"--level", "tutorial", "--record", "a.replay", "--replay", "b.replay"},
    };
    for (const auto& arguments : cases)
    {
        const CommandLine command = CommandLine::parse(arguments);
        EXPECT_EQ(command.action, CommandLine::Action::Error) << arguments.front();
        EXPECT_FALSE(command.error.empty()) << arguments.front();
    }
    // The message names the option that was rejected.
    EXPECT_NE(CommandLine::parse({"--bogus"}).error.find("--bogus"), std::string::npos);
}

TEST(CommandLine, LevelNamesTheSceneFileToPlay)
{
    // The bare name gains ".scene"; giving "scene.scene" itself is rejected above.
    EXPECT_EQ(CommandLine::parse({"--level", "scene"}).options.level, "scene.scene");
    EXPECT_EQ(CommandLine::parse({"--skip-intro", "--level", "tutorial"}).options.level, "tutorial.scene");
    EXPECT_TRUE(CommandLine::parse({}).options.level.empty());
    EXPECT_NE(CommandLine::usage().find("--level scene|tutorial"), std::string::npos);
}

TEST(CommandLine, RecordReplayAndSeed)
{
    const CommandLine recording =
        CommandLine::parse({"--level", "tutorial", "--record", "run.replay", "--seed", "4294967295"});
    ASSERT_EQ(recording.action, CommandLine::Action::Run) << recording.error;
    EXPECT_EQ(recording.options.record, "run.replay");
    EXPECT_EQ(recording.options.seed, 4294967295u);
    EXPECT_TRUE(recording.options.replay.empty());

    const CommandLine replay = CommandLine::parse({"--replay", "run.replay", "--windowed", "800x450"});
    ASSERT_EQ(replay.action, CommandLine::Action::Run) << replay.error;
    EXPECT_EQ(replay.options.replay, "run.replay");
    // With --replay and no --seed, the seed stays unset.
    EXPECT_FALSE(replay.options.seed);
    EXPECT_TRUE(replay.options.level.empty()) << "a replay takes its level from the recording";

    // A recording needs a level, so the error names --level.
    EXPECT_NE(CommandLine::parse({"--record", "run.replay"}).error.find("--level"), std::string::npos);
    for (const char* option : {"--record FILE.replay", "--replay FILE", "--seed N"})
        EXPECT_NE(CommandLine::usage().find(option), std::string::npos) << option;
}
