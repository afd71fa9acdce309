#pragma once

#include "app/ReplayFile.h"

#include <OISMouse.h>

#include <cstddef>

class GameState;

// A recording's events handed to the game state frame by frame, as the application hands the
// devices' events to it during a replay: pointer places in pixels of the recorded window, the
// buttons held, the wheel turned.
class ReplayedInput
{
public:
    ReplayedInput(const ReplayFile& recording, GameState& game);

    // The events of every frame up to this one not yet played.
    void playFrame(long frame);
    bool isOver() const { return mNext >= mRecording.events.size(); }

private:
    // The pointer moved to that fraction of the window, rel the change from the last state.
    OIS::MouseState pointerAt(double x, double y) const;

    const ReplayFile& mRecording;
    GameState& mGame;
    OIS::MouseState mPointer;
    std::size_t mNext = 0;
};
