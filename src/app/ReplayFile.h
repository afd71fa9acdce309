#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A recording of the player's input, as text: a header (format version, level, time step,
// random seed, window size), then one line per event with the frame it reached the game in,
// and an end line when the recorded run stopped cleanly. Pointer positions are fractions of
// the window (0 to 1), so a recording plays at any window size.
//
//     quellmark-replay 1
//     level tutorial.scene
//     step 0.02
//     seed 7
//     window 640 360
//     12 move 0.5 0.25 0
//     14 press left 0.5 0.25
//     20 key-down 211 127
//     301 end
class ReplayFile
{
public:
    static constexpr int formatVersion = 1;
    static constexpr const char* magic = "quellmark-replay";
    // The header's lines come in this order, one each.
    static constexpr int levelLine = 2;
    static constexpr int stepLine = 3;
    static constexpr int seedLine = 4;
    static constexpr int windowLine = 5;
    static constexpr int largestWindowSide = 16384;
    static constexpr int largestKeyCode = 255;
    static constexpr unsigned int largestCharacter = 0x10FFFF;
    static constexpr int largestWheel = 1 << 20;
    static constexpr int buttonCount = 8;

    // The level line of a run that started on a screen rather than in a level: the intro, or the
    // menu (--skip-intro); the level is then whatever the recorded clicks chose.
    static constexpr const char* fromIntro = "intro";
    static constexpr const char* fromMenu = "menu";

    struct Header
    {
        // The level file played, such as "tutorial.scene", or the screen the run started on.
        std::string level;
        // None when each frame took its own time.
        std::optional<float> fixedStep;
        unsigned int seed = 0;
        int windowWidth = 0;
        int windowHeight = 0;

        bool operator==(const Header&) const = default;
    };

    struct Event
    {
        enum class Kind { Move, Press, Release, KeyDown, KeyUp };

        long frame = 1;
        Kind kind = Kind::Move;
        // Pointer events: the pointer's place as fractions of the window's width and height.
        double x = 0.0;
        double y = 0.0;
        // Move: the wheel's turn since the last event.
        int wheel = 0;
        // Press and Release: OIS's button number (0 left, 1 right, 2 middle, 3 to 7 others).
        int button = 0;
        // KeyDown and KeyUp: OIS's key code and the character typed (0 for none).
        int key = 0;
        unsigned int text = 0;

        bool operator==(const Event&) const = default;
    };

    struct Problem
    {
        std::string file;
        int line = 0;
        std::string reason;

        // "FILE:LINE: reason", or "FILE: reason" for a file that cannot be read (line 0).
        std::string text() const;
    };

    // name is the file named in problems.
    static std::variant<ReplayFile, Problem> parse(std::string_view text, const std::string& name);
    static std::variant<ReplayFile, Problem> read(const std::filesystem::path& path);

    // The lines as the recorder writes them, each ending with a new line.
    static std::string headerText(const Header& header);
    static std::string eventLine(const Event& event);
    static std::string endLine(long frame);
    // The whole recording: what parse() reads back as the same content.
    std::string text() const;

    std::string name;
    Header header;
    std::vector<Event> events;
    // The frame the recorded run stopped in, when it stopped cleanly.
    std::optional<long> endFrame;
};
