/*
 * Runs the level checker as a separate program on scene fixtures and judges it by its exit code
 * and printed report. The code is 0 for a level without problems, 1 when problems are listed, and
 * 2 when a file, folder or option cannot be used. Each test builds a command line, calls
 * runLevelCheck from the fixture folder, and looks for lines or fragments of the report with
 * lists(). Tests that need extra inputs write them to the temporary folder under names carrying
 * the process id, and remove them before checking the results.
 */
#include "LevelTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace
{
// Ends with a slash because it serves both as the folder the checker runs in and as a prefix
// joined directly to fixture file names when level_texts.xml is read.
const std::string fixtures = QUELLMARK_TEST_FIXTURES "/level/";

// Runs the checker the way a level designer does, from the fixture folder.
LevelTest::CheckerRun levelcheck(const std::string& arguments)
{
    return LevelTest::runLevelCheck(arguments, fixtures);
}

// A plain substring search: an expected line matches anywhere in the output. A short prefix such
// as "script_trigger_001:" tested for absence therefore rules out every problem reported for that
// entity.
bool lists(const LevelTest::CheckerRun& run, const std::string& text)
{
    return run.output.find(text) != std::string::npos;
}
}

TEST(LevelCheck, CleanLevelExitsZero)
{
    const LevelTest::CheckerRun run = levelcheck("clean_level.scene --texts level_texts.xml --no-game-media --media " + LevelTest::meshFolder());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(lists(run, "Problems (0):")) << run.output;
    // Each entry is a line of the report's sections: rooms, map, exits, items, item places,
    // survivors, tuning, scripts and texts. Matching is by substring, so the order of sections is
    // not checked.
    for (const char* line : {"Rooms (2):", "  00 \"Hall\"", "  01 \"Kitchen\"",
                             "Map (2 rooms): 00 (stairs) 01; a way-out button",
                             "  door_00_01_00  rooms 00 and 01  material metal",
                             "  One_side_window_01_00  room 01  mesh window_model_00.mesh  attacked from the start",
                             "  Item_001 \"Plank\"  barricade  barricade type 0  spawns at ItemLocation_00_00",
                             "  ItemLocation_00_00  room 00  type 0  stand points: 0 1",
                             "  3 \"S3\"  mesh NoMesh  room 01  cool 0 normal 0 stress 25 panic 50",
                             "Tuning: 2 of 95 keys set in balance; missing, so 0: action_time_0",
                             "  1 elapsed_time  time 30", "    -> exit_attacked door_00_01_00 attacked",
                             "    -> exit_suspend_attack One_side_window_01_00 suspended",
                             "  survivor 2: 23 texts"})
        EXPECT_TRUE(lists(run, line)) << line << "\n" << run.output;
}

