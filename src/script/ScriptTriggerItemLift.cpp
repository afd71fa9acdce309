/*
 * Trigger on the item-lift event, holding when the parameter's leading integer equals its item;
 * the lifting survivor is kept for the actions.
 */
#include "script/ScriptTriggerItemLift.h"

#include "level/UserData.h"

ScriptTriggerItemLift::ScriptTriggerItemLift(ScriptRegistry& registry, int id, float delay, int item)
    : ScriptTrigger(registry, id, delay), mItem(item)
{
}

std::string ScriptTriggerItemLift::parameterText() const
{
    return std::to_string(mItem);
}

bool ScriptTriggerItemLift::holds(const std::string& parameter) const
{
    return UserData::leadingInteger(parameter) == mItem;
}
