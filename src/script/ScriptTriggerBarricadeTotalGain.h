#pragma once

#include "script/ScriptTrigger.h"

// Fires once the barricade points gained in the game reach the threshold.
class ScriptTriggerBarricadeTotalGain : public ScriptTrigger
{
public:
    ScriptTriggerBarricadeTotalGain(ScriptRegistry& registry, int id, float delay, int threshold);

    std::string eventName() const override { return "BarricadeTotalGain"; }
    std::string parameterText() const override;
    int threshold() const { return mThreshold; }

protected:
    bool holds(const std::string& parameter) const override;

private:
    int mThreshold;
};
