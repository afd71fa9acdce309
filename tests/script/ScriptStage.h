#pragma once

// A script registry on a clock of the test's own, with actions that write down each firing
// they run for (and may do more, such as raise an event of their own).

#include "level/ScriptRecords.h"
#include "script/ScriptAction.h"
#include "script/ScriptRegistry.h"
#include "script/ScriptTrigger.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace scripttest
{
struct Firing
{
    int triggerId;
    std::string event;
    int survivor;
    float clock;

    bool operator==(const Firing&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Firing& firing)
{
    return out << "{" << firing.triggerId << " " << firing.event << " survivor " << firing.survivor << " at "
               << firing.clock << "}";
}

class RecordingAction : public ScriptAction
{
public:
    RecordingAction(int triggerId, std::vector<Firing>& firings, const float& clock, std::function<void()> then)
        : ScriptAction(triggerId), mFirings(firings), mClock(clock), mThen(std::move(then))
    {
    }
    std::string name() const override { return "Recording"; }
    void execute(const ScriptTrigger& trigger) override
    {
        mFirings.push_back({triggerId(), trigger.eventName(), trigger.eventSurvivor(), mClock});
        if (mThen)
            mThen();
    }

private:
    std::vector<Firing>& mFirings;
    const float& mClock;
    std::function<void()> mThen;
};

// A trigger record of that kind as the level file gives it: the value goes to the kind's key.
inline ScriptTriggerRecord triggerRecord(ScriptTriggerRecord::Kind kind, int id, float value, float delay = 0.0f,
                                         int dropped = 0)
{
    ScriptTriggerRecord record;
    record.kind = kind;
    record.type = ScriptRecords::keyword(kind);
    record.entityName = "script_trigger_" + std::to_string(id);
    record.id = id;
    record.delay = delay;
    record.time = value;
    record.room = static_cast<int>(value);
    record.threshold = static_cast<int>(value);
    record.item = static_cast<int>(value);
    record.itemDragged = static_cast<int>(value);
    record.itemDropped = dropped;
    return record;
}

// The game clock as text, as the game state gives it to "ElapsedTime" and "EveryTime".
inline std::string clockText(float clock)
{
    std::ostringstream text;
    text.precision(6);
    text << clock;
    return text.str();
}

class ScriptStage : public ::testing::Test
{
protected:
    using Kind = ScriptTriggerRecord::Kind;

    ScriptTrigger& trigger(Kind kind, int id, float value, float delay = 0.0f, int dropped = 0)
    {
        scripts.addTrigger(triggerRecord(kind, id, value, delay, dropped));
        return *scripts.triggers().back();
    }

    void record(int triggerId, std::function<void()> then = {})
    {
        scripts.registerAction(std::make_unique<RecordingAction>(triggerId, firings, clock, std::move(then)));
    }

    // One game frame as the game state runs the scripts: the delayed firings, then the clock's events.
    void frame(float dt)
    {
        clock += dt;
        scripts.update();
        scripts.raiseEvent("ElapsedTime", clockText(clock), -1);
        scripts.raiseEvent("EveryTime", clockText(clock), -1);
    }

    std::vector<float> firingClocks() const
    {
        std::vector<float> clocks;
        for (const Firing& firing : firings)
            clocks.push_back(firing.clock);
        return clocks;
    }

    std::vector<int> firedIds() const
    {
        std::vector<int> ids;
        for (const Firing& firing : firings)
            ids.push_back(firing.triggerId);
        return ids;
    }

    float clock = 0.0f;
    ScriptRegistry scripts{nullptr, &clock};
    std::vector<Firing> firings;
};
}
