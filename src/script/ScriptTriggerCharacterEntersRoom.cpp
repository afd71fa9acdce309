/*
 * Trigger on the character-enters-room event that holds when the parameter's leading integer
 * equals its room; the survivor passed with the event is kept for the actions.
 */
#include "script/ScriptTriggerCharacterEntersRoom.h"

#include "level/UserData.h"

ScriptTriggerCharacterEntersRoom::ScriptTriggerCharacterEntersRoom(ScriptRegistry& registry, int id, float delay, int room)
    : ScriptTrigger(registry, id, delay), mRoom(room)
{
}

std::string ScriptTriggerCharacterEntersRoom::parameterText() const
{
    return std::to_string(mRoom);
}

bool ScriptTriggerCharacterEntersRoom::holds(const std::string& parameter) const
{
    return UserData::leadingInteger(parameter) == mRoom;
}
