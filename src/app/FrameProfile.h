#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// --profile: what a frame of the game costs against the same level drawn alone. While the game
// is shown its frames come in runs of runLength, the whole game then the level alone (no game
// logic, HUD, overlays or GUI, the game's clock standing still), so that both meet the same load
// on the machine. A run's first frame, the switch, is not counted, nor a frame the game began or
// ended in.
class FrameProfile
{
public:
    using Clock = std::chrono::steady_clock;
    enum class Mode { Game, LevelAlone };

    static constexpr int runLength = 10;

    // Times the frame before, started at the last call, and tells what the one starting now draws.
    Mode startFrame(Clock::time_point now, bool inGame);

    // The counted frames' durations in milliseconds.
    const std::vector<double>& gameFrames() const { return mGameFrames; }
    const std::vector<double>& levelAloneFrames() const { return mLevelAloneFrames; }
    // One line: both medians, the number of frames behind each and their ratio.
    std::string report() const;

private:
    struct Frame
    {
        Clock::time_point start;
        Mode mode = Mode::Game;
        bool counted = false;
    };

    std::vector<double> mGameFrames;
    std::vector<double> mLevelAloneFrames;
    std::optional<Frame> mLast;
    int mFrameOfRun = 0;
};
