#pragma once

#include "script/ScriptAction.h"

// Sets the speed of the attack on one exit. An exit name that matches no exit changes nothing.
class ScriptActionExitSetAttackSpeed : public ScriptAction
{
public:
    // exit: as the exit registry names it ("door_00_01_02", "One_side_window_01_04").
    ScriptActionExitSetAttackSpeed(int triggerId, std::string exit, float value);

    std::string name() const override { return "ExitSetAttackSpeed"; }
    void execute(const ScriptTrigger& trigger) override;
    const std::string& exit() const { return mExit; }
    float value() const { return mValue; }

private:
    std::string mExit;
    float mValue;
};
