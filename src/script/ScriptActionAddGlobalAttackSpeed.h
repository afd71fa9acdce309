#pragma once

#include "script/ScriptAction.h"

// Speeds the attack on every exit up by the value (slows it for a negative one).
class ScriptActionAddGlobalAttackSpeed : public ScriptAction
{
public:
    ScriptActionAddGlobalAttackSpeed(int triggerId, float value);

    std::string name() const override { return "AddGlobalAttackSpeed"; }
    void execute(const ScriptTrigger& trigger) override;
    float value() const { return mValue; }

private:
    float mValue;
};
