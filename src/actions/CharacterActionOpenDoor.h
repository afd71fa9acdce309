#pragma once

#include "actions/CharacterAction.h"

namespace Ogre
{
class SceneManager;
}
class ExitDoor;

// Opens a door for one frame before the survivor walks through; the main view follows the
// selected survivor into the room beyond. A door under attack, broken or barricaded is never
// opened: the survivor says why and its orders are cancelled from this step on.
class CharacterActionOpenDoor : public CharacterAction
{
public:
    CharacterActionOpenDoor(Ogre::SceneManager* sceneManager, ExitDoor& door, bool interruptible);

    int update(const Ogre::FrameEvent& evt, int survivor) override;
    std::string name() const override { return "OpenDoor"; }

    // The text key of why the door cannot be used now, empty when it can.
    static std::string refusalKey(const ExitDoor& door);
    // The room a room camera ("Camera07") looks at; -1 for any other name.
    static int roomOfCamera(const std::string& cameraName);

private:
    void followWithView(int survivor) const;

    ExitDoor& mDoor;
    bool mOpened = false;
};
