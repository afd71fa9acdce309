#pragma once

#include "actions/CharacterAction.h"

namespace Ogre
{
class SceneManager;
}
class ExitDoor;

// The survivor has walked through: closes the door behind it, unless someone is on the way to
// one of its stand points, and then enters the room beyond.
class CharacterActionCloseDoor : public CharacterAction
{
public:
    CharacterActionCloseDoor(Ogre::SceneManager* sceneManager, ExitDoor& door, bool interruptible);

    int update(const Ogre::FrameEvent& evt, int survivor) override;
    std::string name() const override { return "CloseDoor"; }

private:
    ExitDoor& mDoor;
    bool mClosed = false;
};
