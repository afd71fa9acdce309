/*
 * Trigger on the elapsed-time event, holding once the clock value in the parameter is strictly
 * past its time.
 */
#include "script/ScriptTriggerElapsedTime.h"

#include "app/Trace.h"
#include "level/UserData.h"

#include <OgreStringConverter.h>

ScriptTriggerElapsedTime::ScriptTriggerElapsedTime(ScriptRegistry& registry, int id, float delay, float time)
    : ScriptTrigger(registry, id, delay), mTime(time)
{
    // A non-zero delay is only traced; the trigger is still built and books its firing as usual.
    if (delay != 0.0f)
        trace("Trigger with delayed action2");
}

std::string ScriptTriggerElapsedTime::parameterText() const
{
    return Ogre::StringConverter::toString(mTime);
}

bool ScriptTriggerElapsedTime::holds(const std::string& parameter) const
{
    // Strict comparison: with time 30, the parameter "30" does not hold and "30.1" does.
    return UserData::leadingReal(parameter) > mTime;
}
