#pragma once

#include "script/ScriptTrigger.h"

// Fires when the level is set up, once the rooms have their walk maps: what a level shows or
// says as it starts.
class ScriptTriggerLevelSetUp : public ScriptTrigger
{
public:
    ScriptTriggerLevelSetUp(ScriptRegistry& registry, int id, float delay);

    std::string eventName() const override { return "LevelSetUp"; }
    std::string parameterText() const override { return {}; }

protected:
    bool holds(const std::string&) const override { return true; }
};
