/*
 * Plays whole recorded games in a separate game process and checks what they print and how they
 * look. play() starts a replay and asks for a screenshot at each shot's frame, in a folder named
 * by process id. It then collects the output and any pictures written, and removes the folder. The
 * tests require trace lines in a given order, and pictures that are neither dark nor unchanged
 * from one to the next.
 */
#include "support/GameProcess.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace
{
// Whole games of the main level, written by make-escape-replays.py, which prints the frames the
// pictures are taken in. They play in a small window: the software renderer is slow.
const std::filesystem::path recordings = std::filesystem::path(QUELLMARK_TEST_FIXTURES) / "replays";

struct Shot
{
    std::string what;
    long frame;
};

struct Game
{
    std::string trace;
    std::vector<std::pair<std::string, Ogre::Image>> pictures;
};

Game play(const std::string& recording, const std::vector<Shot>& shots = {})
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quellmark-escape-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::vector<std::string> arguments = {"--replay", (recordings / recording).string(), "--windowed", "320x200"};
    for (const Shot& shot : shots)
        arguments.insert(arguments.end(), {"--screenshot-at", std::to_string(shot.frame),
                                           (folder / (std::to_string(shot.frame) + ".png")).string()});
    // A nonzero exit code is reported, but the trace and pictures are still checked.
    const GameProcess::Result run = GameProcess::run(arguments);
    EXPECT_EQ(run.exitCode, 0) << recording << "\n" << run.errors;
    Game game{run.output, {}};
    for (const Shot& shot : shots)
    {
        const std::filesystem::path file = folder / (std::to_string(shot.frame) + ".png");
        // A missing picture fails the test but leaves the other pictures to be checked.
        if (std::filesystem::exists(file))
            game.pictures.emplace_back(shot.what, screenshots::load(file));
        else
            ADD_FAILURE() << "no picture of " << shot.what << " in frame " << shot.frame;
    }
    std::filesystem::remove_all(folder);
    return game;
}

// The lines in this order, each after the one before; the first missing one is reported.
void expectInOrder(const std::string& trace, const std::vector<std::string>& lines)
{
    std::size_t from = 0;
    for (const std::string& line : lines)
    {
        // Each search starts where the previous line ended, so "A" then "B" fails when B appears
        // only before A. As an assertion in a void helper, a failure ends only this helper, not
        // the calling test.
        const std::size_t found = trace.find(line, from);
        ASSERT_NE(found, std::string::npos) << "'" << line << "' after what came before\n" << trace;
        from = found + line.size();
    }
}

// Every picture shows something, and each differs from the one before.
void expectPicturesOfAPlayedGame(const std::vector<std::pair<std::string, Ogre::Image>>& pictures)
{
    for (std::size_t i = 0; i < pictures.size(); ++i)
    {
        // Mean brightness above 0.1 rules out a black frame, and a mean difference above 0.005
        // from the previous picture shows the game moved on between shots.
        EXPECT_GT(screenshots::meanBrightness(pictures[i].second), 0.1) << pictures[i].first;
        if (i > 0)
            EXPECT_GT(screenshots::meanDifference(pictures[i - 1].second, pictures[i].second), 0.005)
                << pictures[i - 1].first << " / " << pictures[i].first;
    }
}
}

TEST(EscapeReplay, TheMinibusJackedRepairedAndArmouredTakesAllFourAway)
{
    const Game game = play("bus_win.replay", {{"the minibus on its bricks", 872},
                                              {"armoured on its bricks", 1128},
                                              {"freed", 1170},
                                              {"armoured more", 1270},
                                              {"ready", 1420}});
    // In "111101" the first four marks are the four survivors and the sixth is the bus, matching
    // End: 1111.
    expectInOrder(game.trace, {"Bus: Item_220 loaded", "Bus: battery fitted", "Bus: off its bricks",
                               "Bus: Item_222 loaded, armour 210000 of 200000, stage 3", "Cartouche shown: Get into the bus",
                               "Survivor 0 boards the bus", "The way out was taken: the game ends", "End: 1111",
                               "Escape marks: 111101"});
    // The other passengers may board in any order, so each is only looked for.
    for (const char* passenger : {"Survivor 1 boards the bus", "Survivor 2 boards the bus", "Survivor 3 boards the bus"})
        EXPECT_NE(game.trace.find(passenger), std::string::npos) << passenger;
    EXPECT_EQ(game.trace.find(" refuses: "), std::string::npos) << "every order was carried out\n" << game.trace;
    EXPECT_EQ(game.trace.find("Room 14 lost"), std::string::npos) << "the garage held";
    expectPicturesOfAPlayedGame(game.pictures);
}

TEST(EscapeReplay, TheRadioAndTheFlareBringTheHelicopterWhichTakesTwoAndTurnsTheThirdAway)
{
    const Game game = play("helicopter_win.replay",
                           {{"the helicopter down by the roof", 1666}, {"Maren at its door", 1756}, {"Ada on her way", 1790}});
    // Marks "100110" set survivors 0 and 3 and the helicopter, and survivor 1 is turned away once
    // two are aboard.
    expectInOrder(game.trace, {"Cartouche shown: Pilot: light a flare on the roof!", "Rotor blades over the rooftops!",
                               "Cartouche shown: Get into the helicopter", "Survivor 0 boards the helicopter",
                               "Survivor 3 boards the helicopter", "Survivor 1 (Tobias Brandt) refuses: Full up",
                               "The way out was taken: the game ends", "End: 1001", "Escape marks: 100110"});
    EXPECT_EQ(game.trace.find("boards the bus"), std::string::npos);
    expectPicturesOfAPlayedGame(game.pictures);
}

TEST(EscapeReplay, LeftAloneTheBuildingIsTakenAndTheEndScreenSaysSo)
{
    const Game game = play("building_lost.replay");
    expectInOrder(game.trace, {"Room 01 lost", "Room 00 lost", "End: lost", "Escape marks: 000000"});
    // With the building lost, no survivor boards anything.
    EXPECT_EQ(game.trace.find(" boards "), std::string::npos);
}
