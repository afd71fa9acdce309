#pragma once

#include <string>

class PlayableCharacter;
class ScriptTrigger;

// Something a level does when the trigger whose id it names fires; it runs at every firing
// of every trigger of that id.
class ScriptAction
{
public:
    // A character of -1 stands for the survivor of the event that fired the trigger.
    static constexpr int eventSurvivor = -1;

    explicit ScriptAction(int triggerId) : mTriggerId(triggerId) {}
    virtual ~ScriptAction() = default;
    ScriptAction(const ScriptAction&) = delete;
    ScriptAction& operator=(const ScriptAction&) = delete;

    // The kind's name ("AddStress"...).
    virtual std::string name() const = 0;
    int triggerId() const { return mTriggerId; }
    virtual void execute(const ScriptTrigger& trigger) = 0;

protected:
    // The survivor character names, the event's for -1, looked up at each firing; none (with
    // a line in the engine log) when the event has no survivor or the level lacks that one.
    PlayableCharacter* survivorOf(const ScriptTrigger& trigger, int character) const;

private:
    int mTriggerId;
};
