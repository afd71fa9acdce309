#pragma once

#include "script/ScriptAction.h"

// Adds to the survivor's stress (a fall for a negative value).
class ScriptActionAddStress : public ScriptAction
{
public:
    // character: 0 to 3, or -1 for the survivor of the event.
    ScriptActionAddStress(int triggerId, int character, float value);

    std::string name() const override { return "AddStress"; }
    void execute(const ScriptTrigger& trigger) override;
    int character() const { return mCharacter; }
    float value() const { return mValue; }

private:
    int mCharacter;
    float mValue;
};
