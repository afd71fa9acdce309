#pragma once

#include "script/ScriptTrigger.h"

// Fires when a survivor lifts the item; the event's survivor is the one who lifted it.
// With a delay its actions run once, when the delay has passed.
class ScriptTriggerItemLift : public ScriptTrigger
{
public:
    ScriptTriggerItemLift(ScriptRegistry& registry, int id, float delay, int item);

    std::string eventName() const override { return "ItemLift"; }
    std::string parameterText() const override;
    int eventSurvivor() const override { return mSurvivor; }
    int item() const { return mItem; }

protected:
    bool holds(const std::string& parameter) const override;
    void recordSurvivor(int survivor) override { mSurvivor = survivor; }

private:
    int mItem;
    int mSurvivor = -1;
};
