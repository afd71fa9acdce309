/*
 * Trigger on the barricade-total event; its condition holds when the integer leading the parameter
 * is at least the threshold.
 */
#include "script/ScriptTriggerBarricadeTotal.h"

#include "level/UserData.h"

ScriptTriggerBarricadeTotal::ScriptTriggerBarricadeTotal(ScriptRegistry& registry, int id, float delay, int threshold)
    : ScriptTrigger(registry, id, delay), mThreshold(threshold)
{
}

std::string ScriptTriggerBarricadeTotal::parameterText() const
{
    return std::to_string(mThreshold);
}

bool ScriptTriggerBarricadeTotal::holds(const std::string& parameter) const
{
    // Example: with threshold 4, "4" and "6" hold and "3" does not.
    return UserData::leadingInteger(parameter) >= mThreshold;
}
