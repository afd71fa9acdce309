/*
 * Checks the shipped levels in two ways: the level checker runs as a separate process whose listed
 * problems are parsed from its output, and the game's DotSceneLoader loads each level into a
 * RecordingSink. The loaded records are then queried through small lookups by id or name, a floor
 * test and a walk over doors. Each level file is loaded at most once per process through
 * shipped(), and every test after the first reuses the same records. The last test edits a copy of
 * the main level in a temporary folder, then runs both the checker and the balance tool on the
 * shipped file and on the copy.
 */
#include "LevelTestSupport.h"

#include "level/LevelRoles.h"
#include "level/ScriptRecords.h"
#include "support/HeadlessOgre.h"
#include "support/ShellCommand.h"

#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreRoot.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <unistd.h>

// The levels as the build makes them (tools/levels/make_levels.py into the data folder), read
// by the game's own loader and by the level checker: the checker finds nothing wrong, the
// buildings are sound, and the items, places and rooms that the game's rules know by number
// are there with what those rules need.
namespace
{
// Every other path in this file is derived from this build folder, which the build passes in as a
// macro.
const std::filesystem::path data = QUELLMARK_BUILD_DATA_DIR;
const std::filesystem::path levels = data / "media" / "levels";
const std::filesystem::path texts = data / "assets" / "texts" / "texts.xml";
// The tests that loop over levels cover exactly these two files; other tests name the main level
// or the tutorial directly.
const std::vector<std::string> shippedLevels = {"scene.scene", "tutorial.scene"};

// The minibus is complete once more barricade points than this are loaded into it (the
// game's own value, never set by a level).
const int busNeededBarricade = 200000;
// The helicopter's place comes down until it is this low.
const float helicopterLandingHeight = 1.8f;
// The game stands a survivor this far in front of and behind a door, or inside a window.
const float doorStand = 0.8f;
// Height of one floor. A door's stand points may lie up to this far above a room's floor, plus 1
// cm of slack.
const float storey = 3.0f;

// The level path and the texts path are each wrapped in single quotes, so a build path containing
// spaces still reaches the checker as one argument.
LevelTest::CheckerRun levelcheck(const std::filesystem::path& level)
{
    return LevelTest::runLevelCheck("'" + level.string() + "' --texts '" + texts.string() + "'", ".");
}

// The problems the checker listed, one a line.
std::vector<std::string> problemsOf(const LevelTest::CheckerRun& run)
{
    // Only lines that come after a line starting with "Problems (" and that are indented by two
    // spaces count, with those two spaces stripped. For example "Problems (1):" followed by "
    // roles: x" gives {"roles: x"}. If there is no heading the result is empty, which the first
    // test reads as no problems.
    std::vector<std::string> problems;
    std::istringstream lines(run.output);
    bool listing = false;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.starts_with("Problems ("))
            listing = true;
        else if (listing && line.starts_with("  "))
            problems.push_back(line.substr(2));
    }
    return problems;
}

// A shipped level read by the game's loader, with the floor meshes' sizes.
struct ShippedLevel
{
    // The order matters: the engine is prepared before a scene manager exists, the loader fills
    // the sink, and only then can the rooms' floor meshes be measured.
    explicit ShippedLevel(const std::string& file)
    {
        LevelTest::prepareEngine();
        // The function-local static makes this lambda run once per process, so loading the second
        // level does not add the same resource locations again.
        static const bool located = [] {
            HeadlessOgre::addLocation((data / "media" / "meshes").c_str());
            HeadlessOgre::addLocation(levels.c_str());
            return true;
        }();
        (void)located;
        // Each level gets a fresh scene manager of its own.
        scene = HeadlessOgre::root().createSceneManager();
        loader.loadScene(file, Ogre::RGN_DEFAULT, scene);
        // Static and dynamic object names are kept in one list, which hasEntity searches.
        entities = loader.staticObjects();
        entities.insert(entities.end(), loader.dynamicObjects().begin(), loader.dynamicObjects().end());
        for (const RoomRecord& room : sink.rooms)
        {
            // The floor mesh is loaded only to read its bounding box. The stored size is the full
            // extent, and onFloor halves it.
            const Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load(room.floorMesh, Ogre::RGN_DEFAULT);
            floorSizes[room.id] = mesh->getBounds().getSize();
        }
    }

