#pragma once

#include "script/ScriptAction.h"

// Holds the attack on one exit back, or lets it go on. An exit name that matches no exit changes nothing.
class ScriptActionExitSuspendAttack : public ScriptAction
{
public:
    // exit: as the exit registry names it ("door_00_01_02", "One_side_window_01_04").
    ScriptActionExitSuspendAttack(int triggerId, std::string exit, bool suspend);

    std::string name() const override { return "ExitSuspendAttack"; }
    void execute(const ScriptTrigger& trigger) override;
    const std::string& exit() const { return mExit; }
    bool suspend() const { return mSuspend; }

private:
    std::string mExit;
    bool mSuspend;
};
