#pragma once

#include "script/ScriptAction.h"

// Starts or ends the attack on one exit. An exit name that matches no exit changes nothing.
class ScriptActionExitSetAttacked : public ScriptAction
{
public:
    // exit: as the exit registry names it ("door_00_01_02", "One_side_window_01_04").
    ScriptActionExitSetAttacked(int triggerId, std::string exit, bool attack);

    std::string name() const override { return "ExitSetAttacked"; }
    void execute(const ScriptTrigger& trigger) override;
    const std::string& exit() const { return mExit; }
    bool attack() const { return mAttack; }

private:
    std::string mExit;
    bool mAttack;
};