    const RoomRecord* room(int id) const
    {
        // Returns the first room with that id, or nullptr if there is none.
        const auto found = std::find_if(sink.rooms.begin(), sink.rooms.end(), [&](const RoomRecord& r) { return r.id == id; });
        return found == sink.rooms.end() ? nullptr : &*found;
    }

    // Whether a point lies on a room's floor, or up to one storey above it (the open upper
    // part of a stairwell, where the door at the top of the stairs has its stand node).
    bool onFloor(int id, const Ogre::Vector3& p, float above = 0.01f) const
    {
        const RoomRecord* r = room(id);
        // A missing room counts as "not on the floor" rather than failing here.
        if (r == nullptr)
            return false;
        // at() cannot throw once room() has found the id, because the constructor filled
        // floorSizes from those same rooms.
        const Ogre::Vector3 half = floorSizes.at(id) / 2;
        const Ogre::Vector3& c = r->worldPosition;
        // The bounds are strict, so a point exactly on the floor's edge fails. Height may range
        // from 1 cm below the floor to `above` over it. For example, a door stand 2.9 m up passes
        // with above = 3.01 but fails with the default of 0.01.
        return p.x > c.x - half.x && p.x < c.x + half.x && p.z > c.z - half.z && p.z < c.z + half.z &&
               p.y > c.y - 0.01f && p.y < c.y + above;
    }

    const ItemRecord* item(int id) const
    {
        const auto found = std::find_if(sink.items.begin(), sink.items.end(), [&](const ItemRecord& i) { return i.id == id; });
        return found == sink.items.end() ? nullptr : &*found;
    }

    const ItemLocationRecord* location(const std::string& name) const
    {
        const auto found = std::find_if(sink.locations.begin(), sink.locations.end(),
                                        [&](const ItemLocationRecord& l) { return l.name == name; });
        return found == sink.locations.end() ? nullptr : &*found;
    }

    // Stand nodes are named with the room and number padded to two digits, then an index: room 7,
    // number 9 gives "ItemLocationCharacterNode_07_09_0", then "_1", and so on. The search stops
    // at the first missing index, so any nodes after a gap are not returned.
    std::vector<Ogre::Vector3> standPointsOf(const ItemLocationRecord& l) const
    {
        std::vector<Ogre::Vector3> points;
        const std::string prefix = "ItemLocationCharacterNode_" + name2(l.room) + "_" + name2(l.number) + "_";
        for (int k = 0;; ++k)
        {
            const auto found = std::find_if(sink.standPoints.begin(), sink.standPoints.end(),
                                            [&](const StandPointRecord& s) { return s.name == prefix + std::to_string(k); });
            if (found == sink.standPoints.end())
                return points;
            points.push_back(found->position);
        }
    }

    int tuning(const std::string& key) const
    {
        // Only the first tuning record is read, and at(0) throws if the level has none. An unknown
        // key yields 0, so a missing barricade gain adds nothing to the totals.
        for (const TuningRecord::Value& value : sink.tunings.at(0).values)
            if (value.key == key)
                return value.integer;
        return 0;
    }

    bool hasEntity(const std::string& name) const
    {
        return std::find(entities.begin(), entities.end(), name) != entities.end();
    }

    static std::string name2(int number)
    {
        // Numbers below 10 get a leading zero: 5 gives "05", while 14 and 123 are left as they
        // are.
        return (number < 10 ? "0" : "") + std::to_string(number);
    }

    // A flood fill that treats every door as two-way. It repeats full passes over the doors until
    // a pass adds no room. For example, with doors 0–1 and 1–2 and a start of 2, pass one adds 1,
    // pass two adds 0, and pass three adds nothing and ends with {0,1,2}. The start room is always
    // included, even when no door touches it.
    std::set<int> reachableFrom(int start) const
    {
        std::set<int> reached{start};
        for (bool grew = true; grew;)
        {
            grew = false;
            for (const DoorRecord& door : sink.doors)
                for (const auto& [from, to] : {std::pair{door.room1, door.room2}, std::pair{door.room2, door.room1}})
                    if (reached.count(from) != 0 && reached.insert(to).second)
                        grew = true;
        }
        return reached;
    }

