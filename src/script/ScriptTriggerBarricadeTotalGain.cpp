/*
 * Trigger on the barricade-total-gain event; its condition holds when the integer leading the
 * parameter is at least the threshold.
 */
#include "script/ScriptTriggerBarricadeTotalGain.h"

#include "level/UserData.h"

ScriptTriggerBarricadeTotalGain::ScriptTriggerBarricadeTotalGain(ScriptRegistry& registry, int id, float delay, int threshold)
    : ScriptTrigger(registry, id, delay), mThreshold(threshold)
{
}

std::string ScriptTriggerBarricadeTotalGain::parameterText() const
{
    return std::to_string(mThreshold);
}

bool ScriptTriggerBarricadeTotalGain::holds(const std::string& parameter) const
{
    // Example: with threshold 10, "10" and "15" hold and "9" does not.
    return UserData::leadingInteger(parameter) >= mThreshold;
}
