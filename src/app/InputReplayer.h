#pragma once

#include "app/CommandLine.h"
#include "app/ReplayFile.h"

#include <cstddef>
#include <variant>

class InputManager;

// Plays a recording's input back: in each frame, the events recorded in it reach the input
// manager's listeners as the devices' would have, positions scaled to the present window.
class InputReplayer
{
public:
    explicit InputReplayer(ReplayFile recording);

    // The options a replay runs with: the recording's level and seed, its time step when it had
    // a fixed one, and, without --frames, its end. A problem names the header line that the
    // command line contradicts.
    static std::variant<LaunchOptions, ReplayFile::Problem> launchOptions(const LaunchOptions& given,
                                                                          const ReplayFile& recording);

    // Hands over the events of every frame up to this one not yet played.
    void playFrame(long frame, InputManager& input);
    bool isOver() const { return mNext >= mRecording.events.size(); }

private:
    ReplayFile mRecording;
    std::size_t mNext = 0;
};