    // sink is declared before loader because loader is built with a reference to it, and members
    // are initialized in declaration order.
    LevelTest::RecordingSink sink;
    Ogre::SceneManager* scene = nullptr;
    DotSceneLoader loader{sink};
    std::vector<std::string> entities;
    std::map<int, Ogre::Vector3> floorSizes;
};

const ShippedLevel& shipped(const std::string& file)
{
    // The cache lives until the process exits. The map entry is created empty first and the level
    // is built only on the first request for that file.
    static std::map<std::string, std::unique_ptr<ShippedLevel>> loaded;
    auto& level = loaded[file];
    if (!level)
        level = std::make_unique<ShippedLevel>(file);
    return *level;
}

Ogre::Vector3 turned(float degrees, const Ogre::Vector3& local)
{
    // Rotates a local offset about the vertical axis. At 90 degrees, (0,0,0.8) becomes (0.8,0,0).
    return Ogre::Quaternion(Ogre::Degree(degrees), Ogre::Vector3::UNIT_Y) * local;
}
}

TEST(ShippedLevels, TheCheckerFindsNoProblem)
{
    for (const std::string& file : shippedLevels)
    {
        // ASSERT ends the whole test when a level file is missing, instead of also running the
        // checker on it.
        ASSERT_TRUE(std::filesystem::is_regular_file(levels / file)) << (levels / file) << ": build the media first";
        const LevelTest::CheckerRun run = levelcheck(levels / file);
        // The exit code and the parsed problem list are checked separately, and the full output is
        // printed with either failure.
        EXPECT_EQ(run.exitCode, 0) << file << ":\n" << run.output;
        EXPECT_TRUE(problemsOf(run).empty()) << file << ":\n" << run.output;
    }
}

TEST(ShippedLevels, TheBuildingsAreSound)
{
    for (const std::string& file : shippedLevels)
    {
        SCOPED_TRACE(file);
        const ShippedLevel& level = shipped(file);
        ASSERT_FALSE(level.sink.rooms.empty());

        // Each pair of rooms is compared once. Rooms overlap only when they sit at the same height
        // within 1 cm and their footprints overlap by more than 1 cm on both x and z. For example,
        // two 4 m wide rooms whose centres are 4 m apart give reach.x = 4, so walls that merely
        // touch do not count. Rooms on different floors may share a footprint, as the roof does
        // over the garage.
        for (std::size_t i = 0; i < level.sink.rooms.size(); ++i)
            for (std::size_t j = i + 1; j < level.sink.rooms.size(); ++j)
            {
                const RoomRecord& a = level.sink.rooms[i];
                const RoomRecord& b = level.sink.rooms[j];
                const Ogre::Vector3 d = (a.worldPosition - b.worldPosition);
                const Ogre::Vector3 reach = (level.floorSizes.at(a.id) + level.floorSizes.at(b.id)) / 2;
                const bool overlap = std::abs(d.x) < reach.x - 0.01f && std::abs(d.z) < reach.z - 0.01f &&
                                     std::abs(d.y) < 0.01f;
                EXPECT_FALSE(overlap) << "rooms " << a.id << " and " << b.id << " overlap";
            }

        for (const DoorRecord& door : level.sink.doors)
        {
            // The stand point on the door's local +z side must lie in room1 and the one on the -z
            // side in room2. Either may be up to one storey above that room's floor, for
            // stairwells.
            const Ogre::Vector3 side1 = door.position + turned(door.rotation, {0, 0, doorStand});
            const Ogre::Vector3 side2 = door.position + turned(door.rotation, {0, 0, -doorStand});
            EXPECT_TRUE(level.onFloor(door.room1, side1, storey + 0.01f)) << door.entityName << " side 1";
            EXPECT_TRUE(level.onFloor(door.room2, side2, storey + 0.01f)) << door.entityName << " side 2";
        }
        for (const WindowRecord& window : level.sink.windows)
            EXPECT_TRUE(level.onFloor(window.room, window.position + turned(window.rotation, {0, 0, doorStand})))
                << window.entityName;

        for (const ItemLocationRecord& location : level.sink.locations)
            for (const Ogre::Vector3& point : level.standPointsOf(location))
                EXPECT_TRUE(level.onFloor(location.room, point)) << "a stand point of " << location.name;
        for (const SurvivorRecord& survivor : level.sink.survivors)
            EXPECT_TRUE(level.onFloor(survivor.startRoom, survivor.position)) << survivor.entityName;
        for (const IdleNodeRecord& node : level.sink.idleNodes)
            EXPECT_TRUE(level.onFloor(node.room, node.position)) << node.entityName;

        // Every room has idle spots, and survivor 0 can walk to every room.
        const auto first = std::find_if(level.sink.survivors.begin(), level.sink.survivors.end(),
                                        [](const SurvivorRecord& s) { return s.index == 0; });
        // Reachability is measured from survivor 0's start room, and the test stops if no survivor
        // has index 0.
        ASSERT_NE(first, level.sink.survivors.end());
        const std::set<int> reached = level.reachableFrom(first->startRoom);
        for (const RoomRecord& room : level.sink.rooms)
        {
            EXPECT_EQ(reached.count(room.id), 1u) << "room " << room.id << " cannot be reached from survivor 0";
            EXPECT_TRUE(std::any_of(level.sink.idleNodes.begin(), level.sink.idleNodes.end(),
                                    [&](const IdleNodeRecord& n) { return n.room == room.id; }))
                << "room " << room.id << " has no idle spot";
        }
    }
}

