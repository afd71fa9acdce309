#pragma once

#include <string>

// A line typed into the game's debug console.
struct ConsoleCommand
{
    enum class Kind
    {
        // Matches no command: discarded.
        None,
        // "camera_change" + one character + two characters: look through "Camera" + those two.
        CameraChange,
        // "panic...": frighten the selected survivor.
        Panic,
        // "attack " + an exit's name: the undead start on that door or window at once, for
        // whoever tries a level's defences.
        Attack
    };

    static ConsoleCommand parse(const std::string& text);

    Kind kind = Kind::None;
    std::string cameraName;
    std::string exitName;
};
