/*
 * Turns the program's arguments into a CommandLine: an action (run, help, version or error) and
 * the launch options. parse walks the arguments once, and options that take values consume the
 * following arguments through a small lambda. The first bad or unknown option returns an Error
 * result with a message at once. Checks on how options combine run after the loop. windowSize and
 * isLevelFile check single values, and usage gives the help text.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace
{
// Accepts only text that is wholly a number of the type: "12" passes, while "12px", an empty text
// or a value out of the type's range fail, because from_chars must consume all of it without
// error.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text)
{
    Number value{};
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// A fresh result, so options read before the failure are not returned.
CommandLine failure(std::string message)
{
    CommandLine result;
    result.action = CommandLine::Action::Error;
    result.error = std::move(message);
    return result;
}
}

CommandLine CommandLine::parse(const std::vector<std::string>& arguments)
{
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& option = arguments[i];
        // Advances i past the value it returns, so the loop does not read the value as an option.
        // At the end of the arguments it returns nothing and leaves i unchanged.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };

        // Help and version only set the action and the loop goes on, so a later bad option still
        // makes the result an error, and the last of the two wins.
        if (option == "--help" || option == "-h")
            result.action = Action::Help;
        else if (option == "--version")
            result.action = Action::Version;
        else if (option == "--fullscreen")
            result.options.fullscreen = true;
        else if (option == "--skip-intro")
            result.options.skipIntro = true;
        else if (option == "--profile")
            result.options.profile = true;
        else if (option == "--windowed")
        {
            const auto size = value();
            if (!size)
                return failure("--windowed needs a size such as 1280x720");
            const auto window = windowSize(*size);
            if (!window)
                return failure("--windowed: '" + *size + "' is not a size such as 1280x720 (at least 320x200)");
            // A repeated --windowed overrides the earlier size; the same holds for the other
            // single-value options.
            result.options.windowWidth = window->first;
            result.options.windowHeight = window->second;
        }
        else if (option == "--fixed-step")
        {
            const auto text = value();
            const auto step = text ? parseNumber<float>(*text) : std::nullopt;
            // Rejects NaN, infinity, zero and negatives: "0.0166" passes, "0" fails.
            if (!step || !std::isfinite(*step) || *step <= 0.0f)
                return failure("--fixed-step needs a positive number of seconds, such as 0.0166");
            result.options.fixedStep = step;
        }
        else if (option == "--frames")
        {
            const auto text = value();
            const auto frames = text ? parseNumber<long>(*text) : std::nullopt;
            if (!frames || *frames < 1)
                return failure("--frames needs a positive whole number of frames");
            result.options.frames = frames;
        }
        else if (option == "--screenshot")
        {
            const auto file = value();
            if (!file || file->empty())
                return failure("--screenshot needs a file name ending in .png");
            result.options.screenshot = *file;
        }
        else if (option == "--screenshot-at")
        {
            const auto text = value();
            const auto frame = text ? parseNumber<long>(*text) : std::nullopt;
            // Both values are consumed even when the first is not a number, so the following
            // argument is taken as the file.
            const auto file = value();
            if (!frame || *frame < 1 || !file || file->empty())
                return failure("--screenshot-at needs a positive frame number and a file name ending in .png");
            // Each occurrence adds a frame and file pair, kept in the order given.
            result.options.screenshotsAt.emplace_back(*frame, *file);
        }
        else if (option == "--level")
        {
            const auto level = value();
            // The level is named without its extension: "tutorial" becomes "tutorial.scene"; any
            // other name fails.
            if (!level || !isLevelFile(*level + ".scene"))
                return failure("--level needs 'scene' (the main level) or 'tutorial'");
            result.options.level = *level + ".scene";
        }
        else if (option == "--seed")
        {
            const auto text = value();
            // An unsigned parse rejects a leading minus, so "-1" fails, as does anything above
            // 4294967295.
            const auto seed = text ? parseNumber<unsigned int>(*text) : std::nullopt;
            if (!seed)
                return failure("--seed needs a whole number from 0 to 4294967295");
            result.options.seed = seed;
        }
        else if (option == "--record" || option == "--replay")
        {
            const auto file = value();
            if (!file || file->empty())
                return failure(option + " needs a file name, such as run.replay");
            (option == "--record" ? result.options.record : result.options.replay) = *file;
        }
        else
            return failure("unknown option '" + option + "'");
    }
    // windowWidth is set only by --windowed, so its presence stands for that option.
    if (result.options.fullscreen && result.options.windowWidth)
        return failure("--fullscreen and --windowed cannot be used together");
    if (!result.options.record.empty() && !result.options.replay.empty())
        return failure("--record and --replay cannot be used together");
    // A recording must name its level, since a recording plays on the level it was made on.
    if (!result.options.record.empty() && result.options.level.empty())
        return failure("--record needs --level: a recording plays on the level it was made on");
    return result;
}

std::optional<std::pair<int, int>> CommandLine::windowSize(std::string_view text)
{
    // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails because
    // "720x2" is not wholly a number.
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    const auto width = parseNumber<int>(text.substr(0, x));
    const auto height = parseNumber<int>(text.substr(x + 1));
    // Width must lie from 320 to 16384 and height from 200 to 16384: "320x199" fails.
    if (!width || !height || *width < smallestWindowWidth || *height < smallestWindowHeight ||
        *width > largestWindowSide || *height > largestWindowSide)
        return std::nullopt;
    return std::pair{*width, *height};
}

bool CommandLine::isLevelFile(const std::string& file)
{
    // Only these two names count as level files.
    return file == "scene.scene" || file == "tutorial.scene";
}

std::string CommandLine::usage()
{
    // Each option listed here is one that parse accepts; parse also accepts "-h" for help.
    return "Usage: quellmark [options]\n"
           "\n"
           "  --help                  show this help and exit\n"
           "  --version               show the version and exit\n"
           "  --windowed WIDTHxHEIGHT play in a window of that size, and at the next starts\n"
           "  --fullscreen            play full screen, and at the next starts\n"
           "  --skip-intro            start at the main menu\n"
           "  --level scene|tutorial  start straight in the main level or the tutorial\n"
           "  --fixed-step SECONDS    give every frame this time step (repeatable runs)\n"
           "  --frames N              quit cleanly after N frames\n"
           "  --screenshot FILE       write the window's picture to FILE (PNG) just before quitting\n"
           "  --screenshot-at N FILE  write the window's picture in frame N to FILE (PNG); repeatable\n"
           "  --seed N                fix the random draws (N from 0 to 4294967295)\n"
           "  --record FILE.replay    write the player's input to FILE, with the level, time step,\n"
           "                          seed and window size (needs --level)\n"
           "  --replay FILE           play FILE's input back on its level, time step and seed; the\n"
           "                          window's own input is ignored\n"
           "  --profile               while a level is shown, draw every other ten frames without\n"
           "                          the game (its logic, HUD and overlays) and, at the end, print\n"
           "                          what a frame costs with it against the level alone\n"
           "\n"
           "F12 quits at any time. Logs and settings are kept in the folder named by\n"
           "QUELLMARK_HOME, else $XDG_STATE_HOME/quellmark, else ~/.local/state/quellmark:\n"
           "settings.cfg there remembers the last --windowed or --fullscreen and the menu's option.\n";
}
