/*
 * At each firing, adds the stored value to the exit registry's global attack speed; the firing
 * trigger itself is not consulted.
 */
#include "script/ScriptActionAddGlobalAttackSpeed.h"

#include "base/Environment.h"
#include "siege/ExitRegistry.h"

ScriptActionAddGlobalAttackSpeed::ScriptActionAddGlobalAttackSpeed(int triggerId, float value) : ScriptAction(triggerId), mValue(value)
{
}

void ScriptActionAddGlobalAttackSpeed::execute(const ScriptTrigger&)
{
    Environment::get().exits().addGlobalAttackSpeed(mValue);
}
