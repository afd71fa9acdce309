#pragma once

#include "script/ScriptTrigger.h"

// Fires once, in the first frame whose game clock is past the time.
class ScriptTriggerElapsedTime : public ScriptTrigger
{
public:
    ScriptTriggerElapsedTime(ScriptRegistry& registry, int id, float delay, float time);

    std::string eventName() const override { return "ElapsedTime"; }
    std::string parameterText() const override;
    float time() const { return mTime; }

protected:
    bool holds(const std::string& parameter) const override;

private:
    float mTime;
};