TEST(LevelCheck, BrokenLevelListsEveryProblemAndExitsOne)
{
    const LevelTest::CheckerRun run = levelcheck("broken_level.scene --no-game-media --media " + LevelTest::meshFolder());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // Every problem of the broken fixture must appear. Only presence and exit code 1 are checked,
    // not order. Entries with a file:line prefix pin the line the checker points at; the others
    // match the message whatever line it names.
    for (const char* problem : {
             "broken_level.scene:8: Floor_02: room 2 already has a floor",
             "Door_00: the name ends before the second room number",
             "Door_00_02_01: barricade_map_coords_1 \"0.1\" needs two numbers",
             "Item_x01: the item number (characters 5-7) is not a number",
             "SpawnPlayableCharacter_5: survivor index 5 is not 0 to 3",
             "Door_00_07_01: room 7 has no floor (no entity Floor_07)",
             "Statue: mesh \"statue.mesh\": Cannot locate resource statue.mesh",
             "rooms: rooms must be numbered 00 to 01 without gaps: missing 01, beyond 02",
             "Floor_02: room 02 has no camera named Camera02",
             "One_side_window_04_00: room 04 has no floor",
             "VoidCamera: the level has no camera named VoidCamera",
             "ItemLocationCharacterNode_00_00_2: stand points must be numbered from 0 without gaps: "
             "ItemLocation_00_00 links only 1 of them",
             "ItemLocationCharacterNode_05_05_0: no item location claims this stand point (no ItemLocation_05_05)",
             "Item_001: spawn location ItemLocation_09_09 does not exist",
             "SpawnPlayableCharacter_3: survivor 3 has no spawn",
             "SpawnPlayableCharacter_1: start_room 1 has no floor",
             "script_trigger_002: type \"elapsed\" is no trigger kind",
             "script_action_001: no trigger has the id 9: the action never runs",
             "script_action_002: exit \"door_00_01_00\" does not exist",
             "Barricade_model_door_2: the barricade template is missing",
             "Barricade_model_window_0: the barricade template is missing",
             "balance: the level has no entity named balance",
             "broken_level.scene:11: map_room_00: room 00 is on the map already (line 10): this place is ignored",
             "broken_level.scene:12: map_room_09: map room 09 has no floor (no entity Floor_09): the map leaves it out",
             "broken_level.scene:7: Floor_02: room 02 has no place on the map (no entity map_room_02)",
             "broken_level.scene:13: map_room_05: rect \"0.5 0.5\" needs left, top, width and height between 0 and 1",
             "broken_level.scene:14: map_room_06: stairs \"1.5 0.2\" needs left and top between 0 and 1",
         })
        EXPECT_TRUE(lists(run, problem)) << problem << "\n" << run.output;
    // Problems the level does not have are not invented.
    EXPECT_FALSE(lists(run, "Camera00: the level has no camera"));
    EXPECT_FALSE(lists(run, "script_action_001: exit"));
    EXPECT_FALSE(lists(run, "Barricade_model_door_0:"));
    EXPECT_FALSE(lists(run, "Floor_00: room 00 has no place on the map"));
}

TEST(LevelCheck, FilesThatCannotBeReadExitTwo)
{
    // A scene that does not exist gives exit 2 rather than a problem in the report.
    const LevelTest::CheckerRun missing = levelcheck("no_such_level.scene");
    EXPECT_EQ(missing.exitCode, 2) << missing.output;
    EXPECT_TRUE(lists(missing, "cannot read no_such_level.scene"));

    // A scene cut off mid-XML ends the run with 2. The parse error carries file, line and column,
    // and no room list is printed, so an unreadable file never looks like an empty level.
    const LevelTest::CheckerRun truncated = levelcheck("truncated.scene --no-game-media");
    EXPECT_EQ(truncated.exitCode, 2) << truncated.output;
    EXPECT_TRUE(lists(truncated, "truncated.scene:6: Error reading end tag.")) << truncated.output;
    EXPECT_FALSE(lists(truncated, "Rooms (0)")) << truncated.output;
    EXPECT_TRUE(lists(truncated, ", column ")) << truncated.output;

    // A broken text table is also exit 2, even alongside a scene that passes on its own.
    const LevelTest::CheckerRun texts = levelcheck("clean_level.scene --no-game-media --texts texts_truncated.xml --media " + LevelTest::meshFolder());
    EXPECT_EQ(texts.exitCode, 2) << texts.output;
    EXPECT_TRUE(lists(texts, "Characters string loading error")) << texts.output;

    // No arguments at all, or an option the checker does not know, also give 2.
    EXPECT_EQ(levelcheck("").exitCode, 2);
    EXPECT_EQ(levelcheck("clean_level.scene --bogus").exitCode, 2);
}

TEST(LevelCheck, StoppedLoadIsAProblem)
{
    // Unlike the truncated file, this XML parses, but the loader stops at a position without y.
    // That stop is reported as a problem with exit 1 and points at the element's line.
    const LevelTest::CheckerRun run = levelcheck("vector_without_y.scene --no-game-media");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(lists(run, "the load stopped here")) << run.output;
    EXPECT_TRUE(lists(run, "position element (vector_without_y.scene line 4) lacks its attribute y")) << run.output;
}

