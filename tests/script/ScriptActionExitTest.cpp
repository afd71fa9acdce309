/*
 * Checks the script actions that act on one exit by name: adding to or setting its attack speed,
 * marking it attacked, and suspending or resuming the attack. The fixture builds three rooms and
 * two exits, attaches a registry with no sound manager to the environment, and adds a RoomLost
 * trigger with id 1. fire() raises the event that trigger listens for, so every action added
 * through add() runs once per call. Later triggers use other ids and values, so raising their
 * event runs only that step's action.
 */
#include "siege/SiegeTestScene.h"

#include "script/ScriptActionExitAddAttackSpeed.h"
#include "script/ScriptActionExitSetAttackSpeed.h"
#include "script/ScriptActionExitSetAttacked.h"
#include "script/ScriptActionExitSuspendAttack.h"
#include "script/ScriptRegistry.h"
#include "script/ScriptStage.h"

#include <gtest/gtest.h>

using namespace siegetest;
using namespace scripttest;

namespace
{
// A door between rooms 1 and 2 and a window of room 0, unattacked, at attack speed 1.
class ScriptActionExitTest : public SiegeStage
{
protected:
    ScriptActionExitTest()
    {
        environment.setScripts(&registry);
        // Three rooms, spaced 10 units apart along x.
        for (int id = 0; id < 3; ++id)
            rooms.createRoom(id, "floor.mesh", "Room", Ogre::Vector3(10.0f * id, 0.0f, 0.0f),
                             Ogre::Quaternion::IDENTITY);
        door = &addDoor(doorRecord(1, 2, 0, Ogre::Vector3::ZERO));
        window = &addWindow(windowRecord(0, 1, Ogre::Vector3(5.0f, 1.0f, 0.0f), 0.0f, false));
        // Trigger 1 listens for RoomLost with room value 4, matching the "4" that fire() raises.
        registry.addTrigger(triggerRecord(ScriptTriggerRecord::Kind::RoomLost, 1, 4.0f));
    }

    // Every action made here is bound to trigger 1, with the exit name and value forwarded to its
    // constructor.
    template <typename Action, typename... Values>
    void add(Values&&... values)
    {
        registry.registerAction(std::make_unique<Action>(1, std::forward<Values>(values)...));
    }

    void fire() { registry.raiseEvent("RoomLost", "4", -1); }

    float clock = 0.0f;
    // There is no sound manager; the registry reads the fixture's clock through the pointer.
    ScriptRegistry registry{nullptr, &clock};
    ExitDoor* door = nullptr;
    ExitWindowOneSide* window = nullptr;
};
}

TEST_F(ScriptActionExitTest, AttackSpeedsOfOneExit)
{
    // The actions below find exits only by these generated names, so the name is pinned first.
    ASSERT_EQ(door->name(), "door_01_02_00");
    add<ScriptActionExitAddAttackSpeed>("door_01_02_00", 1.0f);
    add<ScriptActionExitSetAttackSpeed>("One_side_window_00_01", 2.5f);
    fire();
    // Adding 1 to the starting speed of 1 gives 2.
    EXPECT_FLOAT_EQ(door->attackSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(window->attackSpeed(), 2.5f);
}

TEST_F(ScriptActionExitTest, AWindowComesUnderAttackAndTheAttackIsHeldBackAndLetGo)
{
    add<ScriptActionExitSetAttacked>("One_side_window_00_01", true);
    fire();
    EXPECT_TRUE(window->isAttacked());
    EXPECT_EQ(window->state(), ExitState::UnderAttack);
    // Attacking the window of room 0 also marks room 0 itself as attacked.
    EXPECT_EQ(rooms.findRoom(0)->state(), Room::Attacked);

    // Suspending drops the window to Idle, and resuming puts it back under attack.
    for (const auto& [suspend, state] : {std::pair{true, ExitState::Idle}, std::pair{false, ExitState::UnderAttack}})
    {
        // Each pass uses a fresh trigger id whose room value equals that id, so raising it runs
        // only that pass's action and not trigger 1's.
        const int id = suspend ? 2 : 3;
        registry.addTrigger(triggerRecord(ScriptTriggerRecord::Kind::RoomLost, id, static_cast<float>(id)));
        registry.registerAction(std::make_unique<ScriptActionExitSuspendAttack>(id, "One_side_window_00_01", suspend));
        registry.raiseEvent("RoomLost", std::to_string(id), -1);
        EXPECT_EQ(window->state(), state) << suspend;
    }

    // Trigger 4 listens for room 5, so only the "5" raised below runs the door action.
    registry.addTrigger(triggerRecord(ScriptTriggerRecord::Kind::RoomLost, 4, 5.0f));
    registry.registerAction(std::make_unique<ScriptActionExitSetAttacked>(4, "door_01_02_00", false));
    registry.raiseEvent("RoomLost", "5", -1);
    EXPECT_FALSE(door->isAttacked());
}

TEST_F(ScriptActionExitTest, AnExitThatDoesNotExistIsReportedAndNothingChanges)
{
    // Neither name matches an exit in this scene.
    add<ScriptActionExitSetAttacked>("door_07_08_00", true);
    add<ScriptActionExitSetAttackSpeed>("One_side_window_00_09", 3.0f);
    testing::internal::CaptureStdout();
    fire();
    // One line per unmatched action, in the order the actions were registered.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No exit found\nNo exit found\n");
    // No exit was touched: each keeps speed 1 and the Idle state.
    for (const Exit* exit : exits.all())
    {
        EXPECT_FLOAT_EQ(exit->attackSpeed(), 1.0f) << exit->name();
        EXPECT_EQ(exit->state(), ExitState::Idle) << exit->name();
    }
}
