#pragma once

// The card that announces a new objective and pauses the game until it is closed. The
// objective menu implements it; until it exists, current() is none and no card is shown.
class ObjectiveDisplay
{
public:
    static ObjectiveDisplay* current() { return sCurrent; }

    virtual void show(int objective) = 0;

protected:
    ObjectiveDisplay() { sCurrent = this; }
    virtual ~ObjectiveDisplay()
    {
        if (sCurrent == this)
            sCurrent = nullptr;
    }

private:
    inline static ObjectiveDisplay* sCurrent = nullptr;
};
