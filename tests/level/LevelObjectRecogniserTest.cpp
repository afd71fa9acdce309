/*
 * Each test loads a scene fixture through LoadedFixture, which gives DotSceneLoader a fresh scene
 * manager and a RecordingSink, and then checks what the sink received: the order of its calls, the
 * records' fields and the problems reported. Some tests also inspect the entities left in the
 * scene or the engine log lines that LogCapture collects. Each test builds its own fixture, and
 * each new fixture destroys the scene manager of the one before it. A LogCapture has to exist
 * before the fixture is built, or it misses the lines written during loading.
 */
#include "LevelTestSupport.h"

#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreSceneManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using LevelTest::LoadedFixture;
using LevelTest::LogCapture;

// Each expected line is in the format RecordingSink builds for that record, for example "room 0
// Great hall floor.mesh (11,2,3)" is the room id, name, floor mesh and world position. Doors and
// windows come after every other kind of record.
TEST(LevelObjectRecogniser, HandsObjectsOnInFileOrderWithExitsLast)
{
    const LoadedFixture level("objects.scene");
    const std::vector<std::string> expected = {
        "room 0 Great hall floor.mesh (11,2,3)",
        "room 1 UNNAMED floor.mesh (0,0,5)",
        "survivor 2 Ada (4,0,6)",
        "idle node_idle_01_03 1 3 (-1,0,-2)",
        "location ItemLocation_01_02 1 2 (1,0,2)",
        "location Hidden_item_location 99 0 (0,-50,0)",
        "stand ItemLocationCharacterNode_01_02_0 2 0 (2,0,3)",
        "item 52 Tin can",
        "tuning 95",
        "trigger 7 room_lost",
        "action 7 exit_attacked",
        "door 0 1 2 metal",
        "window 1 4 window_model_02.mesh",
    };
    // Comparing the whole vector checks both how many calls there were and their order.
    EXPECT_EQ(level.sink.calls, expected);
    // No problem of any kind is allowed here, not only rejections.
    EXPECT_TRUE(level.sink.problems.empty());
}

// The values checked here come from each entity's name or userData and reach the records the sink
// stores.
TEST(LevelObjectRecogniser, FieldsAndUserDataReachTheRecords)
{
    const LoadedFixture level("objects.scene");
    const auto& sink = level.sink;

    ASSERT_EQ(sink.survivors.size(), 1u);
    const SurvivorRecord& survivor = sink.survivors[0];
    EXPECT_EQ(survivor.mesh, "ada.mesh");
    EXPECT_EQ(survivor.cool, 5);
    EXPECT_EQ(survivor.normal, 15);
    EXPECT_EQ(survivor.stress, 30);
    EXPECT_EQ(survivor.panic, 60);
    EXPECT_FLOAT_EQ(survivor.stressLossSpeed, 2.5f);
    EXPECT_FLOAT_EQ(survivor.initialStress, 10.5f);
    EXPECT_EQ(survivor.startRoom, 1);
    EXPECT_EQ(survivor.initialBelief, 3);

    ASSERT_EQ(sink.doors.size(), 1u);
    const DoorRecord& door = sink.doors[0];
    EXPECT_EQ(door.entityName, "Door_00_01_02");
    EXPECT_FLOAT_EQ(door.rotation, 90.0f);
    EXPECT_EQ(door.doorMesh, "door_model.mesh");
    EXPECT_EQ(door.frameMesh, "doorframe_model.mesh");
    // text prints whole-number floats without decimals, so the door's position reads "(7,0,8)".
    EXPECT_EQ(LevelTest::text(door.position), "(7,0,8)");
    EXPECT_FLOAT_EQ(door.mapCoords1[0], 0.125f);
    EXPECT_FLOAT_EQ(door.mapCoords1[1], 0.5f);
    EXPECT_FLOAT_EQ(door.mapCoords2[0], 0.25f);
    EXPECT_FLOAT_EQ(door.mapCoords2[1], 0.75f);

    ASSERT_EQ(sink.windows.size(), 1u);
    EXPECT_FLOAT_EQ(sink.windows[0].rotation, 180.0f);
    EXPECT_TRUE(sink.windows[0].initialAttack);
    EXPECT_EQ(LevelTest::text(sink.windows[0].position), "(0,1,9)");

    ASSERT_EQ(sink.locations.size(), 2u);
    EXPECT_EQ(sink.locations[0].itemType, 1);
    EXPECT_EQ(sink.locations[0].rotation, 45);
    EXPECT_EQ(sink.locations[1].itemType, 2);
    EXPECT_EQ(sink.locations[1].rotation, 0);

    ASSERT_EQ(sink.items.size(), 1u);
    const ItemRecord& item = sink.items[0];
    EXPECT_EQ(item.entityName, "Item_052");
    EXPECT_EQ(item.meshFile, "can.mesh");
    EXPECT_EQ(item.spawnLocation, "ItemLocation_01_02");
    EXPECT_TRUE(item.usable);
    EXPECT_TRUE(item.stockable);
    EXPECT_TRUE(item.barricade);
    EXPECT_TRUE(item.defense);
    EXPECT_EQ(item.icon, "can_icon");
    EXPECT_EQ(item.barricadeType, 1);
    EXPECT_EQ(item.actionTime, 4);

    ASSERT_EQ(sink.rooms.size(), 2u);
    EXPECT_EQ(sink.rooms[0].entityName, "Floor_00");
    // Only checks that a line of the scene file was recorded, beyond its first line.
    EXPECT_GT(sink.rooms[0].fileLine, 1);

    ASSERT_EQ(sink.triggers.size(), 1u);
    EXPECT_FLOAT_EQ(sink.triggers[0].delay, 1.5f);
    EXPECT_EQ(sink.triggers[0].room, 1);
    ASSERT_EQ(sink.actions.size(), 1u);
    // The action's exit is a lowercase string, not the capitalised name of the door entity.
    EXPECT_EQ(sink.actions[0].exit, "door_00_01_02");
    EXPECT_TRUE(sink.actions[0].attack);
}

