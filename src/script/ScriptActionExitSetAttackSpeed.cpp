/*
 * At each firing, looks the named exit up in the registry again and replaces its attack speed with
 * the stored value. The exit is matched by name each time.
 */
#include "script/ScriptActionExitSetAttackSpeed.h"

#include "base/Environment.h"
#include "siege/Exit.h"
#include "siege/ExitRegistry.h"

#include <utility>

ScriptActionExitSetAttackSpeed::ScriptActionExitSetAttackSpeed(int triggerId, std::string exit, float value)
    : ScriptAction(triggerId), mExit(std::move(exit)), mValue(value)
{
}

void ScriptActionExitSetAttackSpeed::execute(const ScriptTrigger&)
{
    if (Exit* exit = Environment::get().exits().byName(mExit))
        exit->setAttackSpeed(mValue);
}
