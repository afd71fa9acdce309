#pragma once

#include <OgreFrameListener.h>

#include <string>

// One timed step of a survivor's plan: a walk, a turn, a door, an item handled, a talk. The
// order that built the plan owns its steps and updates the first unfinished one each frame;
// a step ends by setting its finished flag, or when it is cancelled.
class CharacterAction
{
public:
    virtual ~CharacterAction() = default;

    // One step for the survivor of that roster index; always 1.
    virtual int update(const Ogre::FrameEvent& evt, int survivor) = 0;
    virtual bool isFinished() const = 0;
    // The kind's text ("Move", "MoveOld", "Escape"...), which other code compares.
    virtual std::string name() const = 0;

    // Ends the step at once.
    void cancel();
    bool isInterruptible() const { return mInterruptible; }
    void setInterruptible(bool interruptible) { mInterruptible = interruptible; }

protected:
    explicit CharacterAction(bool interruptible) : mInterruptible(interruptible) {}

    bool mFinished = false;
    bool mInterruptible;
};
