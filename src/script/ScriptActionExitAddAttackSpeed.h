#pragma once

#include "script/ScriptAction.h"

// Speeds the attack on one exit up by the value. An exit name that matches no exit changes nothing.
class ScriptActionExitAddAttackSpeed : public ScriptAction
{
public:
    // exit: as the exit registry names it ("door_00_01_02", "One_side_window_01_04").
    ScriptActionExitAddAttackSpeed(int triggerId, std::string exit, float value);

    std::string name() const override { return "ExitAddAttackSpeed"; }
    void execute(const ScriptTrigger& trigger) override;
    const std::string& exit() const { return mExit; }
    float value() const { return mValue; }

private:
    std::string mExit;
    float mValue;
};
