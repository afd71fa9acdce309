#include "states/ConsoleCommand.h"

namespace
{
const std::string cameraChange = "camera_change";
const std::string panic = "panic";
const std::string attack = "attack ";
const std::string escape = "escape ";
const std::string locate = "locate ";
constexpr std::size_t markCount = 6;
constexpr std::size_t cameraDigitsAt = 14;
constexpr std::size_t cameraDigits = 2;
}

ConsoleCommand ConsoleCommand::parse(const std::string& text)
{
    ConsoleCommand command;
    if (text.size() > cameraChange.size() - 1 && text.compare(0, cameraChange.size(), cameraChange) == 0)
    {
        // Without both characters of the room number there is no camera to name.
        if (text.size() < cameraDigitsAt + cameraDigits)
            return command;
        command.kind = Kind::CameraChange;
        command.cameraName = "Camera" + text.substr(cameraDigitsAt, cameraDigits);
    }
    else if (text.size() > panic.size() - 1 && text.compare(0, panic.size(), panic) == 0)
        command.kind = Kind::Panic;
    else if (text.size() > attack.size() && text.compare(0, attack.size(), attack) == 0)
    {
        command.kind = Kind::Attack;
        command.exitName = text.substr(attack.size());
    }
    else if (text.size() > locate.size() && text.compare(0, locate.size(), locate) == 0)
    {
        command.kind = Kind::Locate;
        command.entityName = text.substr(locate.size());
    }
    else if (text.compare(0, escape.size(), escape) == 0)
    {
        command.kind = Kind::Escape;
        const std::string marks = text.substr(escape.size());
        if (marks.size() == markCount && marks.find_first_not_of("01") == std::string::npos)
            command.marks = marks;
    }
    return command;
}