// Both fixtures contain objects with no userData: malformed.scene supplies the item and door
// defaults, and broken_level.scene the survivor and window defaults.
TEST(LevelObjectRecogniser, DefaultsOfObjectsWithoutUserData)
{
    const LoadedFixture level("malformed.scene");
    ASSERT_FALSE(level.sink.items.empty());
    const ItemRecord& item = level.sink.items[0];
    EXPECT_EQ(item.name, "unnamed");
    EXPECT_EQ(item.spawnLocation, "none");
    EXPECT_FALSE(item.usable || item.stockable || item.barricade || item.defense);
    EXPECT_EQ(item.icon, "");
    // An item without userData gets barricade type 3, not zero.
    EXPECT_EQ(item.barricadeType, 3);
    EXPECT_EQ(item.actionTime, 0);
    ASSERT_FALSE(level.sink.doors.empty());
    EXPECT_EQ(level.sink.doors[0].material, "wood");
    EXPECT_FLOAT_EQ(level.sink.doors[0].rotation, 0.0f);

    const LoadedFixture other("broken_level.scene");
    ASSERT_FALSE(other.sink.survivors.empty());
    const SurvivorRecord& survivor = other.sink.survivors[0];
    EXPECT_EQ(survivor.mesh, "NoMesh");
    EXPECT_EQ(survivor.cool, 0);
    EXPECT_EQ(survivor.normal, 0);
    EXPECT_EQ(survivor.stress, 25);
    EXPECT_EQ(survivor.panic, 50);
    EXPECT_FLOAT_EQ(survivor.stressLossSpeed, 1.0f);
    EXPECT_FLOAT_EQ(survivor.initialStress, 50.0f);
    EXPECT_EQ(survivor.initialBelief, 0);
    ASSERT_FALSE(other.sink.windows.empty());
    EXPECT_EQ(other.sink.windows[0].mesh, "window_model_00.mesh");
    EXPECT_FALSE(other.sink.windows[0].initialAttack);
    EXPECT_FLOAT_EQ(other.sink.windows[0].rotation, 0.0f);
}

