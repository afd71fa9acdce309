/*
 * Opens a door on one update and finishes on the next, checking refusalKey on every update. A
 * refusal or a missing survivor finishes the step at once; a present survivor explains the refusal
 * and drops all its orders. On opening, followWithView may switch the main view's camera to the
 * room beyond the door or to the selected survivor's room. It reads which room is shown from the
 * camera's name through roomOfCamera.
 */
#include "actions/CharacterActionOpenDoor.h"

#include "app/NumberText.h"
#include "app/Trace.h"
#include "app/ViewportRegistry.h"
#include "base/Environment.h"
#include "base/Survivor.h"
#include "base/SurvivorRoster.h"
#include "siege/ExitDoor.h"
#include "world/RoomManager.h"

#include <OgreCamera.h>

#include <charconv>

namespace
{
// Leaf angle used on opening; it is applied only when the door's angle is exactly 0, so a leaf
// already swung is left as it is.
constexpr float openingAngle = -1.6f;
const char* const mainView = "Main";

// The room the main view shows; -1 without a room camera.
int viewedRoom()
{
    const Environment& environment = Environment::get();
    const Ogre::Camera* camera = environment.hasViewports() ? environment.viewports().camera(mainView) : nullptr;
    return camera == nullptr ? -1 : CharacterActionOpenDoor::roomOfCamera(camera->getName());
}

void showRoom(const std::string& roomText)
{
    Environment::get().viewports().switchCamera(mainView, "Camera" + roomText);
}
}

CharacterActionOpenDoor::CharacterActionOpenDoor(ExitDoor& door, bool interruptible)
    : CharacterAction(Kind::OpenDoor, interruptible), mDoor(door)
{
}

int CharacterActionOpenDoor::roomOfCamera(const std::string& name)
{
    // Only names of exactly eight characters, "Camera" followed by two digits, give a room:
    // "Camera07" gives 7, while "Camera7" or "CameraXY" give -1.
    if (name.size() != 8 || name.compare(0, 6, "Camera") != 0)
        return -1;
    int room = -1;
    const auto [end, error] = std::from_chars(name.data() + 6, name.data() + 8, room);
    return error == std::errc() && end == name.data() + 8 && room >= 0 ? room : -1;
}

std::string CharacterActionOpenDoor::refusalKey(const ExitDoor& door)
{
    if (door.state() == ExitState::UnderAttack)
        return "refusalDoorAttacked";
    if (door.state() == ExitState::Broken)
        return "refusalDoorBroken";
    if (door.hasBarricadeItems())
        return "refusalDoorBarricaded";
    return {};
}

void CharacterActionOpenDoor::update(const Ogre::FrameEvent& evt, int survivor)
{
    Survivor* opener = actor(survivor);
    const std::string refusal = refusalKey(mDoor);
    if (opener == nullptr || !refusal.empty())
    {
        trace("Cancel current action");
        setInterruptible(true);
        if (opener != nullptr)
        {
            opener->explainRefusal(refusal);
            opener->cancelAllOrders();
        }
        mFinished = true;
        return;
    }
    // The first update opens the door and the second finishes, so the step always lasts two
    // updates when nothing refuses.
    if (mOpened)
        mFinished = true;
    else
    {
        mOpened = true;
        if (mDoor.openAngle() == 0.0f)
            mDoor.swingLeaf(openingAngle);
        followWithView(survivor);
    }
    mElapsed += evt.timeSinceLastFrame;
}

void CharacterActionOpenDoor::followWithView(int survivor) const
{
    const Environment& environment = Environment::get();
    if (!environment.hasViewports() || !environment.hasRoster())
        return;
    const SurvivorRoster& roster = environment.roster();
    const int room = roster.room(survivor);
    const int viewed = viewedRoom();
    const bool selected = roster.selectedIndex() == survivor;
    // The selected survivor's room as two digits, to build a camera name such as "Camera04".
    const std::string selectedRoom = NumberText::twoDigits(roster.room(roster.selectedIndex()));
    // Only acts when the survivor is in the room the main view shows. Leaving from side 1, the
    // selected survivor takes the view to side 2's room, while any other survivor brings the view
    // back to the selected survivor's room.
    if (mDoor.roomOnSide(1) == room && room == viewed)
    {
        if (selected)
            showRoom(mDoor.sideNumberText(2));
        else
            showRoom(selectedRoom);
    }
    else if (mDoor.roomOnSide(2) == room && room == viewed)
    {
        // From side 2, an unselected survivor moves the view back only when it is the last living
        // survivor of that room.
        if (selected)
            showRoom(mDoor.sideNumberText(1));
        else if (environment.hasRooms() && environment.rooms().aliveSurvivors(room) == 1)
            showRoom(selectedRoom);
    }
}
