/*
 * Checks which camera names give a room: only "Camera" followed by exactly two digits gives that
 * number, and every other name, empty or lowercase included, gives -1.
 */
#include "actions/CharacterActionOpenDoor.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(DoorActionsTest, OnlyRoomCamerasTellWhichRoomTheViewShows)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {"Camera07", 7}, {"Camera14", 14}, {"Camera00", 0}, {"Camera7", -1},  {"Camera123", -1},
        {"CameraXY", -1}, {"Camera-1", -1}, {"VoidCamera", -1}, {"", -1},     {"camera07", -1},
    };
    for (const auto& [name, room] : cases)
        EXPECT_EQ(CharacterActionOpenDoor::roomOfCamera(name), room) << "'" << name << "'";
}
