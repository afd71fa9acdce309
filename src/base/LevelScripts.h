#pragma once

#include <string>

struct ScriptActionRecord;
struct ScriptTriggerRecord;

// The level's scripts as the rest of the game sees them: events go in, triggers and actions
// are built from their records. The script registry implements it (Environment::scripts()).
class LevelScripts
{
public:
    virtual ~LevelScripts() = default;

    // survivor: the index of the survivor the event concerns, -1 for none.
    virtual void raiseEvent(const std::string& name, const std::string& text, int survivor) = 0;
    // Runs at most one delayed firing that has fallen due.
    virtual void update() = 0;
    // The level is set up: arms the triggers that wait for it, then raises "LevelSetUp".
    virtual void levelSetUp() = 0;
    virtual void addTrigger(const ScriptTriggerRecord& trigger) = 0;
    virtual void addAction(const ScriptActionRecord& action) = 0;
};
