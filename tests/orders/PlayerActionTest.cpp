/*
 * Checks PlayerActionGoToRoom on three rooms in a row joined by two doors. A RoutePlanner over the
 * room graph rates the routes. Before each order is built, the planner is told to plan from the
 * survivor's current room and to choose the best route, and the order then reads that chosen
 * route. Each door on the route adds five steps: Move, Rotate, OpenDoor, MoveOld, CloseDoor. The
 * tests cover crossing and arrival, cancelling during a walk or a crossing, doors that become
 * unusable, doors left open for the next crosser, refused orders, and a missing stand node.
 */
#include "actions/CharacterActionCloseDoor.h"
#include "actions/WalkingStage.h"
#include "orders/IdleWalkOrders.h"
#include "orders/PlayerActionGoToRoom.h"
#include "world/RoutePlanner.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Rooms 0, 1 and 2 in a row along x, each a floor of path nodes, joined by doors at x = 3
// (stand points 2.2 and 3.8) and x = 7 (6.2 and 7.8).
class PlayerActionTest : public WalkingStage
{
protected:
    PlayerActionTest()
    {
        layFloor(0, Ogre::Vector3(-1.0f, 0.0f, -1.0f), 7, 6);
        layFloor(1, Ogre::Vector3(4.0f, 0.0f, -1.0f), 5, 6);
        layFloor(2, Ogre::Vector3(8.0f, 0.0f, -1.0f), 5, 6);
        firstDoor = &door(0, 1, 3.0f);
        secondDoor = &door(1, 2, 7.0f);
        routes = std::make_unique<RoutePlanner>(exits->roomGraph(3),
                                                [this](int a, int b) { return exits->routeRating(a, b); });
    }

    // The planner is shared state, so plan and chooseBest must come before the order is built from
    // it.
    std::unique_ptr<PlayerAction> goTo(int survivor, int room)
    {
        routes->plan(roster->room(survivor), room);
        routes->chooseBest();
        return std::make_unique<PlayerActionGoToRoom>(scene, *routes, survivor);
    }

    static std::vector<std::string> names(const PlayerAction& order)
    {
        std::vector<std::string> kinds;
        for (const auto& action : order.plan())
            kinds.push_back(action->name());
        return kinds;
    }

    // A survivor counts as idle when it has no unfinished order.
    bool idle(int survivor) const { return !roster->survivor(survivor)->hasUnfinishedOrder(); }
    std::optional<stage::StepKind> running(int survivor) const { return stage::stepKind(*roster->survivor(survivor)); }

    ExitDoor* firstDoor = nullptr;
    ExitDoor* secondDoor = nullptr;
    std::unique_ptr<RoutePlanner> routes;
};

TEST_F(PlayerActionTest, GoToRoomCrossesEveryDoorOfTheRouteAndStopsBeyondTheLast)
{
    spawnAll();
    std::unique_ptr<PlayerAction> order = goTo(0, 2);
    const std::vector<std::string> crossing = {"Move", "Rotate", "OpenDoor", "MoveOld", "CloseDoor"};
    // Room 0 to room 2 crosses both doors, so the expected plan is the five crossing steps twice.
    std::vector<std::string> both = crossing;
    both.insert(both.end(), crossing.begin(), crossing.end());
    EXPECT_EQ(names(*order), both);
    EXPECT_EQ(order->routeRooms(), (std::vector<int>{0, 1, 2}));

    ASSERT_TRUE(roster->giveOrder(0, std::move(order)));
    // Once the order is given, the rooms along the route ahead are listed as ghost rooms. The list
    // is cleared on arrival.
    EXPECT_EQ(roster->survivor(0)->ghostRooms(), (std::set<int>{1, 2}));
    runUntil([&] { return idle(0); }, 0.05f);
    EXPECT_TRUE(idle(0));
    EXPECT_EQ(roster->room(0), 2);
    // The walk stops at the second door's far stand point, 7.8 on x, within 0.03.
    EXPECT_LE(flat(roster->position(0)).distance(Ogre::Vector3(7.8f, 0.0f, 0.0f)), 0.03f);
    // Both doors are closed behind the survivor.
    EXPECT_FLOAT_EQ(firstDoor->openAngle(), 0.0f);
    EXPECT_FLOAT_EQ(secondDoor->openAngle(), 0.0f);
    EXPECT_NE(std::find(scripts.events.begin(), scripts.events.end(), "CharacterEntersRoom(1, 0)"), scripts.events.end());
    EXPECT_NE(std::find(scripts.events.begin(), scripts.events.end(), "CharacterEntersRoom(2, 0)"), scripts.events.end());
    EXPECT_TRUE(roster->survivor(0)->ghostRooms().empty());
}

