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
        Attack,
        // "escape " + six marks of "0" or "1" (survivors 0 to 3, another vehicle, the bus): the
        // game ends as if those had got away, to look at an end book. Other marks leave marks empty.
        Escape,
        // "locate " + an entity's name: where the main view shows it, in fractions of the
        // screen, for whoever writes a recording by hand.
        Locate
    };

    static ConsoleCommand parse(const std::string& text);

    Kind kind = Kind::None;
    std::string cameraName;
    std::string exitName;
    std::string marks;
    std::string entityName;
};
