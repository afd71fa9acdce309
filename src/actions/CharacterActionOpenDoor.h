#pragma once

#include "actions/CharacterAction.h"

class ExitDoor;

// Opens a door for one frame before the survivor walks through; the main view follows the
// selected survivor into the room beyond. A door under attack, broken or barricaded is never
// opened: the survivor says why and its orders are cancelled from this step on.
class CharacterActionOpenDoor : public CharacterAction
{
public:
    CharacterActionOpenDoor(ExitDoor& door, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;

    // The text key of why the door cannot be used now, empty when it can.
    static std::string refusalKey(const ExitDoor& door);
    // The room a room camera ("Camera07") looks at; -1 for any other name.
    static int roomOfCamera(const std::string& cameraName);

private:
    void followWithView(int survivor) const;

    ExitDoor& mDoor;
    bool mOpened = false;
};
