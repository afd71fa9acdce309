#pragma once

#include "script/ScriptAction.h"

// Sets the survivor's belief.
class ScriptActionSetBelief : public ScriptAction
{
public:
    // character: 0 to 3, or -1 for the survivor of the event.
    ScriptActionSetBelief(int triggerId, int character, int belief);

    std::string name() const override { return "SetBelief"; }
    void execute(const ScriptTrigger& trigger) override;
    int character() const { return mCharacter; }
    int belief() const { return mBelief; }

private:
    int mCharacter;
    int mBelief;
};
