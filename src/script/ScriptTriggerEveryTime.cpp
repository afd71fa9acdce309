/*
 * Repeating trigger on the every-time event. It overrides test and onFired so that firing never
 * disables it, and the clock at each firing sets the next threshold.
 */
#include "script/ScriptTriggerEveryTime.h"

#include "level/UserData.h"

#include <OgreStringConverter.h>

ScriptTriggerEveryTime::ScriptTriggerEveryTime(ScriptRegistry& registry, int id, float delay, float interval)
    : ScriptTrigger(registry, id, delay), mInterval(interval)
{
}

std::string ScriptTriggerEveryTime::parameterText() const
{
    return Ogre::StringConverter::toString(mInterval);
}

void ScriptTriggerEveryTime::onFired(const std::string& parameter)
{
    // A delayed firing arrives with an empty parameter, so the clock saved at booking is used.
    // With interval 10 and delay 2, a booking at 10.2 fired at 12.2 sets mLastTime to 10.2, so the
    // condition next holds at 20.2.
    mLastTime = UserData::leadingReal(parameter.empty() ? mSavedParameter : parameter);
    setScheduled(false);
}

bool ScriptTriggerEveryTime::test(const std::string& parameter, int)
{
    // Unlike the base test, neither armed nor enabled is checked and no survivor is recorded.
    if (!holds(parameter) || isScheduled())
        return false;
    if (delay() == 0.0f)
        return true;
    mSavedParameter = parameter;
    book();
    return false;
}

bool ScriptTriggerEveryTime::holds(const std::string& parameter) const
{
    return UserData::leadingReal(parameter) >= mInterval + mLastTime;
}
