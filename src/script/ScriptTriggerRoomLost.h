/*
 * Declares the trigger for the "RoomLost" event: it keeps one room number, shows it as its
 * parameter text and tests event parameters against it in holds.
 */
#pragma once

#include "script/ScriptTrigger.h"

// Fires when the room falls.
class ScriptTriggerRoomLost : public ScriptTrigger
{
public:
    ScriptTriggerRoomLost(ScriptRegistry& registry, int id, float delay, int room);

    std::string eventName() const override { return "RoomLost"; }
    std::string parameterText() const override;
    int room() const { return mRoom; }

protected:
    bool holds(const std::string& parameter) const override;

private:
    int mRoom;
};
