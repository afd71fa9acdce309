#pragma once

#include <string>

class ScriptRegistry;

// A condition on one kind of game event. When the condition holds the trigger fires, at once
// or once its delay has passed, and every action naming its id runs. A fired trigger is
// disabled; a booked firing is never booked again. A trigger made unarmed hears nothing until
// it is armed (when the level is set up).
class ScriptTrigger
{
public:
    ScriptTrigger(ScriptRegistry& registry, int id, float delay);
    virtual ~ScriptTrigger() = default;
    ScriptTrigger(const ScriptTrigger&) = delete;
    ScriptTrigger& operator=(const ScriptTrigger&) = delete;

    // The event it listens to ("RoomLost"...).
    virtual std::string eventName() const = 0;
    int id() const { return mId; }
    // Its own parameter, as the level wrote it.
    virtual std::string parameterText() const = 0;
    bool isEnabled() const { return mEnabled; }
    bool isArmed() const { return mArmed; }
    void setArmed(bool armed) { mArmed = armed; }
    // parameter: the event's, empty for a delayed firing.
    virtual void onFired(const std::string& parameter);
    // Whether the event makes it fire now. With a delay, a holding condition books the firing
    // on the registry instead and the answer is false.
    virtual bool test(const std::string& parameter, int survivor);
    // The survivor of the event it last took, -1 for none.
    virtual int eventSurvivor() const { return -1; }

    float delay() const { return mDelay; }
    bool isScheduled() const { return mScheduled; }

protected:
    // The kind's own condition on the event's parameter.
    virtual bool holds(const std::string& parameter) const = 0;
    // Kinds that carry a survivor keep the event's.
    virtual void recordSurvivor(int survivor) {}
    // Books the firing delay seconds from now.
    void book();
    void disable() { mEnabled = false; }
    void setScheduled(bool scheduled) { mScheduled = scheduled; }

private:
    ScriptRegistry& mRegistry;
    bool mEnabled = true;
    bool mArmed = true;
    int mId;
    float mDelay;
    bool mScheduled = false;
};
