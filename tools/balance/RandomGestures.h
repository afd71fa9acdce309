#pragma once

#include "app/ReplayFile.h"

#include <string>

// A player who clicks about: a recording, made from a seed, of moves, clicks and drags of the
// left button on the survivors' tabs, their item icons and points of the view, the right button
// showing and hiding the map, the wheel and now and then Pause. The same seed makes the same
// recording, which the balance run plays as it plays a recorded game.
class RandomGestures
{
public:
    static constexpr int windowWidth = 1280;
    static constexpr int windowHeight = 720;

    // Events for that many seconds in frames of step seconds, and as many again for the time the
    // game stands paused; no end frame.
    static ReplayFile make(const std::string& level, float step, unsigned int seed, float seconds);
};
