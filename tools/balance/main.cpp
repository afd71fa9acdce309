// quellmark-balance: plays a level's siege with no window, as fast as the machine goes, with the
// level's own scripts and tuning, and tells when each exit is attacked and breaks, when each room
// is lost and when the level is lost.
#include "SiegeTimeline.h"

#include "HeadlessWindow.h"
#include "RandomGestures.h"
#include "RandomRequests.h"
#include "ReplayedInput.h"
#include "TraceRedirect.h"

#include "app/HeadlessEngine.h"
#include "app/Paths.h"
#include "app/ReplayFile.h"
#include "app/ResourceList.h"
#include "app/ViewportRegistry.h"
#include "base/Environment.h"
#include "base/SurvivorRoster.h"
#include "level/GameStatistics.h"
#include "hud/ObjectiveMenu.h"
#include "game/GameSession.h"
#include "states/GameState.h"

#include <OgreFrameListener.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>

namespace
{
// Printed for --help, for a missing scene and after an unexpected argument.
const char* const usage = R"(Usage: quellmark-balance FILE.scene [--replay FILE.replay | --random-input SEED | --random-requests SEED] [--step SECONDS] [--for SECONDS] [--trace] [--verbose]

Plays the level's siege with no window, far faster than real time, with the level's own scripts
and tuning: with nobody acting (the survivors stay in their start rooms and every objective
card is closed as soon as it shows), or as a recorded game plays it. Then prints, in the game's
clock (minutes:seconds):
  Exits      when each door and window is first attacked and when it breaks
  Rooms      when each room is lost
  Survivors  when each survivor dies
and how the game ended: "Lost at TIME: REASON", "Escaped at TIME: escape marks ...", "Not lost
after TIME of play", or, for a recording that stops first, "The recording ends at TIME ...".
Exit code: 0 played, 2 a file cannot be read or the level cannot be played.

  --replay FILE    play a recording made with `quellmark --level LEVEL --fixed-step S --record FILE`
                   on this level, at its time step, seed and window size
  --random-input SEED
                   play random pointer input made from SEED (a whole number): moves, clicks and
                   drags on the tabs, the item icons and the view, the map, the wheel, Pause;
                   an objective card is closed after showing for 10 s; the same seed plays the
                   same game
  --random-requests SEED
                   play a random player made from SEED who asks the survivors what gestures ask
                   (go to a room, lift, give, use, combine, lay down, barricade, demolish, talk,
                   stop) every 0.5 to 6 s, naming rooms, items, exits and barricades of the level;
                   an objective card is closed after showing for 10 s; the same seed plays the
                   same game
  --step SECONDS   the game's time step with nobody acting or a random player (default 0.02)
  --for SECONDS    the longest game played (default 3600)
  --trace          copy the game's trace to standard error
  --verbose        copy the engine log to standard error
)";

constexpr float defaultStep = 0.02f;
constexpr float defaultLimit = 3600.0f;
constexpr int survivorCount = 4;

// The whole text must be a finite number above zero: 2s, 0, -1 and inf all give nothing; stof's
// exceptions for text with no number or out of range are caught.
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
    // Throws when the game's resource list is missing, which main reports with exit code 2.
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    const std::filesystem::path list = Paths::data("quellmark.cfg");
    if (!std::filesystem::is_regular_file(list))
        throw std::runtime_error("cannot read the game's resource list " + list.string() +
                                 ": is the game built or installed?");
    ResourceList::registerLocations(ResourceList::read(list), Paths::dataDir());
    const std::filesystem::path gameLevels = Paths::dataDir() / "media/levels";
    std::error_code error;
    // With the error code, a path that does not exist compares as not equivalent in place of
    // throwing, and the level folder then replaces the game's levels.
    if (std::filesystem::equivalent(gameLevels, levelFolder, error))
        return;
    groups.removeResourceLocation(gameLevels.string(), Ogre::RGN_DEFAULT);
    groups.addResourceLocation(levelFolder.string(), "FileSystem", Ogre::RGN_DEFAULT);
}

// Survivor 0's death is named first; any other loss is put down to panic.
std::string lossReason()
{
    const SurvivorRoster& roster = Environment::get().roster();
    if (!roster.isAlive(0))
        return "survivor 0 is dead";
    return "every living survivor panics";
}

