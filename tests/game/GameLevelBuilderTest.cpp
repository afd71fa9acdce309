/*
 * Checks that loading a dot-scene file through GameLevelBuilder fills the rooms, exits, items,
 * roster and, when one is set, the scripts found on the test's environment. It also checks that a
 * door to a room outside the numbering becomes a problem with its file and line while the rest
 * still loads, that an unreadable file is flagged, and that the first roles entity decides the
 * item registry's roles. Each test runs load, which lets DotSceneLoader drive a fresh builder into
 * the fixture's scene and returns the builder for its problems.
 */
#include "game/GameLevelBuilder.h"

#include "base/Environment.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "items/ItemManager.h"
#include "level/DotSceneLoader.h"
#include "level/TuningTable.h"
#include "siege/Exit.h"
#include "siege/ExitRegistry.h"
#include "siege/SiegeTestScene.h"
#include "world/RoomManager.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreResourceGroupManager.h>

#include <gtest/gtest.h>

using namespace siegetest;

namespace
{
// Records each spawn as "index name in room" instead of creating a survivor.
struct SpawnsStandIn : RosterStandIn
{
    void createSurvivor(const SurvivorRecord& survivor) override
    {
        spawned.push_back(std::to_string(survivor.index) + " " + survivor.name + " in " +
                          std::to_string(survivor.startRoom));
    }
    std::vector<std::string> spawned;
};

// The registries a level fills, on an environment of the test's own; no script registry.
class GameLevelBuilderTest : public ::testing::Test
{
protected:
    GameLevelBuilderTest()
    {
        scene = freshScene();
        // Made before any load; the level's plank item is checked below to use this mesh.
        boxMesh(*scene, "plank.mesh", 1.0f, 0.1f, 0.3f, "BaseWhite");
        // The static guard adds the fixtures' "states" folder once per process, although every
        // test builds a fixture.
        static const bool located = [] {
            HeadlessOgre::addLocation(QUELLMARK_TEST_FIXTURES "/states");
            return true;
        }();
        (void)located;
        // No script registry is set here; only the test that wants scripts sets its journal.
        environment.setTuning(&tuning);
        environment.setRooms(&rooms);
        environment.setExits(&exits);
        environment.setItems(&items);
        environment.setRoster(&roster);
        rooms.setSceneManager(scene);
        exits.setSceneManager(scene);
        items.setSceneManager(scene);
    }

    ~GameLevelBuilderTest() override { HeadlessOgre::root().destroySceneManager(scene); }

    GameLevelBuilder load(const std::string& file)
    {
        GameLevelBuilder builder(file);
        DotSceneLoader loader(builder);
        loader.loadScene(file, Ogre::RGN_DEFAULT, scene);
        return builder;
    }

    Environment environment;
    TuningTable tuning;
    RoomManager rooms;
    ExitRegistry exits;
    ItemManager items;
    SpawnsStandIn roster;
    Ogre::SceneManager* scene = nullptr;
};
}

TEST_F(GameLevelBuilderTest, ADoorToARoomOutsideTheNumberingIsRefusedAndTheRestLoads)
{
    const GameLevelBuilder builder = load("gaps.scene");
    EXPECT_FALSE(builder.wasUnreadable());
    // The count is 3 although one room carries the number 3; the refused door below is measured
    // against rooms 0 to count minus 1.
    ASSERT_EQ(rooms.roomCount(), 3);
    EXPECT_EQ(rooms.findRoom(3)->name(), "Cellar");

    std::vector<std::string> names;
    for (const Exit* exit : exits.all())
        names.push_back(exit->name());
    EXPECT_EQ(names, (std::vector<std::string>{"door_00_01_00", "One_side_window_03_00"}));
    EXPECT_EQ(exits.all()[0]->material(), "metal");
    EXPECT_EQ(exits.all()[1]->state(), ExitState::UnderAttack);

    const auto refused = std::find_if(builder.problems().begin(), builder.problems().end(),
                                      [](const LevelProblem& problem) { return problem.object == "Door_01_03_00"; });
    ASSERT_NE(refused, builder.problems().end());
    EXPECT_EQ(refused->file, "gaps.scene");
    EXPECT_EQ(refused->line, 27);
    EXPECT_NE(refused->message.find("room 3 is outside the rooms 0 to 2"), std::string::npos) << refused->message;

    // Over the three rooms the graph holds just the link between 0 and 1, both ways; room 2 stays
    // unlinked.
    EXPECT_EQ(exits.roomGraph(rooms.roomCount()), (std::vector<std::vector<int>>{{1}, {0}, {}}));
    ASSERT_EQ(rooms.idleNodes().size(), 1u);
    EXPECT_EQ(rooms.idleNodes()[0].name, "node_idle_00_00");
    // Exit bases given by the level reach the tuning table.
    EXPECT_EQ(tuning.exitBase(true, "metal"), 4321);
    EXPECT_EQ(tuning.exitBase(false, ""), 77);
}

TEST_F(GameLevelBuilderTest, ItemsSurvivorsAndScriptsGoToTheirRegistriesWhenThereAreAny)
{
    ScriptJournal scripts;
    environment.setScripts(&scripts);
    load("gaps.scene");
    std::vector<std::string> received;
    for (const auto& location : items.locations())
        received.push_back(location->name() + " " + std::to_string(location->room()) + " " +
                           std::to_string(location->number()));
    for (const auto& item : items.items())
        received.push_back(item->entity()->getMesh()->getName() + " " + std::to_string(item->id()) + " " +
                           item->name() + " " + item->spawnLocationName() + " " +
                           (item->isBarricade() ? "barricade " : "") + std::to_string(item->barricadeType()));
    // One location in room 0 numbered 1, and the plank with id 52, flagged as a barricade of type
    // 1.
    EXPECT_EQ(received, (std::vector<std::string>{"ItemLocation_00_01 0 1",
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
    // A file that cannot be read adds no rooms.
    EXPECT_EQ(rooms.roomCount(), 0);
}

// The item registry plays with the main level's roles until the level gives its own; then
// with exactly those, the first roles entity's.
TEST_F(GameLevelBuilderTest, TheFirstRolesEntityGivesTheItemRegistryItsRoles)
{
    using Role = LevelRoles::Item;
    // Before any roles entity the registry answers with the main level's roles.
    EXPECT_EQ(items.roles().item(Role::Minibus), LevelRoles::mainLevel().item(Role::Minibus));
    GameLevelBuilder builder("roles.scene");
    RoleTableRecord first;
    first.roles.setItem(Role::Minibus, 5);
    RoleTableRecord second;
    second.roles.setItem(Role::Minibus, 6);
    builder.setRoles(first);
    // The second record changes nothing: the first roles entity wins.
    builder.setRoles(second);
    EXPECT_EQ(items.roles().item(Role::Minibus), 5);
    // A role the first record leaves unset is absent, not taken from the main level.
    EXPECT_EQ(items.roles().item(Role::Helicopter), std::nullopt) << "a part the level leaves out is absent";
}
