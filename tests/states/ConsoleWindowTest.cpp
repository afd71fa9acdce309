/*
 * Runs the real game in a window on a fixed time step and drives it with key presses, as a player
 * would. It checks that the console's panic command reaches the survivor selected at the start.
 */
#include "support/GameProcess.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

// The player opens the console with Delete, types a command and runs it with Return.
TEST(Console, PanicCommandDrivesTheSelectedSurvivorIntoPanic)
{
    GameProcess game({"--windowed", "640x360", "--level", "scene", "--fixed-step", "0.05"});
    const unsigned long window = game.waitForWindow(60s);
    ASSERT_NE(window, 0u) << game.errors();
    ASSERT_TRUE(game.waitForOutput("CREATE WALK MAP FOR ROOM 14", 120s)) << "the level set-up never ran";
    ASSERT_TRUE(game.closeCards(window, 640, 360, {1}, 60s)) << game.output();
    // No panic stress picture appears before the command, so the one awaited below comes from it.
    EXPECT_EQ(game.output().find("STRESS IMAGE character0_3"), std::string::npos);

    game.pressKey(window, "Delete");
    game.typeText(window, "panic");
    game.pressKey(window, "Return");
    EXPECT_TRUE(game.waitForOutput("STRESS IMAGE character0_3", 30s)) << "survivor 0 (selected at start) panics";
    EXPECT_TRUE(game.waitForOutput(" panicked", 90s)) << "its cartouche follows the level's first message";
    ASSERT_EQ(game.pressKeyUntilExit(window, "F12", 30s), 0) << game.errors();
}