// Counts the four survivors alive at the end, for the closing line.
int survivorsAlive()
{
    const SurvivorRoster& roster = Environment::get().roster();
    int alive = 0;
    for (int index = 0; index < survivorCount; ++index)
        alive += roster.isAlive(index) ? 1 : 0;
    return alive;
}

// An empty replay path means no recording; step stays empty unless given, so recordingFor can tell
// a given step from the default.
struct Options
{
    std::filesystem::path scene;
    std::filesystem::path replay;
    std::optional<float> step;
    std::optional<unsigned int> randomSeed;
    std::optional<unsigned int> requestSeed;
    float limit = defaultLimit;
    bool trace = false;
    bool verbose = false;
};

// A recording the run can play on that level, or why not.
ReplayFile recordingFor(const Options& options, const std::string& level)
{
    // read returns either the recording or a Problem, which is thrown as its text.
    auto reading = ReplayFile::read(options.replay);
    if (const auto* problem = std::get_if<ReplayFile::Problem>(&reading))
        throw std::runtime_error(problem->text());
    ReplayFile recording = std::move(std::get<ReplayFile>(reading));
    const ReplayFile::Header& header = recording.header;
    // Each refusal throws a Problem naming the recording and the header line it concerns.
    const auto refuse = [&](int line, const std::string& reason) {
        throw std::runtime_error(ReplayFile::Problem{recording.name, line, reason}.text());
    };
    if (header.level == ReplayFile::fromIntro || header.level == ReplayFile::fromMenu)
        refuse(ReplayFile::levelLine, "recorded from the " + header.level +
                                          ": the balance run plays recordings that start in a level (--level)");
    if (header.level != level)
        refuse(ReplayFile::levelLine, "recorded on the level " + header.level + ", not on " + level);
    if (!header.fixedStep)
        refuse(ReplayFile::stepLine, "recorded without a fixed time step: its frames cannot be played as they were");
    // A step is refused only when given and not exactly the recorded one.
    if (options.step && *options.step != *header.fixedStep)
    {
        std::ostringstream reason;
        reason << "recorded with steps of " << *header.fixedStep << " s: --step cannot change them";
        refuse(ReplayFile::stepLine, reason.str());
    }
    return recording;
}

// marks holds one character per survivor in its first four places, then the helicopter and the
// minibus, and must be at least six long: 101010 reads survivors 0, 2 by the helicopter.
std::string aboard(const std::string& marks)
{
    std::string who;
    int count = 0;
    for (int index = 0; index < survivorCount; ++index)
        if (marks[static_cast<std::size_t>(index)] == '1')
        {
            who += (who.empty() ? "" : ", ") + std::to_string(index);
            ++count;
        }
    if (count > 0)
        who = (count == 1 ? "survivor " : "survivors ") + who;
    std::string how;
    if (marks[4] == '1')
        how = "the helicopter";
    if (marks[5] == '1')
        how += (how.empty() ? "" : " and ") + std::string("the minibus");
    return (who.empty() ? "nobody" : who) + (how.empty() ? "" : " by " + how);
}