TEST(ShippedLevels, TheMainLevelGivesTheNumberedThingsTheirMeaning)
{
    const ShippedLevel& level = shipped("scene.scene");

    // Fifteen rooms on more than one floor: the roof (7) is the garage's (14) flat top.
    ASSERT_EQ(level.sink.rooms.size(), 15u);
    for (int id = 0; id < 15; ++id)
        ASSERT_NE(level.room(id), nullptr) << "room " << id;
    const RoomRecord& roof = *level.room(7);
    const RoomRecord& garage = *level.room(14);
    // The roof must be more than 2 m above the garage, and the roof's centre, dropped to the
    // garage's floor height, must lie within the garage's footprint.
    EXPECT_GT(roof.worldPosition.y, garage.worldPosition.y + 2.0f);
    EXPECT_TRUE(level.onFloor(14, {roof.worldPosition.x, garage.worldPosition.y, roof.worldPosition.z}));

    std::set<std::string> materials;
    for (const DoorRecord& door : level.sink.doors)
        materials.insert(door.material);
    // Exactly these three door materials must appear, with none missing and no others.
    EXPECT_EQ(materials, (std::set<std::string>{"wood", "metal", "reinforced"}));
    // The level needs both kinds of window: at least one attacked from the start and at least one
    // not.
    EXPECT_TRUE(std::any_of(level.sink.windows.begin(), level.sink.windows.end(),
                            [](const WindowRecord& w) { return w.initialAttack; }));
    EXPECT_TRUE(std::any_of(level.sink.windows.begin(), level.sink.windows.end(),
                            [](const WindowRecord& w) { return !w.initialAttack; }));

    std::set<std::string> names;
    for (const SurvivorRecord& survivor : level.sink.survivors)
        names.insert(survivor.name);
    // Names are collected in a set, so two survivors sharing a name would show up as fewer than
    // four.
    EXPECT_EQ(names.size(), 4u);
    ASSERT_EQ(level.sink.tunings.size(), 1u);
    // Every balance value must be set by the level file itself rather than left at a default.
    for (const TuningRecord::Value& value : level.sink.tunings[0].values)
        EXPECT_TRUE(value.inFile) << "balance sets no " << value.key;

    // The items the rules know by number.
    struct Expected
    {
        int id;
        std::string spawn;  // "" for any existing place
        bool usable;
        bool stockable;
    };
    // An empty spawn means the item's spawn place must exist in the level. Any other spawn,
    // including "none", must match the item's field exactly.
    const std::vector<Expected> expected = {
        {3, "ItemLocation_14_05", true, false},    // the minibus before it is freed, looked over by use
        {23, "none", true, false},                 // the freed minibus, boarded by use
        {97, "", false, true},                     // frees the minibus: dragged onto it
        {72, "", false, true},                     // repairs it: dragged onto it
        {101, "", true, true},                     // the radio calls the helicopter
        {171, "", false, true},                    // the flare, usable once laid on the roof's mark
        {172, "none", false, false},               // the lit flare, shown there when it is lit
        {71, "ItemLocation_07_09", true, false},   // the helicopter, boarded by use
        {38, "", false, false},                    // opened with item 51...
        {51, "", false, true},
        {52, "none", true, true},                  // ...shows item 52 in its place
    };
    for (const Expected& e : expected)
    {
        const ItemRecord* item = level.item(e.id);
        ASSERT_NE(item, nullptr) << "item " << e.id;
        if (e.spawn.empty())
            EXPECT_NE(level.location(item->spawnLocation), nullptr) << item->entityName;
        else
            EXPECT_EQ(item->spawnLocation, e.spawn) << item->entityName;
        EXPECT_EQ(item->usable, e.usable) << item->entityName;
        EXPECT_EQ(item->stockable, e.stockable) << item->entityName;
    }

    // The roof's places: the flare's mark, the helicopter's place high above, the spot kept clear.
    for (const char* name : {"ItemLocation_07_08", "ItemLocation_07_09", "ItemLocation_07_99", "ItemLocation_14_05"})
    {
        const ItemLocationRecord* location = level.location(name);
        ASSERT_NE(location, nullptr) << name;
        // Each of these places needs at least one stand point with index 0.
        EXPECT_FALSE(level.standPointsOf(*location).empty()) << name;
    }
    // The helicopter's place must start more than 10 m above the height where it stops coming
    // down, that is, above 11.8.
    EXPECT_GT(level.location("ItemLocation_07_09")->position.y, helicopterLandingHeight + 10.0f);
    for (const ItemRecord& item : level.sink.items)
        EXPECT_NE(item.spawnLocation, "ItemLocation_07_99") << item.entityName;

    // Both escapes are within survivor 0's reach, and enough light material exists to armour the bus.
    const auto first = std::find_if(level.sink.survivors.begin(), level.sink.survivors.end(),
                                    [](const SurvivorRecord& s) { return s.index == 0; });
    ASSERT_NE(first, level.sink.survivors.end());
    const std::set<int> reached = level.reachableFrom(first->startRoom);
    EXPECT_EQ(reached.count(7), 1u);
    EXPECT_EQ(reached.count(14), 1u);
    int loadable = 0;
    // Each stockable barricade item that spawns somewhere adds the gain for its barricade type,
    // and the total must exceed 400000. At a gain of 10000 per item, that takes at least 41 such
    // items.
    for (const ItemRecord& item : level.sink.items)
        if (item.barricade && item.stockable && item.spawnLocation != "none")
            loadable += level.tuning("barricade_gain_" + std::to_string(item.barricadeType));
    EXPECT_GT(loadable, 2 * busNeededBarricade);

    // These entities must exist under exactly these names.
    for (const std::string& name : {"Barricade_model_door_0", "Barricade_model_door_1", "Barricade_model_door_2",
                                    "Barricade_model_window_0", "Barricade_model_window_1", "Barricade_model_window_2",
                                    "character_selection_ring"})
        EXPECT_TRUE(level.hasEntity(name)) << name;
    EXPECT_NE(level.location("Hidden_item_location"), nullptr);

    // Its roles entity gives every part the game's own table gives a level that declares none.
    ASSERT_EQ(level.sink.roleTables.size(), 1u);
    const LevelRoles& roles = level.sink.roleTables[0].roles;
    const LevelRoles& main = LevelRoles::mainLevel();
    for (const LevelRoles::Key& key : LevelRoles::keys())
    {
        if (key.isItem)
            EXPECT_EQ(roles.item(static_cast<LevelRoles::Item>(key.role)),
                      main.item(static_cast<LevelRoles::Item>(key.role)))
                << key.key;
        else
            EXPECT_EQ(roles.place(static_cast<LevelRoles::Place>(key.role)),
                      main.place(static_cast<LevelRoles::Place>(key.role)))
                << key.key;
    }
}