TEST(LevelObjectRecogniser, SceneryFloorsAndIgnoredCharacters)
{
    const LoadedFixture level("objects.scene");
    Ogre::SceneManager& scene = *level.scene;
    // Floors become rooms and then scenery under their own names.
    EXPECT_TRUE(scene.hasEntity("Floor_00"));
    EXPECT_TRUE(scene.hasEntity("Floor_1"));
    // "Character" and more is never built; "Character" alone is scenery.
    EXPECT_FALSE(scene.hasEntity("Character2"));
    EXPECT_TRUE(scene.hasEntity("Character"));
    EXPECT_TRUE(scene.hasEntity("Table"));
    // Scenery is built without casting shadows.
    EXPECT_FALSE(scene.getEntity("Table")->getCastShadows());
    // Objects the recogniser takes as game objects never become scene entities.
    for (const char* gameObject : {"Door_00_01_02", "Item_052", "balance", "script_trigger_007",
                                   "SpawnPlayableCharacter_2", "ItemLocation_01_02", "Hidden_item_location"})
        EXPECT_FALSE(scene.hasEntity(gameObject)) << gameObject;

    // Table is the only static object; the dynamic list holds fifteen names.
    const std::vector<std::string> statics = {"Table"};
    EXPECT_EQ(level.loader.staticObjects(), statics);
    EXPECT_EQ(level.loader.dynamicObjects().size(), 15u);
}

TEST(LevelObjectRecogniser, LogLines)
{
    // Created before the fixture so that its listener is on the default log while the scene loads.
    const LogCapture log;
    const LoadedFixture level("objects.scene");
    // std::count compares whole lines, so each of these must appear exactly once as written, with
    // or without "-- " and "[OK]", unlike LogCapture::count, which matches substrings.
    for (const char* line : {"-- Load Floor 00", "-- Load Floor 00 [OK]", "-- Load Floor 1 [OK]",
                             "-- Load SpawnPlayableCharacter 2", "-- Load SpawnPlayableCharacter 2 [OK]",
                             "-- Load node_idle node_idle_01_03 [OK]", "-- Load door Door_00_01_02",
                             "-- Load door Door_00_01_02 [OK]", "Load One_side_window One_side_window_01_04",
                             "-- Load One_side_window One_side_window_01_04 [OK]",
                             "Load ItemLocation ItemLocation_01_02 [OK]",
                             "Load ItemLocationCharacterNode_ItemLocationCharacterNode_01_02_0",
                             "Load ItemLocationCharacterNode ItemLocationCharacterNode_01_02_0 [OK]",
                             "Load Item Item_052 [OK]", "Load script script_trigger_007",
                             "Load script script_action_001 [OK]"})
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), line), 1) << line;
    // The hidden item location loads without writing any line that names it.
    EXPECT_EQ(log.count("Hidden_item_location"), 0);
}

