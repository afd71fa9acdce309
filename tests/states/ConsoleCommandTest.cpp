/*
 * Checks ConsoleCommand::parse, which turns one line of console text into a command value: a kind,
 * plus the fields that kind fills. Those fields are a camera name, an exit name, escape marks, an
 * entity name or, for requests, a survivor, another survivor or number, an object, a target and a
 * usage text. Each table row is parsed on its own and compared field by field. The help list is
 * checked only by its last line.
 */
#include "states/ConsoleCommand.h"

#include <gtest/gtest.h>

TEST(ConsoleCommand, CommandsAreRecognisedByTheirBeginning)
{
    using Kind = ConsoleCommand::Kind;
    // Rows of text, kind, camera name and exit name. Matching is by the start of the text and is
    // case-sensitive, so "panicking" is a panic but "Panic" and " panic" are nothing. A camera
    // takes exactly the first two digits after the keyword and one separator (space or
    // underscore), so "123" gives Camera12 and "7" is refused. An attack needs a space and a name,
    // so "attacking" and "attack " are nothing.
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

    // An escape keeps its kind whatever follows the space. Its marks are kept only for six
    // characters like "101001"; five, seven, one with a letter, or none leave the marks empty.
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

TEST(ConsoleCommand, RequestsTakeASurvivorAndTheirWordsOrTellHowTheyAreWritten)
{
    using Request = ConsoleCommand::Request;
    // Survivor, other, object and target are compared only when usage is empty, so in refused rows
    // those columns are never checked.
    struct Case
    {
        std::string text;
        Request request;
        int survivor;
        int other;
        std::string object;
        std::string target;
        // Empty when the words fit.
        std::string usage;
    };
    // A usage text means the words did not fit: here a missing room, send 4 1, send 0 100, send 0
    // 1x, a word after lay, stop -1 or a manner other than friendly or harsh. Runs of spaces
    // between words are accepted, as in the give row, and a request without a second number leaves
    // other at -1.
    const std::vector<Case> cases = {
        {"send 2 14", Request::Send, 2, 14, "", "", ""},
        {"send 2", Request::Send, -1, -1, "", "", "send SURVIVOR ROOM"},
        {"send 4 1", Request::Send, -1, -1, "", "", "send SURVIVOR ROOM"},
        {"send 0 100", Request::Send, 0, -1, "", "", "send SURVIVOR ROOM"},
        {"send 0 1x", Request::Send, 0, -1, "", "", "send SURVIVOR ROOM"},
        {"lift 1 Item_072", Request::Lift, 1, -1, "Item_072", "", ""},
        {"give 0  Item_072   3", Request::Give, 0, 3, "Item_072", "", ""},
        {"use 3 Item_101", Request::Use, 3, -1, "Item_101", "", ""},
        {"combine 1 Item_097 Item_003", Request::Combine, 1, -1, "Item_097", "Item_003", ""},
        {"lay 0", Request::LayDown, 0, -1, "", "", ""},
        {"lay 0 now", Request::LayDown, 0, -1, "", "", "lay SURVIVOR"},
        {"barricade 2 Item_012 door_00_01_00", Request::Barricade, 2, -1, "Item_012", "door_00_01_00", ""},
        {"demolish 2 door_00_01_00", Request::Demolish, 2, -1, "door_00_01_00", "", ""},
        {"stop 3", Request::Stop, 3, -1, "", "", ""},
        {"stop -1", Request::Stop, -1, -1, "", "", "stop SURVIVOR"},
        {"talk 0 1 harsh persuade", Request::Talk, 0, 1, "", "", ""},
        {"talk 0 1 kind chat", Request::Talk, 0, 1, "", "", "talk SURVIVOR TO-SURVIVOR friendly|harsh chat|persuade"},
    };
    for (const Case& c : cases)
    {
        const ConsoleCommand command = ConsoleCommand::parse(c.text);
        SCOPED_TRACE("'" + c.text + "'");
        ASSERT_EQ(command.kind, ConsoleCommand::Kind::Request);
        EXPECT_EQ(command.request, c.request);
        EXPECT_EQ(command.usage, c.usage);
        if (!c.usage.empty())
            continue;
        EXPECT_EQ(command.survivor, c.survivor);
        EXPECT_EQ(command.other, c.other);
        EXPECT_EQ(command.object, c.object);
        EXPECT_EQ(command.target, c.target);
    }
    // Talk stores harsh as manner 1 and persuade as persuasion true.
    const ConsoleCommand talk = ConsoleCommand::parse("talk 0 1 harsh persuade");
    EXPECT_TRUE(talk.persuasion);
    EXPECT_EQ(talk.manner, 1);
    EXPECT_EQ(ConsoleCommand::parse("sending 1 2").kind, ConsoleCommand::Kind::None);
    EXPECT_EQ(ConsoleCommand::parse("help").kind, ConsoleCommand::Kind::Help);
    EXPECT_EQ(ConsoleCommand::helpLines().back(), "stop SURVIVOR") << "every request's usage is listed";
}
