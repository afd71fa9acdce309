#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the player asked for on the command line.
struct LaunchOptions
{
    std::optional<int> windowWidth;
    std::optional<int> windowHeight;
    bool fullscreen = false;
    bool skipIntro = false;
    std::optional<float> fixedStep;
    std::optional<long> frames;
    std::string screenshot;
    // Pictures of the window taken along the way: the frame, then the file.
    std::vector<std::pair<long, std::string>> screenshotsAt;
    // "scene.scene" or "tutorial.scene": start straight in the game with that level.
    std::string level;
    // Seeds the game's random source.
    std::optional<unsigned int> seed;
    // Writes the player's input to this file.
    std::string record;
    // Plays this recording's input instead of the player's.
    std::string replay;
    // Times the game's frames against the level drawn alone and says so when the run ends.
    bool profile = false;
};

class CommandLine
{
public:
    enum class Action { Run, Help, Version, Error };

    static constexpr int smallestWindowWidth = 320;
    static constexpr int smallestWindowHeight = 200;
    static constexpr int largestWindowSide = 16384;

    static CommandLine parse(const std::vector<std::string>& arguments);
    static std::string usage();
    // "1280x720" as a width and a height, when both lie within the window sizes the game opens.
    static std::optional<std::pair<int, int>> windowSize(std::string_view text);
    // The level files --level chooses among.
    static bool isLevelFile(const std::string& file);

    Action action = Action::Run;
    LaunchOptions options;
    std::string error;
};
