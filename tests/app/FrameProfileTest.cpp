#include "app/FrameProfile.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::chrono_literals;

namespace
{
using Mode = FrameProfile::Mode;

// Plays frames whose length follows what they draw: a switch 100 ms, the game 10 ms, the level
// alone 8 ms, and the game's 25th frame 500 ms.
struct Player
{
    FrameProfile profile;
    FrameProfile::Clock::time_point now{};
    std::vector<Mode> modes;

    void play(int frames, bool inGame)
    {
        for (int frame = 0; frame < frames; ++frame)
        {
            const Mode mode = profile.startFrame(now, inGame);
            const bool switched = !modes.empty() && modes.back() != mode;
            modes.push_back(mode);
            if (!inGame)
                now += 3000ms;
            else if (switched)
                now += 100ms;
            else if (modes.size() == 25)
                now += 500ms;
            else
                now += mode == Mode::Game ? 10ms : 8ms;
        }
    }
};
}

TEST(FrameProfile, GameAndLevelAloneAlternateInRunsAndOnlySettledFramesAreTimed)
{
    Player player;
    player.play(45, true);
    player.play(2, false);

    for (std::size_t frame = 0; frame < 45; ++frame)
        EXPECT_EQ(player.modes[frame], frame / FrameProfile::runLength % 2 == 0 ? Mode::Game : Mode::LevelAlone)
            << "frame " << frame;
    EXPECT_EQ(player.modes.back(), Mode::Game) << "out of the game nothing is hidden";

    const std::vector<double>& game = player.profile.gameFrames();
    const std::vector<double>& alone = player.profile.levelAloneFrames();
    // Counted: frames 1 to 9 and 21 to 29 of the game, 11 to 19 and 31 to 39 alone; 41 to 43 of
    // the game, not 44, the frame the game ended in.
    EXPECT_EQ(game.size(), 21u);
    EXPECT_EQ(alone.size(), 18u);
    EXPECT_EQ(std::count(game.begin(), game.end(), 500.0), 1);
    EXPECT_EQ(std::count(game.begin(), game.end(), 10.0), 20);
    EXPECT_EQ(std::count(alone.begin(), alone.end(), 8.0), 18);
    EXPECT_EQ(player.profile.report(),
              "Frame cost: 10.00 ms with the game, 8.00 ms for the level alone (medians of 21 and 18 frames): 1.250 times");
}

TEST(FrameProfile, ARunOutOfTheGameHasNothingToCompare)
{
    Player player;
    player.play(30, false);
    player.play(5, true);
    EXPECT_TRUE(player.profile.levelAloneFrames().empty());
    EXPECT_EQ(player.profile.report(), "Frame cost: too few frames of the game were drawn to compare");
}
