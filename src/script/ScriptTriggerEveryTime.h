#pragma once

#include "script/ScriptTrigger.h"

// Fires again and again for the whole game: first in the first frame whose game clock is at
// least the interval, then each time the clock has gone on by the interval since the frame
// in which its condition last held (with a delay, each firing comes that much later).
class ScriptTriggerEveryTime : public ScriptTrigger
{
public:
    ScriptTriggerEveryTime(ScriptRegistry& registry, int id, float delay, float interval);

    std::string eventName() const override { return "EveryTime"; }
    std::string parameterText() const override;
    // Re-arms it from the clock of the event (of the booking, for a delayed firing).
    void onFired(const std::string& parameter) override;
    bool test(const std::string& parameter, int survivor) override;
    float interval() const { return mInterval; }

protected:
    bool holds(const std::string& parameter) const override;

private:
    float mInterval;
    float mLastTime = 0.0f;
    std::string mSavedParameter;
};
