#pragma once

#include "base/LevelScripts.h"

#include <cstddef>
#include <memory>
#include <vector>

class ScriptAction;
class ScriptTrigger;
class SoundManager;

// The level's triggers and actions, in the order they were made. Game events reach the
// triggers that listen to them; a trigger that fires runs the actions of its id at once, and
// a delayed one is booked and fired by update(), one firing a frame, the earliest due first
// and, among firings due together, the trigger made first. An action may raise events of its
// own while triggers fire: they are handled there and then. Triggers armed at set-up hear
// nothing before levelSetUp().
class ScriptRegistry : public LevelScripts
{
public:
    // clock: the game clock, which must outlive the registry. sound plays the scripts' sounds;
    // none leaves them silent.
    ScriptRegistry(SoundManager* sound, const float* clock);
    ~ScriptRegistry() override;
    ScriptRegistry(const ScriptRegistry&) = delete;
    ScriptRegistry& operator=(const ScriptRegistry&) = delete;

    ScriptTrigger& registerTrigger(std::unique_ptr<ScriptTrigger> trigger);
    ScriptAction& registerAction(std::unique_ptr<ScriptAction> action);
    // Records of an unknown kind build nothing.
    void addTrigger(const ScriptTriggerRecord& record) override;
    void addAction(const ScriptActionRecord& record) override;

    void raiseEvent(const std::string& name, const std::string& text, int survivor) override;
    // Ignored when the trigger has a firing booked already.
    void schedule(ScriptTrigger& trigger, float due);
    void update() override;
    void levelSetUp() override;

    SoundManager* soundManager() const { return mSound; }
    float clock() const { return *mClock; }
    const std::vector<std::unique_ptr<ScriptTrigger>>& triggers() const { return mTriggers; }
    const std::vector<std::unique_ptr<ScriptAction>>& actions() const { return mActions; }
    std::size_t bookedFirings() const { return mBookings.size(); }

private:
    struct Booking
    {
        ScriptTrigger* trigger;
        float due;
        // The trigger's place in the list: the tie-break between firings due together.
        std::size_t order;
    };

    void fire(ScriptTrigger& trigger, const std::string& parameter);
    std::size_t orderOf(const ScriptTrigger& trigger) const;

    SoundManager* mSound;
    const float* mClock;
    std::vector<std::unique_ptr<ScriptTrigger>> mTriggers;
    std::vector<std::unique_ptr<ScriptAction>> mActions;
    std::vector<Booking> mBookings;
};
