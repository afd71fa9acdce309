#pragma once

#include "RandomDraw.h"

class GameSession;

// A player who asks about: every half second to six seconds of game time, one of the requests a
// gesture may ask (send, lift, give, use, combine, lay down, barricade, demolish, talk, stop) of
// a survivor drawn at random, naming what the level holds: any room of the building, the items
// lying at their places, the exits, the barricades holding something. It asks through the game's
// requests, as the pointer does, with no screen. The same seed plays the same game.
class RandomRequests
{
public:
    explicit RandomRequests(unsigned int seed) : mDraw(seed) {}

    // Asks what is due by the session's clock.
    void play(GameSession& session);

private:
    void ask(GameSession& session);

    RandomDraw mDraw;
    float mNext = 0.0f;
};
