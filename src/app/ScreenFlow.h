#pragma once

#include "app/State.h"

#include <memory>
#include <string>

// The order of the screens, which the state stack follows: it asks for the screen it starts
// with, and for the one that follows each screen that ends. The game's order is in states/
// (GameStates).
class ScreenFlow
{
public:
    // What follows an ended screen: the next screen, or none; missing is what the trace says
    // when a screen was due but none was made, empty when none was due.
    struct Successor
    {
        std::unique_ptr<State> state;
        std::string missing;
    };

    virtual ~ScreenFlow() = default;

    // The screen of that name, a "Game" playing level when one is given; none for a name the
    // game does not make.
    virtual std::unique_ptr<State> start(const std::string& name, const std::string& level) const = 0;
    // The screen of a start that skips the intro; none when the game makes none of its choices.
    virtual std::unique_ptr<State> startWithoutIntro() const = 0;
    // Asked after the ended screen's exit() and before its release, so that the successor may
    // take over what that screen leaves in the environment.
    virtual Successor next(const std::string& ended, State::Status status) const = 0;
    // Whether Escape, released on that screen, retires it at once.
    virtual bool retiresOnEscape(const std::string& screen) const = 0;
};
