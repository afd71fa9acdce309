#pragma once

#include "script/ScriptTrigger.h"

// Fires when a survivor uses the item; the event's survivor is the one who used it.
class ScriptTriggerItemUsed : public ScriptTrigger
{
public:
    ScriptTriggerItemUsed(ScriptRegistry& registry, int id, float delay, int item);

    std::string eventName() const override { return "ItemUsed"; }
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
