/*
 * Trigger on the alive-characters event whose condition holds when the count read from the event's
 * parameter is at or below the threshold.
 */
#include "script/ScriptTriggerAliveCharacters.h"

#include "level/UserData.h"

ScriptTriggerAliveCharacters::ScriptTriggerAliveCharacters(ScriptRegistry& registry, int id, float delay, int threshold)
    : ScriptTrigger(registry, id, delay), mThreshold(threshold)
{
}

std::string ScriptTriggerAliveCharacters::parameterText() const
{
    return std::to_string(mThreshold);
}

bool ScriptTriggerAliveCharacters::holds(const std::string& parameter) const
{
    // Example: with threshold 2, the parameter "1" holds and "3" does not.
    return UserData::leadingInteger(parameter) <= mThreshold;
}
