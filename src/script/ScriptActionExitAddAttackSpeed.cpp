/*
 * At each firing, looks the named exit up in the registry again and adds the stored value to its
 * attack speed. The exit is matched by name each time, not kept.
 */
#include "script/ScriptActionExitAddAttackSpeed.h"

#include "base/Environment.h"
#include "siege/Exit.h"
#include "siege/ExitRegistry.h"

#include <utility>

ScriptActionExitAddAttackSpeed::ScriptActionExitAddAttackSpeed(int triggerId, std::string exit, float value)
    : ScriptAction(triggerId), mExit(std::move(exit)), mValue(value)
{
}

void ScriptActionExitAddAttackSpeed::execute(const ScriptTrigger&)
{
    if (Exit* exit = Environment::get().exits().byName(mExit))
        exit->addAttackSpeed(mValue);
}
