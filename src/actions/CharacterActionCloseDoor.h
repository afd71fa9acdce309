#pragma once

#include "actions/CharacterAction.h"

class ExitDoor;

// The survivor has walked through: closes the door behind it, unless someone is on the way to
// one of its stand points, and then enters the room beyond.
class CharacterActionCloseDoor : public CharacterAction
{
public:
    CharacterActionCloseDoor(ExitDoor& door, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;

private:
    ExitDoor& mDoor;
    bool mClosed = false;
};