TEST(ShippedLevels, TheTutorialEndsInAMinibusItCanArmour)
{
    const ShippedLevel& level = shipped("tutorial.scene");
    const ItemRecord* bus = level.item(23);
    const ItemRecord* battery = level.item(72);
    ASSERT_NE(bus, nullptr);
    ASSERT_NE(battery, nullptr);
    EXPECT_TRUE(bus->usable);
    EXPECT_NE(level.location(bus->spawnLocation), nullptr);
    EXPECT_TRUE(battery->stockable);

    // Unlike the main level, items that spawn at "none" are not excluded here, and the total only
    // has to exceed the bus's need once.
    int loadable = 0;
    bool heavy = false;
    for (const ItemRecord& item : level.sink.items)
    {
        if (item.barricade && item.stockable)
            loadable += level.tuning("barricade_gain_" + std::to_string(item.barricadeType));
        const ItemLocationRecord* place = level.location(item.spawnLocation);
        // A heavy item is a barricade that cannot be stocked and whose place has exactly two stand
        // points.
        if (item.barricade && !item.stockable && place != nullptr && level.standPointsOf(*place).size() == 2)
            heavy = true;
    }
    EXPECT_GT(loadable, busNeededBarricade);
    EXPECT_TRUE(heavy) << "the tutorial teaches carrying with two";

    // Its roles: the minibus and the battery, nothing else of the main level's.
    ASSERT_EQ(level.sink.roleTables.size(), 1u);
    const LevelRoles& roles = level.sink.roleTables[0].roles;
    EXPECT_EQ(roles.item(LevelRoles::Item::Minibus), 23);
    EXPECT_EQ(roles.item(LevelRoles::Item::CarBattery), 72);
    // Roles the tutorial leaves out must read as nullopt, and the roof mark's place must be an
    // empty string.
    for (const auto role : {LevelRoles::Item::StuckMinibus, LevelRoles::Item::Helicopter, LevelRoles::Item::CarJack})
        EXPECT_EQ(roles.item(role), std::nullopt) << static_cast<int>(role);
    EXPECT_EQ(roles.place(LevelRoles::Place::Mark), "");

    // The opening cards wait for the set-up, and their triggers come last, after every other.
    const std::vector<ScriptTriggerRecord>& triggers = level.sink.triggers;
    // The opening cards' trigger ids, each with its elapsed time in seconds.
    const std::vector<std::pair<int, float>> opening = {{650, 1.0f}, {651, 2.0f}, {652, 3.0f}, {653, 4.0f}};
    ASSERT_GE(triggers.size(), opening.size());
    // last is the index where the opening triggers begin. Every trigger before it must not be
    // armed at set-up, and the final four must be armed, of elapsed-time kind, match the id and
    // time pairs in order, and have no delay. For example, with 10 triggers, last = 6 and triggers
    // 6 to 9 are compared with opening[0] to opening[3].
    for (std::size_t i = 0; i < triggers.size(); ++i)
    {
        const std::size_t last = triggers.size() - opening.size();
        EXPECT_EQ(triggers[i].armedAtSetUp, i >= last) << triggers[i].entityName;
        if (i < last)
            continue;
        EXPECT_EQ(triggers[i].kind, ScriptTriggerRecord::Kind::ElapsedTime);
        EXPECT_EQ(std::pair(triggers[i].id, triggers[i].time), opening[i - last]);
        EXPECT_EQ(triggers[i].delay, 0.0f);
    }
    // Every action tied to a trigger of 650 or above is collected in sink order, and the list must
    // match exactly. Trigger 653 shows two cards, 12 and then 9.
    std::vector<std::pair<int, int>> cards;
    for (const ScriptActionRecord& action : level.sink.actions)
        if (action.trigger >= 650)
            cards.emplace_back(action.trigger, action.objectiveMenu);
    EXPECT_EQ(cards, (std::vector<std::pair<int, int>>{{650, 1}, {651, 10}, {652, 11}, {653, 12}, {653, 9}}));
}