// "BarricadeTotal" counts the exits barricaded so far, "BarricadeTotalGain" adds up the points
// the barricades gained. The level has two exits and barricade items worth 90000 points: a
// threshold beyond that is reached only by taking barricades down and nailing them up again.
TEST(LevelCheck, BarricadeThresholdsBeyondTheLevelAreProblems)
{
    const LevelTest::CheckerRun run = levelcheck("barricade_thresholds.scene --no-game-media --media " + LevelTest::meshFolder());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // Each pair is a report line and whether it must appear; EXPECT_EQ on the flag turns false
    // entries into checks of absence. Thresholds equal to what the level holds, 2 exits and 90000
    // points, pass. Those one beyond, 3 and 90001, are flagged, and the count of two confirms
    // nothing else is.
    const std::vector<std::pair<std::string, bool>> lines = {
        {"  1 barricade_total  threshold 2 barricaded exits", true},
        {"  3 barricade_total_gain  threshold 90000 points gained", true},
        {"script_trigger_001:", false},
        {"script_trigger_002: barricade_total counts barricaded exits and the level has 2: threshold 3 is "
         "reached only by barricading exits again once they were emptied",
         true},
        {"script_trigger_003:", false},
        {"script_trigger_004: barricade_total_gain adds up the points barricades gain and the level's barricade "
         "items are worth 90000: threshold 90001 is reached only by nailing items up again once they were taken down",
         true},
        {"Problems (2):", true},
    };
    for (const auto& [line, listed] : lines)
        EXPECT_EQ(lists(run, line), listed) << line << "\n" << run.output;
}

TEST(LevelCheck, RefusedObjectsAndNumbersAreListedAndTheLoadGoesOn)
{
    // Objects the loader refuses are listed against their lines with exit 1: here a second object
    // of the same name on a node, and a sky box whose material is missing.
    const LevelTest::CheckerRun objects = levelcheck("refused_objects.scene --no-game-media --media " + LevelTest::meshFolder());
    EXPECT_EQ(objects.exitCode, 1) << objects.output;
    EXPECT_TRUE(lists(objects, "refused_objects.scene:8: Prop: node Shared already holds an object named \"Prop\": "
                               "this camera is left out")) << objects.output;
    EXPECT_TRUE(lists(objects, "refused_objects.scene:21: skyBox: Sky box material 'NoSuchSky' not found")) << objects.output;

    // NaN in a position or a colour is named together with its attribute and value.
    const LevelTest::CheckerRun numbers = levelcheck("non_finite.scene --no-game-media");
    EXPECT_EQ(numbers.exitCode, 1) << numbers.output;
    EXPECT_TRUE(lists(numbers, "non_finite.scene:6: NanPosition: position x=\"NaN\" is not a finite number")) << numbers.output;
    EXPECT_TRUE(lists(numbers, "non_finite.scene:35: environment: colourAmbient g=\"NaN\"")) << numbers.output;

    // Neither a refused object nor a bad number stops the load, so the rest of the scene is still
    // read.
    for (const auto* run : {&objects, &numbers})
        EXPECT_FALSE(lists(*run, "the load stopped here")) << run->output;
}

TEST(LevelCheck, HelpExplainsTheNames)
{
    // Help exits 0 and spells out the naming patterns, with placeholder letters, as well as the
    // exit codes.
    const LevelTest::CheckerRun run = levelcheck("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* name : {"Floor_RR", "map_room_RR", "Door_AA_BB_CC", "ItemLocationCharacterNode_RR_NN_K", "script_trigger_NNN",
                             "Barricade_model_door_0", "Exit code"})
        EXPECT_TRUE(lists(run, name)) << name;
}

