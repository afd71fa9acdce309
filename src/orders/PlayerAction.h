#pragma once

#include "actions/CharacterAction.h"

#include <OgreFrameListener.h>

#include <memory>
#include <string>
#include <vector>

// One order the player gives a survivor. Its constructor lays the whole plan of character
// actions; the order owns them and runs the first unfinished one each frame. Finished orders
// stay in their survivor's list.
class PlayerAction
{
public:
    virtual ~PlayerAction() = default;

    // Updates the first unfinished action of the plan; always 1.
    virtual int update(const Ogre::FrameEvent& evt, int survivor) = 0;
    // True when every action of the plan is finished, at once for an empty plan.
    virtual bool isFinished() const = 0;
    // The kind's text ("GoToRoom", "Move", "UseItem"...), which other code compares.
    virtual std::string name() const = 0;
    // The first unfinished action of the plan, or none.
    virtual CharacterAction* currentAction() const = 0;

    const std::string& icon() const { return mIcon; }
    void setIcon(const std::string& icon) { mIcon = icon; }

    // Stops the plan at its first interruptible step: the unfinished steps before it (a door
    // being crossed) run on, that step and every later unfinished one are cancelled.
    void cancel();

    const std::vector<std::unique_ptr<CharacterAction>>& plan() const { return mPlan; }

protected:
    PlayerAction() = default;

    // What every kind's update, isFinished and currentAction do.
    int updatePlan(const Ogre::FrameEvent& evt, int survivor);
    bool isPlanFinished() const;
    CharacterAction* firstUnfinishedAction() const;

    std::string mIcon;
    std::vector<std::unique_ptr<CharacterAction>> mPlan;
};
