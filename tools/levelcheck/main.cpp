// quellmark-levelcheck: loads a level with the game's own loader, without a window, and says
// what it holds and what the game would trip over.
#include "app/HeadlessEngine.h"
#include "app/Paths.h"
#include "level/LevelChecker.h"

#include <OgreConfigFile.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace
{
// Printed to standard output for --help and to standard error after a bad or missing argument; the
// exit codes it lists are the ones main returns, with 2 also covering bad arguments and engine
// exceptions.
const char* const usage = R"(Usage: quellmark-levelcheck FILE.scene [--texts FILE.xml] [--media DIR]... [--sounds DIR]... [--no-game-media] [--verbose]

Loads a level as the game does (no window needed), prints what it holds, then every problem.
Exit code: 0 clean, 1 problems found, 2 a file cannot be read.

  --texts FILE.xml   also check a text table (what the survivors say)
  --media DIR        look for meshes in DIR too (the scene's folder and the game's media are searched)
  --sounds DIR       look for the sounds of play_sound actions in DIR too (the game's sound folder is searched)
  --no-game-media    do not search the installed game's media or sounds
  --verbose          copy the engine log to standard error

Naming conventions (numbers are two digits, "07"; items three, "052"):
  Floor_RR                           the floor of room RR; rooms are numbered 00 to n-1 without gaps,
                                     and each has a camera named CameraRR and a place on the map
  map_room_RR                        room RR on the building map; userData rect ("0.0500 0.5100 0.0946 0.2100":
                                     left, top, width, height), stairs ("0.0698 0.4650"), lost_picture
  map_way_out                        the map's way-out button; userData rect
  Door_AA_BB_CC                      door CC between rooms AA and BB; userData rotation, material
                                     (wood, metal, reinforced), barricade_map_coords_1 and _2 ("0.1250 0.5000")
  One_side_window_RR_NN              window NN of room RR; userData rotation, initial_attack, mesh
  ItemLocation_RR_NN                 a place for one item; userData item_type, rotation
  ItemLocationCharacterNode_RR_NN_K  stand point K (0, 1, 2... without gaps) of ItemLocation_RR_NN
  Hidden_item_location               where hidden items wait
  Item_NNN                           item NNN; userData name, spawn_location, usable, stockable,
                                     barricade (before barricade_type!), defense, icon, barricade_type,
                                     action_time
  SpawnPlayableCharacter_N           survivor N, 0 to 3, all four needed; userData name, mesh, cool, normal,
                                     stress, panic, stress_loss_speed, initial_stress, start_room, initial_belief
  node_idle_RR_NN                    an idle spot in room RR
  balance                            the tuning values
  roles                              the items and places the rules know, one key a part: an item
                                     number, a place name or none (without it, the main level's)
  script_trigger_NNN                 trigger NNN; userData type, delay, armed_at_set_up and the type's keys
  script_action_NNN                  an action; userData type, trigger (the trigger's NNN) and the type's keys;
                                     a character is 0 to 3, or -1 for the survivor of the event
  Character...                       never built
  Barricade_model_door_0..2, Barricade_model_window_0..2, VoidCamera, Camera00: needed by the game
Anything else is scenery. userData holds one "key=value;" line per setting (CR LF between lines); a
key matches every line that begins with it, and text and flag values lose their last character.
)";

// Registers a folder once as a FileSystem location of the group. Paths are compared after
// weakly_canonical, so "media" and "./media" count as one folder; a failure to resolve goes into
// error instead of throwing.
void addLocation(const std::filesystem::path& folder, const std::string& group,
                 std::vector<std::filesystem::path>& added)
{
    std::error_code error;
    const auto canonical = std::filesystem::weakly_canonical(folder, error);
    // added belongs to the caller and is shared by every call from main and addGameMedia, so a
    // folder named twice, or both given and listed by the game, is added only once.
    for (const auto& known : added)
        if (known == canonical)
            return;
    added.push_back(canonical);
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(canonical.string(), "FileSystem", group);
}

// The game's own resource list, as the game registers it.
void addGameMedia(std::vector<std::filesystem::path>& added)
{
    // Without a regular quellmark.cfg nothing is added from the game, and the check goes on with
    // the other folders.
    const auto list = Paths::data("quellmark.cfg");
    if (!std::filesystem::is_regular_file(list))
        return;
    Ogre::ConfigFile config;
    // Keys and values may be split by tab, colon or equals, and whitespace is trimmed.
    config.load(list.string(), "\t:=", true);
    // Each section name becomes the resource group; only FileSystem entries whose folder exists
    // are added, and any other archive type is skipped.
    for (const auto& [group, settings] : config.getSettingsBySection())
        for (const auto& [archiveType, location] : settings)
            if (archiveType == "FileSystem" && std::filesystem::is_directory(Paths::data(location)))
                addLocation(Paths::data(location), group, added);
}
}

int main(int argc, char** argv)
{
    std::string scene;
    std::string texts;
    std::vector<std::string> media;
    std::vector<std::string> sounds;
    bool gameMedia = true;
    bool verbose = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h")
        {
            std::cout << usage;
            return 0;
        }
        // An option that takes a value consumes the next argument only if there is one; a trailing
        // --texts or --media falls through to the final else and is rejected. A later --texts
        // replaces an earlier one, while --media collects every folder.
        if ((argument == "--texts" || argument == "--media") && i + 1 < argc)
            (argument == "--texts" ? texts = argv[++i] : media.emplace_back(argv[++i]));
        else if (argument == "--sounds" && i + 1 < argc)
            sounds.emplace_back(argv[++i]);
        else if (argument == "--no-game-media")
            gameMedia = false;
        else if (argument == "--verbose")
            verbose = true;
        else if (!argument.starts_with("-") && scene.empty())
            scene = argument;
        else
        {
            std::cerr << "quellmark-levelcheck: unexpected argument '" << argument << "'\n\n" << usage;
            return 2;
        }
    }
    if (scene.empty())
    {
        std::cerr << usage;
        return 2;
    }

    const std::filesystem::path scenePath(scene);
    // Checked before the engine starts, so a missing scene ends the run with code 2 without
    // creating the engine.
    if (!std::filesystem::is_regular_file(scenePath))
    {
        std::cerr << "quellmark-levelcheck: cannot read " << scene << ": no such file\n";
        return 2;
    }

    // Any std::exception thrown while the engine runs, such as a load that stops with a message,
    // ends the run with code 2.
    try
    {
        HeadlessEngine engine("quellmark-levelcheck.log", verbose);
        const std::string group = Ogre::RGN_DEFAULT;
        std::vector<std::filesystem::path> added;
        // The scene's own folder comes first; a bare file name has an empty parent, so "." is used
        // instead.
        addLocation(scenePath.parent_path().empty() ? "." : scenePath.parent_path(), group, added);
        for (const std::string& folder : media)
        {
            // The first --media folder that does not exist ends the run with code 2.
            if (!std::filesystem::is_directory(folder))
            {
                std::cerr << "quellmark-levelcheck: --media " << folder << ": no such folder\n";
                return 2;
            }
            addLocation(folder, group, added);
        }
        if (gameMedia)
            addGameMedia(added);
        // Called only after every location has been added, so resources from all the folders are
        // available to the check.
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();

        LevelChecker checker;
        // Sound folders go to the checker, not to the engine's resource groups; a missing one ends
        // the run with code 2.
        for (const std::string& folder : sounds)
        {
            if (!std::filesystem::is_directory(folder))
            {
                std::cerr << "quellmark-levelcheck: --sounds " << folder << ": no such folder\n";
                return 2;
            }
            checker.addSoundFolder(folder);
        }
        // The game's sound folder is added last and only when it exists; unlike --sounds, a
        // missing one is passed over silently.
        if (gameMedia && std::filesystem::is_directory(Paths::data("assets/sound")))
            checker.addSoundFolder(Paths::data("assets/sound").string());
        Ogre::SceneManager* sceneManager = engine.root().createSceneManager();
        // Only the file name is given, since the scene's folder was added to the group and the
        // name is found through it.
        checker.checkScene(scenePath.filename().string(), group, sceneManager);
        if (!texts.empty())
            checker.checkTexts(texts);

        // The summary appears only when the scene was read, but the problem count and list are
        // always printed, even when the count is zero.
        if (checker.sceneRead())
            std::cout << checker.summary();
        std::cout << "Problems (" << checker.problems().size() << "):\n";
        for (const std::string& problem : checker.problems())
            std::cout << "  " << problem << "\n";
        // The checker's outcome becomes the exit code.
        return static_cast<int>(checker.outcome());
    }
    catch (const std::exception& error)
    {
        std::cerr << "quellmark-levelcheck: " << error.what() << "\n";
        return 2;
    }
}