TEST_F(PlayerActionTest, AnOrderForTheSurvivorsOwnRoomCrossesNoDoor)
{
    spawnAll();
    std::unique_ptr<PlayerAction> order = goTo(0, 0);
    // An order for the survivor's own room has no steps and is finished from the start.
    EXPECT_TRUE(order->plan().empty());
    EXPECT_TRUE(order->isFinished());
}

TEST_F(PlayerActionTest, CancellingStopsAWalkAtOnceButADoorBeingCrossedIsCrossed)
{
    spawnAll();
    roster->giveOrder(0, goTo(0, 2));
    roster->updateAll(stage::frame(0.05f));
    // One frame in, the survivor is walking to the first door.
    ASSERT_EQ(running(0), stage::StepKind::MovePathFinding);
    roster->cancelAllOrders(0);
    EXPECT_TRUE(idle(0)) << "a walk is cancelled with everything after it";
    const Ogre::Vector3 stopped = roster->position(0);
    // The next frame must not move a cancelled walker.
    roster->updateAll(stage::frame(0.05f));
    EXPECT_EQ(roster->position(0), stopped);

    roster->giveOrder(1, goTo(1, 2));
    runUntil([&] { return running(1) == stage::StepKind::OpenDoor; }, 0.05f);
    roster->cancelAllOrders(1);
    // A cancel during OpenDoor lets the door be opened, walked through and closed. It drops the
    // rest of the route, so the survivor ends in room 1.
    EXPECT_FALSE(idle(1)) << "opening, walking through and closing go on";
    runUntil([&] { return idle(1); }, 0.05f);
    EXPECT_EQ(roster->room(1), 1) << "the crossing ends beyond the first door, the second is not crossed";
    EXPECT_FLOAT_EQ(firstDoor->openAngle(), 0.0f);
}

TEST_F(PlayerActionTest, ADoorThatCannotBeUsedStopsTheSurvivorWhoSaysWhy)
{
    siegetest::PileItem plank(5, 1000);
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { firstDoor->setState(ExitState::UnderAttack); }, "refusalDoorAttacked"},
        {[&] { firstDoor->setState(ExitState::Broken); }, "refusalDoorBroken"},
        {[&] { firstDoor->barricadeWithItem(plank, 1); }, "refusalDoorBarricaded"},
    };
    spawnAll();
    for (const auto& [spoil, key] : cases)
    {
        // Each case resets the survivor's position, the door state and the bubbles.
        roster->survivor(0)->bodyNode()->setPosition(0.0f, 0.0f, 0.0f);
        firstDoor->setState(ExitState::Idle);
        messages.bubbles.clear();
        roster->giveOrder(0, goTo(0, 1));
        runUntil([&] { return running(0) == stage::StepKind::OpenDoor; }, 0.05f);
        // The door is spoiled while the survivor is opening it. The survivor then gives up within
        // 10 frames, stays in room 0, the door is closed, and it says exactly one bubble with the
        // case's reason.
        spoil();
        runUntil([&] { return idle(0); }, 0.05f, 10);
        EXPECT_TRUE(idle(0)) << key;
        EXPECT_EQ(roster->room(0), 0) << key;
        EXPECT_FLOAT_EQ(firstDoor->openAngle(), 0.0f) << key;
        ASSERT_EQ(messages.bubbles.size(), 1u) << key;
        EXPECT_EQ(messages.bubbles[0].text, texts.miscText(0, key));
    }
}

