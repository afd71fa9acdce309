/*
 * Binds a script trigger to one room number, which it writes back as its parameter text; the
 * trigger holds when an event parameter's leading integer equals that room.
 */
#include "script/ScriptTriggerRoomLost.h"

#include "level/UserData.h"

ScriptTriggerRoomLost::ScriptTriggerRoomLost(ScriptRegistry& registry, int id, float delay, int room)
    : ScriptTrigger(registry, id, delay), mRoom(room)
{
}

std::string ScriptTriggerRoomLost::parameterText() const
{
    return std::to_string(mRoom);
}

bool ScriptTriggerRoomLost::holds(const std::string& parameter) const
{
    return UserData::leadingInteger(parameter) == mRoom;
}
