#pragma once

#include "script/ScriptTrigger.h"

// Fires when the item is nailed onto an exit; exits tell of no survivor, so the
// event's survivor is -1.
class ScriptTriggerBarricadeWithItem : public ScriptTrigger
{
public:
    ScriptTriggerBarricadeWithItem(ScriptRegistry& registry, int id, float delay, int item);

    std::string eventName() const override { return "BarricadeWithItem"; }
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
