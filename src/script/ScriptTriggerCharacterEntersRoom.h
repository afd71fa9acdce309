#pragma once

#include "script/ScriptTrigger.h"

// Fires when a survivor enters the room; the event's survivor is the one who entered.
class ScriptTriggerCharacterEntersRoom : public ScriptTrigger
{
public:
    ScriptTriggerCharacterEntersRoom(ScriptRegistry& registry, int id, float delay, int room);

    std::string eventName() const override { return "CharacterEntersRoom"; }
    std::string parameterText() const override;
    int eventSurvivor() const override { return mSurvivor; }
    int room() const { return mRoom; }

protected:
    bool holds(const std::string& parameter) const override;
    void recordSurvivor(int survivor) override { mSurvivor = survivor; }

private:
    int mRoom;
    int mSurvivor = -1;
};
