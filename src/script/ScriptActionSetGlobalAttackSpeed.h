#pragma once

#include "script/ScriptAction.h"

// Sets the speed of the attack on every exit.
class ScriptActionSetGlobalAttackSpeed : public ScriptAction
{
public:
    ScriptActionSetGlobalAttackSpeed(int triggerId, float value);

    std::string name() const override { return "SetGlobalAttackSpeed"; }
    void execute(const ScriptTrigger& trigger) override;
    float value() const { return mValue; }

private:
    float mValue;
};
