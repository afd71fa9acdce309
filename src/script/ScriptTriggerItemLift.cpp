#include "script/ScriptTriggerItemLift.h"

#include <OgreStringConverter.h>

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
    return Ogre::StringConverter::parseInt(parameter) == mItem;
}
