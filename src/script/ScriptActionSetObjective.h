#pragma once

#include "base/ObjectiveDisplay.h"
#include "script/ScriptAction.h"

// Rewrites one of the two objectives the pause menu lists, through the objective display.
class ScriptActionSetObjective : public ScriptAction
{
public:
    // line: "stay" or "escape"; any other line changes nothing.
    ScriptActionSetObjective(int triggerId, std::string line, std::string text);

    std::string name() const override { return "SetObjective"; }
    void execute(const ScriptTrigger& trigger) override;
    const std::string& line() const { return mLine; }
    const std::string& text() const { return mText; }

private:
    std::string mLine;
    std::string mText;
};
