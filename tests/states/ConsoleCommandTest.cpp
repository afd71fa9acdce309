#include "states/ConsoleCommand.h"

#include <gtest/gtest.h>

TEST(ConsoleCommand, CommandsAreRecognisedByTheirBeginning)
{
    using Kind = ConsoleCommand::Kind;
    const std::vector<std::tuple<std::string, Kind, std::string, std::string>> cases = {
        {"camera_change 07", Kind::CameraChange, "Camera07", ""},
        {"camera_change_12", Kind::CameraChange, "Camera12", ""},
        {"camera_change 123", Kind::CameraChange, "Camera12", ""},
        {"camera_change", Kind::None, "", ""},
        {"camera_change 7", Kind::None, "", ""},
        {"camera_chang 07", Kind::None, "", ""},
        {"panic", Kind::Panic, "", ""},
        {"panicking", Kind::Panic, "", ""},
        {"pani", Kind::None, "", ""},
        {"Panic", Kind::None, "", ""},
        {"", Kind::None, "", ""},
        {" panic", Kind::None, "", ""},
        {"attack door_00_01_00", Kind::Attack, "", "door_00_01_00"},
        {"attack ", Kind::None, "", ""},
        {"attacking", Kind::None, "", ""},
        {"escape 101001", Kind::Escape, "", ""},
        {"escape", Kind::None, "", ""},
        {"locate ", Kind::None, "", ""},
    };
    for (const auto& [text, kind, camera, exit] : cases)
    {
        const ConsoleCommand command = ConsoleCommand::parse(text);
        EXPECT_EQ(command.kind, kind) << "'" << text << "'";
        EXPECT_EQ(command.cameraName, camera) << "'" << text << "'";
        EXPECT_EQ(command.exitName, exit) << "'" << text << "'";
    }

    const std::vector<std::pair<std::string, std::string>> escapes = {
        {"escape 101001", "101001"}, {"escape 10100", ""}, {"escape 1010011", ""}, {"escape 10a001", ""},
        {"escape ", ""}};
    for (const auto& [text, marks] : escapes)
    {
        const ConsoleCommand command = ConsoleCommand::parse(text);
        EXPECT_EQ(command.kind, ConsoleCommand::Kind::Escape) << "'" << text << "'";
        EXPECT_EQ(command.marks, marks) << "'" << text << "'";
    }
    EXPECT_EQ(ConsoleCommand::parse("locate Item_206").kind, ConsoleCommand::Kind::Locate);
    EXPECT_EQ(ConsoleCommand::parse("locate Item_206").entityName, "Item_206");
}