// The game loads what the levels name only when it needs it (an item's icon when it is lifted,
// a script's sound when it fires, an objective card when it is shown): a wrong name would show
// up late, in the middle of a game.
TEST(ShippedLevels, EveryMediaFileTheLevelsNameIsMade)
{
    const std::filesystem::path meshes = data / "media" / "meshes";
    const std::filesystem::path textures = data / "media" / "textures";
    const std::filesystem::path sounds = data / "assets" / "sound";
    for (const std::string& file : shippedLevels)
    {
        SCOPED_TRACE(file);
        const ShippedLevel& level = shipped(file);
        for (const ItemRecord& item : level.sink.items)
        {
            // Item meshes and icons are looked up relative to the meshes and textures folders.
            EXPECT_TRUE(std::filesystem::is_regular_file(meshes / item.meshFile)) << item.entityName << " " << item.meshFile;
            EXPECT_TRUE(std::filesystem::is_regular_file(textures / item.icon)) << item.entityName << " " << item.icon;
        }
        for (const SurvivorRecord& survivor : level.sink.survivors)
            EXPECT_TRUE(std::filesystem::is_regular_file(meshes / survivor.mesh)) << survivor.entityName;
        for (const WindowRecord& window : level.sink.windows)
            EXPECT_TRUE(std::filesystem::is_regular_file(meshes / window.mesh)) << window.entityName;
        for (const ScriptActionRecord& action : level.sink.actions)
        {
            if (action.kind == ScriptActionRecord::Kind::PlaySound)
                EXPECT_TRUE(std::filesystem::is_regular_file(sounds / action.file)) << action.entityName;
            if (action.kind == ScriptActionRecord::Kind::DisplayObjectiveMenu)
            {
                // Card files are named with a two-digit menu number, so menu 9 must exist as
                // "objective09.jpg".
                const std::string card = "objective" + ShippedLevel::name2(action.objectiveMenu) + ".jpg";
                EXPECT_TRUE(std::filesystem::is_regular_file(textures / card))
                    << action.entityName;
            }
        }
        // Beliefs come from the survivors' starting values and from every SetBelief action, with
        // duplicates merged. Each one needs a picture named without padding, such as
        // "belief_2.png".
        const std::set<int> beliefs = [&] {
            std::set<int> used;
            for (const SurvivorRecord& survivor : level.sink.survivors)
                used.insert(survivor.initialBelief);
            for (const ScriptActionRecord& action : level.sink.actions)
                if (action.kind == ScriptActionRecord::Kind::SetBelief)
                    used.insert(action.belief);
            return used;
        }();
        for (const int belief : beliefs)
            EXPECT_TRUE(std::filesystem::is_regular_file(textures / ("belief_" + std::to_string(belief) + ".png")));
    }
}

