#pragma once

#include <string>
#include <vector>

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
        Locate,
        // What a gesture asks of a survivor, for whoever tries a level without the pointer.
        // S and TO are survivors 0 to 3, ROOM a room number, the rest entity names:
        //   send S ROOM               lift S ITEM               give S ITEM TO
        //   use S ITEM                combine S HELD TARGET     lay S
        //   barricade S ITEM EXIT     demolish S BARRICADE      stop S
        //   talk S TO friendly|harsh chat|persuade
        // A request with the wrong words has usage set and asks nothing.
        Request,
        // "help": every command, a line each.
        Help
    };

    // What help writes.
    static const std::vector<std::string>& helpLines();

    enum class Request
    {
        Send,
        Lift,
        Give,
        Use,
        Combine,
        LayDown,
        Barricade,
        Demolish,
        Talk,
        Stop
    };

    static ConsoleCommand parse(const std::string& text);

    Kind kind = Kind::None;
    std::string cameraName;
    std::string exitName;
    std::string marks;
    std::string entityName;

    Request request = Request::Stop;
    int survivor = -1;
    // The room to go to, the survivor to give to or talk to.
    int other = -1;
    // The item, or the barricade; then the target item or the exit.
    std::string object;
    std::string target;
    bool persuasion = false;
    // 0 friendly, 1 harsh.
    int manner = 0;
    // How the request is written, when its words do not fit it.
    std::string usage;
};
