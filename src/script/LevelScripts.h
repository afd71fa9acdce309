#pragma once

#include "level/ScriptRecords.h"

#include <string>

// The level's scripts as the rest of the game sees them: events go in, triggers and actions
// are built from their records. The script registry implements it; until it exists, current()
// is none and events reach nobody.
class LevelScripts
{
public:
    // The scripts in play, or none.
    static LevelScripts* current() { return sCurrent; }

    // survivor: the index of the survivor the event concerns, -1 for none.
    virtual void raiseEvent(const std::string& name, const std::string& text, int survivor) = 0;
    // Runs at most one delayed firing that has fallen due.
    virtual void update() = 0;
    virtual void addTrigger(const ScriptTriggerRecord& trigger) = 0;
    virtual void addAction(const ScriptActionRecord& action) = 0;

protected:
    LevelScripts() { sCurrent = this; }
    virtual ~LevelScripts()
    {
        if (sCurrent == this)
            sCurrent = nullptr;
    }

private:
    inline static LevelScripts* sCurrent = nullptr;
};