TEST(ShippedLevels, TheScriptsUseEveryTriggerAndActionKind)
{
    // Kinds are gathered across both levels, so a kind only needs to appear in one of them.
    std::set<ScriptTriggerRecord::Kind> triggers;
    std::set<ScriptActionRecord::Kind> actions;
    for (const std::string& file : shippedLevels)
    {
        const ShippedLevel& level = shipped(file);
        for (const ScriptTriggerRecord& trigger : level.sink.triggers)
            triggers.insert(trigger.kind);
        for (const ScriptActionRecord& action : level.sink.actions)
            actions.insert(action.kind);
    }
    // Each kind numbered from 0 up to, but not including, Unknown must appear somewhere. This
    // relies on the kinds being numbered contiguously with Unknown last.
    for (int k = 0; k < static_cast<int>(ScriptTriggerRecord::Kind::Unknown); ++k)
        EXPECT_EQ(triggers.count(static_cast<ScriptTriggerRecord::Kind>(k)), 1u)
            << "no trigger of kind " << ScriptRecords::keyword(static_cast<ScriptTriggerRecord::Kind>(k));
    for (int k = 0; k < static_cast<int>(ScriptActionRecord::Kind::Unknown); ++k)
        EXPECT_EQ(actions.count(static_cast<ScriptActionRecord::Kind>(k)), 1u)
            << "no action of kind " << ScriptRecords::keyword(static_cast<ScriptActionRecord::Kind>(k));
    // No record may have been read as Unknown.
    EXPECT_EQ(triggers.count(ScriptTriggerRecord::Kind::Unknown), 0u);
    EXPECT_EQ(actions.count(ScriptActionRecord::Kind::Unknown), 0u);
}

