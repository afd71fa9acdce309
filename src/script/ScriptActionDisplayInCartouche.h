#pragma once

#include "script/ScriptAction.h"

// A message cartouche, queued after those on screen.
class ScriptActionDisplayInCartouche : public ScriptAction
{
public:
    // colour: "red", "green", "white", "black"; any other word shows white.
    ScriptActionDisplayInCartouche(int triggerId, std::string text, std::string colour);

    std::string name() const override { return "DisplayInCartouche"; }
    void execute(const ScriptTrigger& trigger) override;
    const std::string& text() const { return mText; }
    const std::string& colour() const { return mColour; }

private:
    std::string mText;
    std::string mColour;
};