// The level's siege, with nobody acting or as the recording plays it; the report goes to
// standard output.
void play(const Options& options)
{
    // Built first so the trace of everything after it is redirected, and destroyed last; the
    // report writes to the standard output saved before the redirect.
    TraceRedirect trace(options.trace);
    std::ostream report(trace.report());
    // The scene's file name is the level name a recording's header must match.
    const std::string level = options.scene.filename().string();
    std::optional<ReplayFile> recording;
    if (!options.replay.empty())
        recording = recordingFor(options, level);
    else if (options.randomSeed)
        recording = RandomGestures::make(level, options.step.value_or(defaultStep), *options.randomSeed, options.limit);

    // The engine comes before the media, which are registered through Ogre's resource group
    // manager.
    HeadlessEngine engine("quellmark-balance.log", options.verbose);
    // A bare file name has no parent, so the current folder is used; it is made absolute for the
    // comparison with the game's levels folder.
    const std::filesystem::path folder =
        options.scene.parent_path().empty() ? std::filesystem::path(".") : options.scene.parent_path();
    registerMedia(std::filesystem::absolute(folder));
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();

    Environment environment;
    // A replay needs the window its pointer events were recorded in, and the views they pick through.
    std::unique_ptr<HeadlessWindow> window;
    std::unique_ptr<ViewportRegistry> viewports;
    // Random input has a header too, so it gets the same window, views and reseed as a replay,
    // with its own seed.
    if (recording)
    {
        const ReplayFile::Header& header = recording->header;
        window = std::make_unique<HeadlessWindow>(header.windowWidth, header.windowHeight);
        viewports = std::make_unique<ViewportRegistry>(window.get());
        environment.setViewports(viewports.get());
        environment.random().reseed(header.seed);
    }
    // A recording's step comes from its header, checked present in recordingFor for a replay file.
    const float step = recording ? *recording->header.fixedStep : options.step.value_or(defaultStep);

    // A recording's pointer needs the game's screen to route it; with nobody acting, or a
    // player who asks without a pointer, the game runs alone.
    std::unique_ptr<GameState> game;
    std::unique_ptr<GameSession> alone;
    // A recording plays through a GameState, whose session is then used; otherwise a GameSession
    // runs with no screen.
    if (recording)
    {
        game = std::make_unique<GameState>(&engine.root(), level);
        game->enter();
    }
    else
    {
        alone = std::make_unique<GameSession>(engine.root(), level, nullptr);
        alone->enter();
    }
    // Every later step works on this session, whichever of the two runs.
    GameSession& session = game ? game->session() : *alone;
    std::optional<ReplayedInput> replayer;
    if (recording)
        replayer.emplace(*recording, *game);
    std::optional<RandomRequests> asker;
    // The request seed also reseeds the game's random numbers, so the same seed plays the same
    // game.
    if (options.requestSeed)
    {
        environment.random().reseed(*options.requestSeed);
        asker.emplace(*options.requestSeed);
    }

    // Takes the exits, rooms and survivors as they stand once the game has entered; the first look
    // records the start clock.
    SiegeTimeline timeline;
    timeline.observe(session.clock());
    Ogre::FrameEvent frame{};
    // Every frame advances by the same step, whatever time the machine took.
    frame.timeSinceLastFrame = step;
    frame.timeSinceLastEvent = step;
    GameState::Status status = GameState::playing;
    long frames = 0;
    bool recordingOver = false;
    // Frames in a row the objective card has shown: at step 0.02, 500 of them make the 10 s after
    // which a random player's card is closed.
    long cardShown = 0;
    constexpr float cardRead = 10.0f;
    // The loop ends when the game stops playing or the clock reaches the --for limit; a recording
    // can also break out of it.
    while (status == GameState::playing && session.clock() < options.limit)
    {
        ++frames;
        if (replayer)
        {
            // The recorded run stopped in its end frame, which the game never played.
            if (recording->endFrame ? frames >= *recording->endFrame : replayer->isOver())
            {
                recordingOver = true;
                break;
            }
            replayer->playFrame(frames);
        }
        // Replays and random players see objective cards as a player would; with nobody acting,
        // each card is closed on the frame it shows.
        if (replayer || asker)
        {
            cardShown = session.objectiveMenu().isVisible() ? cardShown + 1 : 0;
            // A plain replay leaves its cards to the recorded clicks; only a random player has
            // them closed for it.
            if ((options.randomSeed || asker) && static_cast<float>(cardShown) * step >= cardRead)
                session.objectiveMenu().close();
            // No request is asked while a card shows.
            if (asker && !session.objectiveMenu().isVisible())
                asker->play(session);
        }
        else if (session.objectiveMenu().isVisible())
            session.objectiveMenu().close();
        if (game)
            status = game->update(frame);
        else
        {
            // A bare session is stepped and set up when due here, and its end is turned into
            // GameState's status.
            session.frame(frame);
            session.setUpWhenDue();
            status = session.isOver() ? GameState::over : GameState::playing;
        }
        // Drawing the frame would bring every node's place and bounds up to date, which the next
        // frame's picks read.
        if (Ogre::SceneManager* scene = session.sceneManager())
            scene->_updateSceneGraph(nullptr);
        // Looked at after each frame, at the clock the frame reached.
        timeline.observe(session.clock());
    }

    std::ostringstream header;
    // Four significant digits keep steps such as 0.02 short.
    header.precision(4);
    header << level << ": ";
    if (options.randomSeed)
        header << "random input, seed " << *options.randomSeed;
    else if (options.requestSeed)
        header << "random requests, seed " << *options.requestSeed;
    else if (recording)
        header << "replaying " << options.replay.filename().string() << " (seed " << recording->header.seed
               << ", window " << recording->header.windowWidth << "x" << recording->header.windowHeight << ")";
    else
        header << "nobody acting";
    header << ", steps of " << step << " s, at most " << SiegeTimeline::playTime(options.limit) << " of play\n\n";
    report << header.str() << timeline.table() << "\n";

    // A replay's end is told by its frame too, the recording's measure.
    const std::string when =
        SiegeTimeline::playTime(session.clock()) + (recording ? " (frame " + std::to_string(frames) + ")" : "");
    const int alive = survivorsAlive();
    const std::string survivors =
        std::to_string(alive) + (alive == 1 ? " survivor" : " survivors") + " alive";
    const std::string marks = Environment::get().statistics().escapeMarks();
    // Leaving through the pause menu is told first, then an escape, which only a GameState with a
    // pointer can report, so a bare session that ends is reported as lost; a loop stopped by the
    // recording or the clock limit is still playing.
    if (status == GameState::left)
        report << "Left through the pause menu at " << when << " (" << survivors << ")\n";
    else if (status != GameState::playing && game && game->pointer() != nullptr && game->pointer()->isWayOutTaken())
        report << "Escaped at " << when << ": escape marks " << marks << ", " << aboard(marks) << " (" << survivors
               << ")\n";
    else if (status != GameState::playing)
        report << "Lost at " << when << ": " << lossReason() << " (" << survivors << ")\n";
    else if (recordingOver)
        report << "The recording ends at " << when << " with the game going on: escape marks "
               << marks << ", " << survivors << "\n";
    else
        report << "Not lost after " << when << " of play\n";
    // The report is flushed before the game exits; the redirect stays in place until play returns.
    report.flush();
    if (game)
        game->exit();
    else
        alone->leave();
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
        // A flag that takes a value, given as the last argument, has none and falls through to the
        // unexpected-argument error.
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
            if (argument == "--step")
                options.step = seconds;
            else
                options.limit = *seconds;
        }
        else if (argument == "--replay" && i + 1 < argc)
            options.replay = argv[++i];
        else if ((argument == "--random-input" || argument == "--random-requests") && i + 1 < argc)
        {
            const std::string value = argv[++i];
            std::size_t used = 0;
            unsigned long seed = 0;
            try
            {
                seed = std::stoul(value, &used);
            }
            catch (const std::exception&)
            {
                used = 0;
            }
            // stoul would wrap a minus sign into a huge number, hence the explicit check; the
            // upper bound keeps the seed within 32 bits where unsigned long is wider.
            if (value.empty() || used != value.size() || value[0] == '-' || seed > 0xFFFFFFFFul)
            {
                std::cerr << "quellmark-balance: " << argument << " wants a whole number from 0 to 4294967295, not '"
                          << value << "'\n";
                return 2;
            }
            (argument == "--random-input" ? options.randomSeed : options.requestSeed) = static_cast<unsigned int>(seed);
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
    // At most one of replay, random input and random requests may be given.
    if (int(options.randomSeed.has_value()) + int(options.requestSeed.has_value()) + int(!options.replay.empty()) > 1)
    {
        std::cerr << "quellmark-balance: --replay, --random-input and --random-requests: play one of them\n";
        return 2;
    }
    if (options.scene.empty())
    {
        std::cerr << usage;
        return 2;
    }
    // A step at or above GameState::droppedFrame would have every frame dropped by the game.
    if (options.step && *options.step >= GameState::droppedFrame)
    {
        std::cerr << "quellmark-balance: --step " << *options.step << ": the game drops frames of "
                  << GameState::droppedFrame << " s or longer\n";
        return 2;
    }
    // Checked before the engine starts.
    if (!std::filesystem::is_regular_file(options.scene))
    {
        std::cerr << "quellmark-balance: cannot read " << options.scene.string() << ": no such file\n";
        return 2;
    }

    // Any exception from play, a refused recording or a missing resource list among them, ends
    // with exit code 2 and the scene named.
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
