#pragma once

// The card that announces a new objective and pauses the game until it is closed. The
// objective menu implements it (Environment::objectives()).
class ObjectiveDisplay
{
public:
    virtual ~ObjectiveDisplay() = default;

    virtual void show(int objective) = 0;
};