TEST(LevelCheck, ATextTableWithoutARefusalOfASurvivorIsAProblem)
{
    std::ifstream source(fixtures + "level_texts.xml");
    const std::string texts((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    // For each refusal text, survivor 2's entry is cut from a copy of the clean table, so the
    // checker must report exactly that type as missing for that survivor.
    for (const std::string type : {"refusalDoorAttacked", "refusalCarryBelief", "refusalItemHeld", "refusalItemGone",
                                   "refusalExitBroken", "refusalExitAttackedBeyond", "refusalBusArmourHalf",
                                   "refusalHelicopterFull"})
    {
        const std::string missing = "<string value=\"" + type + " 2\" type=\"" + type + "\"/>";
        // ASSERT stops the test here if the fixture's element differs, since erase at npos would
        // throw out_of_range.
        ASSERT_NE(texts.find(missing), std::string::npos) << type;
        std::string lacking = texts;
        lacking.erase(lacking.find(missing), missing.size());
        // The reduced table goes to a file of its own per process. It is removed right after the
        // run, so it is gone before the checks.
        const auto path =
            std::filesystem::temp_directory_path() / ("quellmark-texts-" + std::to_string(getpid()) + ".xml");
        std::ofstream(path) << lacking;

        const LevelTest::CheckerRun run = levelcheck("clean_level.scene --texts " + path.string() +
                                                     " --no-game-media --media " + LevelTest::meshFolder());
        std::filesystem::remove(path);
        EXPECT_EQ(run.exitCode, 1) << type << "\n" << run.output;
        EXPECT_TRUE(lists(run, "survivor 2")) << run.output;
        EXPECT_TRUE(lists(run, "no misc text of type " + type)) << run.output;
    }
}

// What scripts name must be in the level or its media: the rooms and items triggers wait for,
// the survivor of the event for actions whose trigger has one, sounds, objective cards, and
// the two objective lines. The media folder holds the card objective03 and the sound known.ogg.
TEST(LevelCheck, ScriptsNameWhatTheLevelAndItsMediaHold)
{
    // Empty files are enough here: the expectations below count them as present.
    const auto media = std::filesystem::temp_directory_path() / ("quellmark-script-media-" + std::to_string(getpid()));
    std::filesystem::create_directories(media / "sound" / "script");
    for (const auto& file : {media / "objective03.jpg", media / "objective03_ok.jpg", media / "sound/script/known.ogg"})
        std::ofstream(file) << "";
    const std::string level = "script_references.scene --no-game-media --media " + LevelTest::meshFolder();
    // --media is given twice, once for the test meshes and once for the temporary folder, and
    // --sounds names its sound subfolder, so this run can look up both cards and sounds.
    const LevelTest::CheckerRun run = levelcheck(level + " --media " + media.string() + " --sounds " +
                                                 (media / "sound").string());
    // The same level without the temporary folder or any sound folder, run while the folder still
    // exists.
    const LevelTest::CheckerRun unheard = levelcheck(level);
    // Both runs are finished, so the folder is removed before any check.
    std::filesystem::remove_all(media);

    EXPECT_EQ(run.exitCode, 1) << run.output;
    // Nine problems: trigger 3's room, trigger 5's item, trigger 6's dropped item, action 1's
    // missing event survivor, action 3's survivor number, action 5's sound, two pictures for
    // action 7 and action 8's line. The absent prefixes show that references the level or media do
    // hold, objective03 and known.ogg among them, raise nothing.
    const std::vector<std::pair<std::string, bool>> lines = {
        {"script_trigger_002:", false},
        {"script_references.scene:41: script_trigger_003: room 5 has no floor (no entity Floor_05): the trigger "
         "never fires",
         true},
        {"script_trigger_004:", false},
        {"script_trigger_005: item 9 is no item of the level (no entity Item_009): the trigger never fires", true},
        {"script_trigger_006: item_dropped 8 is no item of the level (no entity Item_008)", true},
        {"script_trigger_006: item_dragged", false},
        {"script_trigger_007:", false},
        {"script_action_001: character -1 is the survivor of the event, and script_trigger_001 (elapsed_time) has "
         "none: the action is skipped when it fires",
         true},
        {"script_action_002:", false},
        {"script_references.scene:60: script_action_003: character 5 is no survivor (0 to 3, or -1 for the "
         "survivor of the event)",
         true},
        {"script_action_004:", false},
        {"script_action_005: sound \"script/missing.ogg\" is not in the sound folder", true},
        {"script_action_006:", false},
        {"script_action_007: objective 13 has no picture objective13.jpg", true},
        {"script_action_007: objective 13 has no picture objective13_ok.jpg", true},
        {"script_action_008: line \"later\" is neither stay nor escape: the action changes nothing", true},
        {"script_action_009:", false},
        {"Sounds of play_sound actions: not checked", false},
        {"Problems (9):", true},
    };
    for (const auto& [line, listed] : lines)
        EXPECT_EQ(lists(run, line), listed) << line << "\n" << run.output;

    // Without a sound folder the sounds are not looked for, and the summary says so.
    EXPECT_FALSE(lists(unheard, "script/missing.ogg\" is not")) << unheard.output;
    EXPECT_TRUE(lists(unheard, "Sounds of play_sound actions: not checked, no sound folder")) << unheard.output;
    // A sound folder that does not exist cannot be used, so it gives exit 2 rather than a problem.
    EXPECT_EQ(levelcheck(level + " --sounds /no/such/folder").exitCode, 2);
}

// The roles entity gives each part the rules know to one item or item place of the level. The
// fixture slips once in every way: a part left out, a part given twice, an item and a place
// that do not exist, an item value that is no number, an item given two parts, a second
// roles entity. The minibus's first line counts; the parts written "none" are fine.
TEST(LevelCheck, RolesAreGivenOnceEachToSomethingTheLevelHolds)
{
    const LevelTest::CheckerRun run = levelcheck("roles.scene --no-game-media --media " + LevelTest::meshFolder());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // Seven problems, one per slip. The summary keeps the first minibus line, 23, and still shows
    // helicopter=71 although no Item_071 exists. The absent prefixes show that roles given
    // properly, or written none, raise nothing.
    const std::vector<std::pair<std::string, bool>> lines = {
        {"roles.scene:20: roles: the role garage_place is missing: the game plays without it (write "
         "garage_place=none; for a level that has none)",
         true},
        {"roles.scene:34: roles: the role minibus is given again: the first line counts", true},
        {"roles.scene:22: roles: helicopter 71 points at nothing: no item of the level is Item_071", true},
        {"roles.scene:27: roles: car_battery \"9x\" is no item number (one to three digits, or none)", true},
        {"roles.scene:30: roles: fuel gives item 3 a second part, stuck_minibus's: one thing plays one part", true},
        {"roles.scene:32: roles: rescue_place ItemLocation_05_05 points at nothing: no item place of the level has "
         "that name",
         true},
        {"roles.scene:36: roles: a second roles entity changes nothing: the first one's roles count", true},
        {"roles: minibus 2", false},
        {"roles: car_jack", false},
        {"roles: mark_place", false},
        {"roles: radio", false},
        {"Roles: minibus=23 stuck_minibus=3 helicopter=71 radio=none", true},
        {"garage_place=missing clear_place=none", true},
        {"Problems (7):", true},
    };
    for (const auto& [line, listed] : lines)
        EXPECT_EQ(lists(run, line), listed) << line << "\n" << run.output;

    // A level with no roles entity is not flagged; the summary only notes that the main level's
    // roles count.
    const LevelTest::CheckerRun clean =
        levelcheck("clean_level.scene --no-game-media --media " + LevelTest::meshFolder());
    EXPECT_TRUE(lists(clean, "Roles: no roles entity, the main level's count")) << clean.output;
}
