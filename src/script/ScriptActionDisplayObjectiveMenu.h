#pragma once

#include "script/ScriptAction.h"

// Shows an objective card, which pauses the game until the player closes it.
class ScriptActionDisplayObjectiveMenu : public ScriptAction
{
public:
    ScriptActionDisplayObjectiveMenu(int triggerId, int objective);

    std::string name() const override { return "DisplayObjectiveMenu"; }
    void execute(const ScriptTrigger& trigger) override;
    int objective() const { return mObjective; }

private:
    int mObjective;
};