TEST_F(PlayerActionTest, TheDoorStaysOpenForTheNextCrosserAndAClosedDoorIsNotClosedAgain)
{
    spawnAll();
    roster->giveOrder(0, goTo(0, 1));
    roster->giveOrder(1, goTo(1, 1));
    runUntil([&] { return roster->room(0) == 1; }, 0.05f);
    // A negative angle means the door is still open: survivor 0 has crossed, but survivor 1 is
    // still coming, so the door is left open for it.
    EXPECT_LT(firstDoor->openAngle(), 0.0f) << "survivor 1 is on its way to the door";
    runUntil([&] { return idle(1); }, 0.05f);
    EXPECT_EQ(roster->room(1), 1);
    EXPECT_FLOAT_EQ(firstDoor->openAngle(), 0.0f);

    // Running a close step on a door that is already closed keeps its angle at 0.
    CharacterActionCloseDoor close(*firstDoor, false);
    close.update(stage::frame(0.05f), 2);
    EXPECT_FLOAT_EQ(firstDoor->openAngle(), 0.0f) << "a closed door does not swing past its frame";
}

TEST_F(PlayerActionTest, ARefusedOrderLeavesNothingBehind)
{
    spawnAll();
    roster->addStress(0, 100.0f, false);
    ASSERT_EQ(roster->stressState(0), PlayableCharacter::Panic);
    // A panicking survivor's order is refused outright, with no order and no ghost rooms left
    // behind.
    EXPECT_FALSE(roster->giveOrder(0, goTo(0, 2)));
    EXPECT_TRUE(roster->survivor(0)->orders().empty());
    EXPECT_TRUE(roster->survivor(0)->ghostRooms().empty());
    ASSERT_FALSE(messages.bubbles.empty());
    EXPECT_EQ(messages.bubbles.back().text, texts.miscText(0, "refusalPanic"));

    ASSERT_TRUE(roster->giveOrder(1, goTo(1, 2)));
    // A new order is refused while the survivor's last order is unfinished.
    EXPECT_FALSE(roster->giveOrder(1, goTo(1, 1))) << "the last order is unfinished";
    EXPECT_EQ(roster->survivor(1)->orders().size(), 1u);

    // A panicking survivor does not ask for its walk back to an idle spot, frame after frame
    // refused with a bubble each time: the spot stays free until the panic passes.
    rooms->addIdleNode("node_idle_00_01", Ogre::Vector3(1.0f, 0.0f, 1.0f), 0, 1);
    IdleWalkOrders walks(*routes);
    environment.setIdleWalks(&walks);
    roster->giveOrder(2, goTo(2, 0));
    roster->addStress(2, 100.0f, false);
    const auto refusals = [&] {
        return std::count_if(messages.bubbles.begin(), messages.bubbles.end(), [&](const auto& bubble) {
            return bubble.survivor == 2 && bubble.text == texts.miscText(2, "refusalPanic");
        });
    };
    // 40 frames of 0.05 s make 2 s of panic. During it, the idle spot stays free and the refusal
    // is said at most once.
    for (int frame = 0; frame < 40; ++frame)
        roster->updateAll(stage::frame(0.05f));
    EXPECT_TRUE(rooms->idleNodes().front().free);
    EXPECT_FALSE(roster->survivor(2)->isReturning());
    EXPECT_LE(refusals(), 1);
    // Once the stress is taken back, a single frame is enough for the survivor to start walking
    // back.
    roster->addStress(2, -100.0f, false);
    roster->updateAll(stage::frame(0.05f));
    EXPECT_TRUE(roster->survivor(2)->isReturning()) << "calm again, it walks back";
    // The idle walks are a local object, so the environment is detached from them before they go
    // out of scope.
    environment.setIdleWalks(nullptr);
}

TEST_F(PlayerActionTest, AMissingStandNodeGivesAnEmptyPlanAndNamesTheNode)
{
    spawnAll();
    stage::LogLines log;
    const std::string node = "char_node_" + firstDoor->name() + "_01";
    // Destroys the far stand node of the first door, named from the door's name.
    scene->destroySceneNode(node);
    std::unique_ptr<PlayerAction> order = goTo(0, 2);
    // Without that node the plan is empty, and the log names the missing node.
    EXPECT_TRUE(order->plan().empty());
    EXPECT_TRUE(log.contains(node));
}
}
