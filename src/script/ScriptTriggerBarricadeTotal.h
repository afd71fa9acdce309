#pragma once

#include "script/ScriptTrigger.h"

// Fires once the number of exits barricaded in the game reaches the threshold.
class ScriptTriggerBarricadeTotal : public ScriptTrigger
{
public:
    ScriptTriggerBarricadeTotal(ScriptRegistry& registry, int id, float delay, int threshold);

    std::string eventName() const override { return "BarricadeTotal"; }
    std::string parameterText() const override;
    int threshold() const { return mThreshold; }

protected:
    bool holds(const std::string& parameter) const override;

private:
    int mThreshold;
};
