/*
 * Trigger whose condition always holds, so it fires on the set-up event the registry raises.
 */
#include "script/ScriptTriggerLevelSetUp.h"

ScriptTriggerLevelSetUp::ScriptTriggerLevelSetUp(ScriptRegistry& registry, int id, float delay)
    : ScriptTrigger(registry, id, delay)
{
}