TEST(LevelObjectRecogniser, MalformedEntitiesAreRejectedOneLineEach)
{
    // As in a game, whose log keeps only the critical lines.
    LevelTest::prepareEngine();
    // The detail level is saved and set to low for the load only, then restored so that later
    // tests log as before. The rejection lines counted below must therefore be logged at a level
    // that still passes the low detail.
    Ogre::Log& engineLog = *Ogre::LogManager::getSingleton().getDefaultLog();
    const Ogre::LoggingLevel detail = engineLog.getLogDetail();
    engineLog.setLogDetail(Ogre::LL_LOW);
    const LogCapture log;
    const LoadedFixture level("malformed.scene");
    engineLog.setLogDetail(detail);

    // Listed in the order the rejections are reported; the message is matched as a substring.
    // Character positions count from zero: in "Door_x0_01_02" characters 5-6 are "x0", and
    // "Door_01" ends before characters 8-9. The missing-floor rejection comes after all the
    // others.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Door_01", "ends before the second room number (characters 8-9)"},
        {"Door_x0_01_02", "first room number (characters 5-6) is not a number"},
        {"Door_00_01_03", "barricade_map_coords_1 \"0.0000\""},
        {"Door_00_01_04", "barricade_map_coords_2 \"0.5\""},
        {"SpawnPlayableCharacter_7", "survivor index 7 is not 0 to 3"},
        {"SpawnPlayableCharacter_x", "survivor index (character 23) is not a number"},
        {"Floor_00", "room 0 already has a floor"},
        {"Floor_ab", "room number (characters 6-7) is not a number"},
        {"node_idle_00", "ends before the idle spot number (characters 13-14)"},
        {"One_side_window_00_", "ends before the window number (characters 19-20)"},
        {"ItemLocation_00_x1", "location number (characters 16-17) is not a number"},
        {"ItemLocationCharacterNode_00_01_", "ends before the stand point index (character 32)"},
        {"Item_ab1", "item number (characters 5-7) is not a number"},
        {"script_trigger_x", "trigger id (characters 15-17) is not a number"},
        {"script_action_-1", "action number (characters 14-16) is not a number"},
        {"script_action_002", "character 4 is no survivor (0 to 3, or -1 for the survivor of the event)"},
        {"Door_00_05_01", "room 5 has no floor (no entity Floor_05)"},
    };
    const auto rejected = level.sink.problemsOf(LevelProblem::Kind::Rejected);
    // Checked as an assertion so that the loop never indexes past the end of rejected.
    ASSERT_EQ(rejected.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(rejected[i].object, expected[i].first);
        EXPECT_NE(rejected[i].message.find(expected[i].second), std::string::npos) << rejected[i].message << " / " << expected[i].second;
        EXPECT_EQ(rejected[i].file, "malformed.scene");
        EXPECT_GT(rejected[i].line, 10);
        // Each rejection is logged exactly once, naming the file and the line stored in the
        // problem.
        EXPECT_EQ(log.count("Rejected entity " + expected[i].first + " (malformed.scene line " +
                            std::to_string(rejected[i].line) + ")"),
                  1)
            << expected[i].first;
    }

    // The well-formed objects around them load.
    ASSERT_EQ(level.sink.rooms.size(), 2u);
    // Of all the doors in this fixture, only Door_00_01_01 and Door_00_01_05 pass.
    ASSERT_EQ(level.sink.doors.size(), 2u);
    EXPECT_EQ(level.sink.doors[0].entityName, "Door_00_01_01");
    EXPECT_EQ(level.sink.doors[1].entityName, "Door_00_01_05");
    EXPECT_EQ(level.sink.items.size(), 1u);
    EXPECT_TRUE(level.sink.survivors.empty());
    EXPECT_TRUE(level.sink.windows.empty());
    EXPECT_TRUE(level.sink.locations.empty());
    EXPECT_TRUE(level.sink.standPoints.empty());
    EXPECT_TRUE(level.sink.triggers.empty());
    // -1 is the survivor of the event.
    ASSERT_EQ(level.sink.actions.size(), 1u);
    EXPECT_EQ(level.sink.actions[0].entityName, "script_action_003");
    // The door to a room without a floor is refused before its load line is written.
    EXPECT_EQ(log.count("-- Load door Door_00_05_01"), 0);
}

TEST(LevelObjectRecogniser, MapRoomsAndTheWayOutReachTheirRecords)
{
    // The rectangle holds four fractions, and the stairs are a point given only when hasStairs is
    // set.
    const LoadedFixture level("clean_level.scene");
    const auto& sink = level.sink;
    ASSERT_EQ(sink.mapRooms.size(), 2u);
    const MapRoomRecord& hall = sink.mapRooms[0];
    EXPECT_EQ(hall.entityName, "map_room_00");
    EXPECT_EQ(hall.room, 0);
    EXPECT_GT(hall.fileLine, 0);
    EXPECT_FLOAT_EQ(hall.rectangle[0], 0.1f);
    EXPECT_FLOAT_EQ(hall.rectangle[1], 0.5f);
    EXPECT_FLOAT_EQ(hall.rectangle[2], 0.2f);
    EXPECT_FLOAT_EQ(hall.rectangle[3], 0.2f);
    EXPECT_TRUE(hall.hasStairs);
    EXPECT_FLOAT_EQ(hall.stairs[0], 0.1725f);
    EXPECT_FLOAT_EQ(hall.stairs[1], 0.455f);
    EXPECT_EQ(hall.lostPicture, "00_taken.jpg");
    const MapRoomRecord& kitchen = sink.mapRooms[1];
    EXPECT_EQ(kitchen.room, 1);
    EXPECT_FALSE(kitchen.hasStairs);
    EXPECT_EQ(kitchen.lostPicture, "") << "no lost picture: the attack hatching stays";
    ASSERT_EQ(sink.mapWayOuts.size(), 1u);
    EXPECT_FLOAT_EQ(sink.mapWayOuts[0].rectangle[0], 0.895f);
    EXPECT_FLOAT_EQ(sink.mapWayOuts[0].rectangle[3], 0.16f);
}

