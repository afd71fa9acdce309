/*
 * At each firing, looks the named exit up in the registry again and suspends or resumes its attack
 * according to the stored flag. The exit is matched by name each time.
 */
#include "script/ScriptActionExitSuspendAttack.h"

#include "base/Environment.h"
#include "siege/Exit.h"
#include "siege/ExitRegistry.h"

#include <utility>

ScriptActionExitSuspendAttack::ScriptActionExitSuspendAttack(int triggerId, std::string exit, bool suspend)
    : ScriptAction(triggerId), mExit(std::move(exit)), mSuspend(suspend)
{
}

void ScriptActionExitSuspendAttack::execute(const ScriptTrigger&)
{
    if (Exit* exit = Environment::get().exits().byName(mExit))
        exit->suspendAttack(mSuspend);
}
