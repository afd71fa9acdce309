#pragma once

#include "script/ScriptAction.h"

// Rewrites one of the two objectives the pause menu lists.
class ScriptActionSetObjective : public ScriptAction
{
public:
    static constexpr const char* stayElement = "IngameMenuObjectiveStay";
    static constexpr const char* escapeElement = "IngameMenuObjectiveLeave";

    // line: "stay" or "escape"; any other line changes nothing.
    ScriptActionSetObjective(int triggerId, std::string line, std::string text);

    std::string name() const override { return "SetObjective"; }
    // Throws when the media lack the menu's objective text.
    void execute(const ScriptTrigger& trigger) override;
    const std::string& line() const { return mLine; }
    const std::string& text() const { return mText; }

private:
    std::string mLine;
    std::string mText;
};