TEST(LevelObjectRecogniser, MapPlacesThatAreNotFractionsOfTheWindowAreRejected)
{
    // Only the map entries are kept, each tagged with its line, so both the order and the places
    // in the file are checked.
    const LoadedFixture level("broken_level.scene");
    const auto rejected = level.sink.problemsOf(LevelProblem::Kind::Rejected);
    std::vector<std::string> refused;
    for (const LevelProblem& problem : rejected)
        if (problem.object.starts_with("map_"))
            refused.push_back(problem.object + " " + std::to_string(problem.line));
    EXPECT_EQ(refused, (std::vector<std::string>{"map_room_05 13", "map_room_06 14"}));
    std::vector<int> handedOn;
    for (const MapRoomRecord& room : level.sink.mapRooms)
        handedOn.push_back(room.room);
    // Room 0 given twice and room 9 are still handed on; only the two rejected entries drop out.
    EXPECT_EQ(handedOn, (std::vector<int>{0, 0, 9})) << "the recogniser reads; the checker and the map judge";
}

// Each part the rules know is read from its line of the roles entity, the first line when a
// key is given twice; "none", a value that is no item number and a key left out give the part
// to nothing. The table keeps the lines, so that the checker can point at them.
TEST(LevelObjectRecogniser, TheRolesEntityGivesEachPartItsItemOrPlace)
{
    const LoadedFixture level("roles.scene");
    ASSERT_EQ(level.sink.roleTables.size(), 2u);
    const RoleTableRecord& table = level.sink.roleTables.front();
    // The table's line is the first line of the roles entity.
    EXPECT_EQ(table.fileLine, 20);
    // There is one entry for each known key, including keys the entity leaves out.
    ASSERT_EQ(table.entries.size(), LevelRoles::keys().size());

    using Item = LevelRoles::Item;
    using Place = LevelRoles::Place;
    const LevelRoles& roles = table.roles;
    const std::vector<std::pair<Item, std::optional<int>>> items = {
        {Item::Minibus, 23}, {Item::StuckMinibus, 3}, {Item::Helicopter, 71}, {Item::Radio, std::nullopt},
        {Item::CarJack, 97}, {Item::CarBattery, std::nullopt}, {Item::Fuel, 3}};
    for (const auto& [role, number] : items)
        EXPECT_EQ(roles.item(role), number) << static_cast<int>(role);
    EXPECT_EQ(roles.place(Place::Mark), "ItemLocation_00_00");
    EXPECT_EQ(roles.place(Place::Rescue), "ItemLocation_05_05");
    EXPECT_EQ(roles.place(Place::Garage), "");
    EXPECT_EQ(roles.place(Place::Clear), "");

    // Looks up the table entry with the given key.
    const auto entry = [&](const std::string& key) {
        return *std::find_if(table.entries.begin(), table.entries.end(),
                             [&](const RoleTableRecord::Entry& e) { return e.key.key == key; });
    };
    EXPECT_EQ(entry("minibus").lines, (std::vector<int>{20, 34}));
    EXPECT_EQ(entry("minibus").value, "23");
    // The entry keeps the raw text even though the value is not an item number.
    EXPECT_EQ(entry("car_battery").value, "9x");
    EXPECT_EQ(entry("radio").value, "none");
    // A key left out has no lines, and its place reads as "".
    EXPECT_TRUE(entry("garage_place").lines.empty());

    // The second roles entity gives neither of these parts an item.
    EXPECT_EQ(level.sink.roleTables[1].roles.item(Item::Minibus), std::nullopt);
    EXPECT_EQ(level.sink.roleTables[1].roles.item(Item::CarJack), std::nullopt) << "a key left out gives nothing";
}
