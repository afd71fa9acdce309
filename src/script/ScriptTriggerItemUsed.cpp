/*
 * Trigger on the item-used event, holding when the parameter's leading integer equals its item;
 * the survivor who used it is kept for the actions.
 */
#include "script/ScriptTriggerItemUsed.h"

#include "level/UserData.h"

ScriptTriggerItemUsed::ScriptTriggerItemUsed(ScriptRegistry& registry, int id, float delay, int item)
    : ScriptTrigger(registry, id, delay), mItem(item)
{
}

std::string ScriptTriggerItemUsed::parameterText() const
{
    return std::to_string(mItem);
}

bool ScriptTriggerItemUsed::holds(const std::string& parameter) const
{
    return UserData::leadingInteger(parameter) == mItem;
}
