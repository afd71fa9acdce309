// quellmark-balance: plays a level's siege with no window, as fast as the machine goes, with the
// level's own scripts and tuning, and tells when each exit is attacked and breaks, when each room
// is lost and when the level is lost.
#include "SiegeTimeline.h"

#include "app/HeadlessEngine.h"
#include "app/Paths.h"
#include "app/ResourceList.h"
#include "base/Environment.h"
#include "base/SurvivorRoster.h"
#include "hud/ObjectiveMenu.h"
#include "states/GameState.h"

#include <OgreFrameListener.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>

namespace
{
const char* const usage = R"(Usage: quellmark-balance FILE.scene [--step SECONDS] [--for SECONDS] [--trace] [--verbose]

Plays the level's siege with no window and no player, far faster than real time, with the
level's own scripts and tuning: the survivors stay where the level puts them and every
objective card is closed as soon as it shows. Then prints, in the game's clock (minutes:seconds):
  Exits      when each door and window is first attacked and when it breaks
  Rooms      when each room is lost
  Survivors  when each survivor dies
and the line "Lost at TIME: REASON", or "Not lost after TIME of play".
Exit code: 0 played, 2 a file cannot be read or the level cannot be played.

  --step SECONDS   the game's time step (default 0.02)
  --for SECONDS    the longest game played (default 3600)
  --trace          copy the game's trace to standard error
  --verbose        copy the engine log to standard error
)";

constexpr float defaultStep = 0.02f;
constexpr float defaultLimit = 3600.0f;
constexpr int survivorCount = 4;

// Swallows what it is given: the game's trace when nobody asked for it.
class Discard : public std::streambuf
{
protected:
    int overflow(int character) override { return traits_type::not_eof(character); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// The game's trace goes to standard output: during the run it goes to standard error or nowhere,
// so that standard output carries the report alone.
class TraceRedirect
{
public:
    explicit TraceRedirect(bool shown) : mSaved(std::cout.rdbuf(shown ? std::cerr.rdbuf() : &mDiscard)) {}
    ~TraceRedirect() { std::cout.rdbuf(mSaved); }
    TraceRedirect(const TraceRedirect&) = delete;
    TraceRedirect& operator=(const TraceRedirect&) = delete;
    std::streambuf* report() const { return mSaved; }

private:
    Discard mDiscard;
    std::streambuf* mSaved;
};

std::optional<float> positiveSeconds(const std::string& text)
{
    try
    {
        std::size_t used = 0;
        const float value = std::stof(text, &used);
        if (used == text.size() && std::isfinite(value) && value > 0.0f)
            return value;
    }
    catch (const std::exception&)
    {
    }
    return std::nullopt;
}

// The game's media as the game registers them; the level's own folder stands in for the game's
// levels, so that a copy of a shipped level under its own name is the one played.
void registerMedia(const std::filesystem::path& levelFolder)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    const std::filesystem::path list = Paths::data("quellmark.cfg");
    if (!std::filesystem::is_regular_file(list))
        throw std::runtime_error("cannot read the game's resource list " + list.string() +
                                 ": is the game built or installed?");
    ResourceList::registerLocations(ResourceList::read(list), Paths::dataDir());
    const std::filesystem::path gameLevels = Paths::dataDir() / "media/levels";
    std::error_code error;
    if (std::filesystem::equivalent(gameLevels, levelFolder, error))
        return;
    groups.removeResourceLocation(gameLevels.string(), Ogre::RGN_DEFAULT);
    groups.addResourceLocation(levelFolder.string(), "FileSystem", Ogre::RGN_DEFAULT);
}

std::string lossReason()
{
    const SurvivorRoster& roster = Environment::get().roster();
    if (!roster.isAlive(0))
        return "survivor 0 is dead";
    return "every living survivor panics";
}

int survivorsAlive()
{
    const SurvivorRoster& roster = Environment::get().roster();
    int alive = 0;
    for (int index = 0; index < survivorCount; ++index)
        alive += roster.isAlive(index) ? 1 : 0;
    return alive;
}

struct Options
{
    std::filesystem::path scene;
    float step = defaultStep;
    float limit = defaultLimit;
    bool trace = false;
    bool verbose = false;
};

// The siege played with nobody acting; the report goes to standard output.
void play(const Options& options)
{
    TraceRedirect trace(options.trace);
    std::ostream report(trace.report());
    HeadlessEngine engine("quellmark-balance.log", options.verbose);
    const std::filesystem::path folder =
        options.scene.parent_path().empty() ? std::filesystem::path(".") : options.scene.parent_path();
    registerMedia(std::filesystem::absolute(folder));
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();

    Environment environment;
    const std::string level = options.scene.filename().string();
    auto game = std::make_unique<GameState>(&engine.root(), level);
    game->enter();

    SiegeTimeline timeline;
    timeline.observe(game->clock());
    Ogre::FrameEvent frame{};
    frame.timeSinceLastFrame = options.step;
    frame.timeSinceLastEvent = options.step;
    int status = GameState::playing;
    while (status == GameState::playing && game->clock() < options.limit)
    {
        if (game->objectiveMenu().isVisible())
            game->objectiveMenu().close();
        status = game->update(frame);
        timeline.observe(game->clock());
    }

    std::ostringstream header;
    header.precision(4);
    header << level << ": nobody acting, steps of " << options.step << " s, at most "
           << SiegeTimeline::playTime(options.limit) << " of play\n\n";
    report << header.str() << timeline.table() << "\n";
    if (status == GameState::playing)
        report << "Not lost after " << SiegeTimeline::playTime(game->clock()) << " of play\n";
    else
    {
        const int alive = survivorsAlive();
        report << "Lost at " << SiegeTimeline::playTime(game->clock()) << ": " << lossReason() << " (" << alive
               << (alive == 1 ? " survivor" : " survivors") << " alive)\n";
    }
    report.flush();
    game->exit();
    game.reset();
}
}

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h")
        {
            std::cout << usage;
            return 0;
        }
        if ((argument == "--step" || argument == "--for") && i + 1 < argc)
        {
            const std::string value = argv[++i];
            const std::optional<float> seconds = positiveSeconds(value);
            if (!seconds)
            {
                std::cerr << "quellmark-balance: " << argument << " wants a positive number of seconds, not '" << value
                          << "'\n";
                return 2;
            }
            (argument == "--step" ? options.step : options.limit) = *seconds;
        }
        else if (argument == "--trace")
            options.trace = true;
        else if (argument == "--verbose")
            options.verbose = true;
        else if (!argument.starts_with("-") && options.scene.empty())
            options.scene = argument;
        else
        {
            std::cerr << "quellmark-balance: unexpected argument '" << argument << "'\n\n" << usage;
            return 2;
        }
    }
    if (options.scene.empty())
    {
        std::cerr << usage;
        return 2;
    }
    if (options.step >= GameState::droppedFrame)
    {
        std::cerr << "quellmark-balance: --step " << options.step << ": the game drops frames of "
                  << GameState::droppedFrame << " s or longer\n";
        return 2;
    }
    if (!std::filesystem::is_regular_file(options.scene))
    {
        std::cerr << "quellmark-balance: cannot read " << options.scene.string() << ": no such file\n";
        return 2;
    }

    try
    {
        play(options);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "quellmark-balance: " << options.scene.string() << ": " << error.what() << "\n";
        return 2;
    }
}