// A level whose roles entity leaves the minibus out: the checker names the missing role where
// the entity is, and the game plays the minibus's winning recording without a minibus escape.
// The jack still gets the stuck minibus off its bricks, but nothing takes its place.
TEST(ShippedLevels, WithoutItsMinibusRoleTheMainLevelHasNoMinibusEscape)
{
    namespace fs = std::filesystem;
    std::ifstream source(levels / "scene.scene");
    std::string text((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    // The exact text is removed, including the CRLF line ending. If the file's line endings
    // differ, find fails and the test stops.
    const std::string bus = "minibus=23;\r\n";
    const std::size_t at = text.find(bus);
    ASSERT_NE(at, std::string::npos);
    text.erase(at, bus.size());
    const auto roles = text.begin() + static_cast<long>(text.find("<entity name=\"roles\">"));
    // The roles entity's line number is counted in the edited text, which is the file the checker
    // reads: one plus the number of newlines before it.
    const int line = 1 + static_cast<int>(std::count(text.begin(), roles, '\n'));
    // The folder name includes the process id, and its "home" subfolder serves as the balance
    // tool's home.
    const fs::path folder = fs::temp_directory_path() / ("quellmark-no-minibus-" + std::to_string(::getpid()));
    fs::create_directories(folder / "home");
    // Binary mode writes the CRLF endings back unchanged.
    std::ofstream(folder / "scene.scene", std::ios::binary) << text;

    const LevelTest::CheckerRun check = levelcheck(folder / "scene.scene");
    // The checker must report exactly one problem, naming the file, the roles entity's line and
    // the missing role.
    const std::string missing = "scene.scene:" + std::to_string(line) + ": roles: the role minibus is missing";
    EXPECT_EQ(problemsOf(check).size(), 1u) << check.output;
    EXPECT_NE(check.output.find(missing), std::string::npos) << check.output;

    // The balance tool is expected in the same folder as the game executable.
    const fs::path tool = fs::path(QUELLMARK_GAME_EXECUTABLE).parent_path() / "quellmark-balance";
    const auto play = [&](const fs::path& level) {
        // Plays the recorded minibus win on the given level with tracing on, and merges stderr
        // into the captured output.
        return runShell("QUELLMARK_HOME='" + (folder / "home").string() + "' '" + tool.string() + "' '" +
                        level.string() + "' --replay '" QUELLMARK_TEST_FIXTURES "/replays/bus_win.replay' --trace 2>&1");
    };
    const ShellRun shipped = play(levels / "scene.scene");
    const ShellRun without = play(folder / "scene.scene");
    // The temporary folder is removed before any result is checked.
    fs::remove_all(folder);

    // The shipped level escapes under the replay. The edited one still exits normally and gets the
    // bus off its bricks, but no one boards it and there is no escape.
    EXPECT_NE(shipped.output.find("\nEscaped at"), std::string::npos) << shipped.output;
    EXPECT_EQ(without.exitCode, 0) << without.output;
    EXPECT_EQ(without.output.find("\nEscaped at"), std::string::npos) << without.output;
    EXPECT_NE(without.output.find("Bus: off its bricks"), std::string::npos) << without.output;
    EXPECT_EQ(without.output.find("boards the bus"), std::string::npos) << without.output;
}
