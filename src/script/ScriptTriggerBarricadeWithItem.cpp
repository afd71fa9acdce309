/*
 * Trigger on the barricade-with-item event whose condition is an exact match between the
 * parameter's leading integer and its item; the event's survivor is kept for the actions.
 */
#include "script/ScriptTriggerBarricadeWithItem.h"

#include "level/UserData.h"

ScriptTriggerBarricadeWithItem::ScriptTriggerBarricadeWithItem(ScriptRegistry& registry, int id, float delay, int item)
    : ScriptTrigger(registry, id, delay), mItem(item)
{
}

std::string ScriptTriggerBarricadeWithItem::parameterText() const
{
    return std::to_string(mItem);
}

bool ScriptTriggerBarricadeWithItem::holds(const std::string& parameter) const
{
    return UserData::leadingInteger(parameter) == mItem;
}
