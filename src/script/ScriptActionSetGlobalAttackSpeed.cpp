/*
 * Overwrites the attack speed held by the environment's exit registry in one call; the firing
 * trigger is not consulted.
 */
#include "script/ScriptActionSetGlobalAttackSpeed.h"

#include "base/Environment.h"
#include "siege/ExitRegistry.h"

ScriptActionSetGlobalAttackSpeed::ScriptActionSetGlobalAttackSpeed(int triggerId, float value) : ScriptAction(triggerId), mValue(value)
{
}

void ScriptActionSetGlobalAttackSpeed::execute(const ScriptTrigger&)
{
    Environment::get().exits().setGlobalAttackSpeed(mValue);
}
