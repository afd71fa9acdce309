#pragma once

#include "script/ScriptAction.h"

// Sets the survivor's stress.
class ScriptActionSetStress : public ScriptAction
{
public:
    // character: 0 to 3, or -1 for the survivor of the event.
    ScriptActionSetStress(int triggerId, int character, float value);

    std::string name() const override { return "SetStress"; }
    void execute(const ScriptTrigger& trigger) override;
    int character() const { return mCharacter; }
    float value() const { return mValue; }

private:
    int mCharacter;
    float mValue;
};
