#include "states/GameLevelBuilder.h"

#include "items/ItemRegistry.h"
#include "level/DotSceneLoader.h"
#include "siege/Exit.h"
#include "siege/ExitRegistry.h"
#include "siege/SiegeTestScene.h"
#include "world/RoomManager.h"

#include <OgreResourceGroupManager.h>

#include <gtest/gtest.h>

using namespace siegetest;

namespace
{
// Keeps only the calls that carry data. Locations become strings of name, room and number, and
// items become mesh, id, name, spawn place, a barricade marker and barricade type.
struct ItemsStandIn : ItemRegistry
{
    void setSceneManager(Ogre::SceneManager*) override {}
    void addItemLocation(const std::string& name, const Ogre::Vector3&, std::uint16_t room, std::uint16_t number, int,
                         float) override
    {
        received.push_back(name + " " + std::to_string(room) + " " + std::to_string(number));
    }
    void addStandPoint(const std::string& name, const Ogre::Vector3&, std::uint16_t, std::uint16_t) override
    {
        received.push_back(name);
    }
    void addItem(const std::string& mesh, int id, const std::string& name, const std::string& spawnLocation, bool,
                 bool, bool barricade, bool, const std::string&, int barricadeType, int) override
    {
        received.push_back(mesh + " " + std::to_string(id) + " " + name + " " + spawnLocation + " " +
                           (barricade ? "barricade " : "") + std::to_string(barricadeType));
    }
    void linkStandPoints() override {}
    void placeAllItems() override {}
    void computeBarricadeValues() override {}

    std::vector<std::string> received;
};

struct SpawnsStandIn : RosterStandIn
{
    void createSurvivor(int index, const std::string& name, const std::string&, float, float, float, int startRoom,
                        int, int, int, int, float, float, int) override
    {
        spawned.push_back(std::to_string(index) + " " + name + " in " + std::to_string(startRoom));
    }
    std::vector<std::string> spawned;
};

class GameLevelBuilderTest : public ::testing::Test
{
protected:
    GameLevelBuilderTest() : rooms(nullptr)
    {
        scene = freshScene();
        // A function-local static adds the fixtures folder once per process, however many fixtures
        // are built.
        static const bool located = [] {
            HeadlessOgre::addLocation(QUELLMARK_TEST_FIXTURES "/states");
            return true;
        }();
        (void)located;
        rooms.setSceneManager(scene);
        exits.setSceneManager(scene);
    }

    ~GameLevelBuilderTest() override { HeadlessOgre::root().destroySceneManager(scene); }

    GameLevelBuilder load(const std::string& file)
    {
        // The builder is returned by value after the loader has used it, so its problems and its
        // unreadable flag stay readable to the test.
        GameLevelBuilder builder(rooms, exits, file);
        DotSceneLoader loader(builder);
        loader.loadScene(file, Ogre::RGN_DEFAULT, scene);
        return builder;
    }

    RoomManager rooms;
    ExitRegistry exits;
    Ogre::SceneManager* scene = nullptr;
};
}

TEST_F(GameLevelBuilderTest, ADoorToARoomOutsideTheNumberingIsRefusedAndTheRestLoads)
{
    const GameLevelBuilder builder = load("gaps.scene");
    EXPECT_FALSE(builder.wasUnreadable());
    ASSERT_EQ(rooms.roomCount(), 3);
    EXPECT_EQ(rooms.findRoom(3)->name(), "Cellar");

    std::vector<std::string> names;
    for (const Exit* exit : exits.all())
        names.push_back(exit->name());
    EXPECT_EQ(names, (std::vector<std::string>{"door_00_01_00", "One_side_window_03_00"}));
    EXPECT_EQ(exits.all()[0]->material(), "metal");
    EXPECT_EQ(exits.all()[1]->state(), ExitState::UnderAttack);

    // The refusal names the object, the file it came from and the line it stands on in that file.
    const auto refused = std::find_if(builder.problems().begin(), builder.problems().end(),
                                      [](const LevelProblem& problem) { return problem.object == "Door_01_03_00"; });
    ASSERT_NE(refused, builder.problems().end());
    EXPECT_EQ(refused->file, "gaps.scene");
    EXPECT_EQ(refused->line, 27);
    EXPECT_NE(refused->message.find("room 3 is outside the rooms 0 to 2"), std::string::npos) << refused->message;

    // Rooms 0 and 1 are linked both ways and room 2 to none; the refused door adds no link.
    EXPECT_EQ(rooms.roomGraph(), (std::vector<std::vector<int>>{{1}, {0}, {}}));
    ASSERT_EQ(rooms.idleNodes().size(), 1u);
    EXPECT_EQ(rooms.idleNodes()[0].name, "node_idle_00_00");
    EXPECT_EQ(TuningTable::exitBase(true, "metal"), 4321);
    EXPECT_EQ(TuningTable::exitBase(false, ""), 77);
}

TEST_F(GameLevelBuilderTest, ItemsSurvivorsAndScriptsGoToTheirRegistriesWhenThereAreAny)
{
    ItemsStandIn items;
    SpawnsStandIn roster;
    ScriptJournal scripts;
    load("gaps.scene");
    // The location carries room 0 and number 1. The item carries mesh, id 52, the location it
    // spawns at and barricade type 1.
    EXPECT_EQ(items.received, (std::vector<std::string>{"ItemLocation_00_01 0 1",
                                                        "plank.mesh 52 Plank ItemLocation_00_01 barricade 1"}));
    EXPECT_EQ(roster.spawned, std::vector<std::string>{"2 Ada in 1"});
    ASSERT_EQ(scripts.triggers.size(), 1u);
    EXPECT_EQ(scripts.triggers[0].kind, ScriptTriggerRecord::Kind::RoomLost);
    EXPECT_EQ(scripts.triggers[0].room, 3);
    ASSERT_EQ(scripts.actions.size(), 1u);
    EXPECT_EQ(scripts.actions[0].trigger, 5);
}

TEST_F(GameLevelBuilderTest, AnUnreadableLevelIsReported)
{
    const GameLevelBuilder builder = load("no_such_level.scene");
    EXPECT_TRUE(builder.wasUnreadable());
    // A file that cannot be read leaves the rooms empty rather than failing the fixture.
    EXPECT_EQ(rooms.roomCount(), 0);
}
