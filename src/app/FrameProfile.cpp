/*
 * Keeps the timings of the --profile comparison. Each startFrame() closes the previous frame,
 * files its duration under the mode it drew, and chooses the mode of the next frame. report()
 * compares the medians of both lists.
 */
#include "app/FrameProfile.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Works on a copy, since nth_element reorders it; report() only calls it on a list that is not
// empty. For an even count it averages the middle element with the largest one below it: 4, 1, 3,
// 2 give (3 + 2) / 2 = 2.5.
double median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<long>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2.0;
}
}

FrameProfile::Mode FrameProfile::startFrame(Clock::time_point now, bool inGame)
{
    // A frame is timed only when the frame after it is still in the game, so the frame in which
    // the game ended is dropped.
    if (mLast && mLast->counted && inGame)
    {
        const double milliseconds = std::chrono::duration<double, std::milli>(now - mLast->start).count();
        (mLast->mode == Mode::Game ? mGameFrames : mLevelAloneFrames).push_back(milliseconds);
    }
    if (!inGame)
    {
        mLast.reset();
        mFrameOfRun = 0;
        return Mode::Game;
    }
    if (!mLast)
    {
        // The first frame in the game draws the game but is never counted.
        mLast = Frame{now, Mode::Game, false};
        return Mode::Game;
    }
    Mode mode = mLast->mode;
    if (++mFrameOfRun == runLength)
    {
        mode = mode == Mode::Game ? Mode::LevelAlone : Mode::Game;
        mFrameOfRun = 0;
    }
    // The switching frame has a run position of 0 and is not counted. With runLength 10, nine
    // frames of each run are kept.
    mLast = Frame{now, mode, mFrameOfRun > 0};
    return mode;
}

std::string FrameProfile::report() const
{
    if (mGameFrames.empty() || mLevelAloneFrames.empty())
        return "Frame cost: too few frames of the game were drawn to compare";
    const double game = median(mGameFrames);
    const double levelAlone = median(mLevelAloneFrames);
    char line[200];
    std::snprintf(line, sizeof line,
                  "Frame cost: %.2f ms with the game, %.2f ms for the level alone (medians of %zu and %zu frames): "
                  "%.3f times",
                  game, levelAlone, mGameFrames.size(), mLevelAloneFrames.size(), game / levelAlone);
    return line;
}
