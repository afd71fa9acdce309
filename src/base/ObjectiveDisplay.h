#pragma once

#include <string>

// The game's objectives as the player reads them: the card that announces a new objective and
// pauses the game until it is closed, and the two lines of the pause menu (what to hold, how to
// get out). The objective menu implements it (Environment::objectives()).
class ObjectiveDisplay
{
public:
    enum class Line
    {
        Stay,
        Escape
    };

    virtual ~ObjectiveDisplay() = default;

    virtual void show(int objective) = 0;
    // Rewrites one line of the pause menu.
    virtual void setObjectiveLine(Line line, const std::string& text) = 0;
};
