#pragma once

#include "script/ScriptTrigger.h"

// Fires once a death leaves the threshold or fewer survivors alive.
class ScriptTriggerAliveCharacters : public ScriptTrigger
{
public:
    ScriptTriggerAliveCharacters(ScriptRegistry& registry, int id, float delay, int threshold);

    std::string eventName() const override { return "AliveCharacters"; }
    std::string parameterText() const override;
    int threshold() const { return mThreshold; }

protected:
    bool holds(const std::string& parameter) const override;

private:
    int mThreshold;
};
