/*
 * Checks how PlayerRequests turns a player's request into an order for a survivor, using the
 * plank, wardrobe and door that CarryingStage provides. The first test is table driven. It resets
 * the door and both survivors before each case, captures stdout, and checks that the request
 * returns false, survivor 0 stays idle and the trace holds any expected reason. The other tests
 * show two things: a walk may be replaced by a later request but a carrying order may not, and a
 * stop sent to a follower reaches the lead of the carry.
 */
#include "orders/PlayerRequests.h"
#include "actions/CarryingStage.h"
#include "siege/Barricade.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// Survivors 0 and 1 in room 0 with the plank and the wardrobe; the door leads to room 1.
class PlayerRequestsTest : public CarryingStage
{
protected:
    // The requests member is built from the base's scene and routes before this body runs, so the
    // survivors are spawned only after PlayerRequests exists.
    PlayerRequestsTest() { spawnAll(); }

    // Scans the door's barricades for the one standing in the given room. The empty-barricade case
    // below relies on the door holding a barricade object on side 0 before anything is built
    // there. If none is found, the logic_error thrown inside a case's lambda fails the whole test.
    Barricade& barricadeOnSide(int room) const
    {
        for (Barricade* barricade : door->barricades())
            if (barricade->room() == room)
                return *barricade;
        throw std::logic_error("the door has no barricade on that side");
    }

    PlayerRequests requests{scene, *routes};
};

TEST_F(PlayerRequestsTest, ARequestTheSurvivorCannotCarryOutGivesNoOrderAndSaysWhyWhenItCan)
{
    // One refusal scenario: a setup step that may break the door or busy survivor 1, then the
    // request under test.
    struct Case
    {
        std::string name;
        std::function<void()> before;
        std::function<bool()> request;
        // What the trace says of it; empty when the refusal is silent.
        std::string told;
    };
    // Survivor 5 does not exist as a room target and survivor 7 was never spawned, so those cases
    // reach no valid target.
    const std::vector<Case> cases = {
        {"a walk to a room no route reaches", [] {}, [&] { return requests.sendToRoom(0, 5); }, "refuses"},
        {"a walk through a broken door", [&] { door->setState(ExitState::Broken); },
         [&] { return requests.sendToRoom(0, 1); }, "refuses"},
        {"a barricade on a broken exit", [&] { door->setState(ExitState::Broken); },
         [&] { return requests.barricade(0, *plank, *door); }, "refuses"},
        {"laying down with empty hands", [] {}, [&] { return requests.layDown(0); }, ""},
        {"taking down an empty barricade", [] {}, [&] { return requests.demolish(0, barricadeOnSide(0), 0); },
         "Demolish barricade"},
        {"giving to oneself", [] {}, [&] { return requests.liftAndGive(0, *plank, 0); }, ""},
        {"combining an item with itself", [] {}, [&] { return requests.combine(0, *plank, *plank); }, ""},
        {"talking to a survivor on its way", [&] { ASSERT_TRUE(requests.sendToRoom(1, 1)); },
         [&] { return requests.talk(0, 1, false, 0); }, "No talk"},
        {"a survivor the level left out", [] {}, [&] { return requests.lift(7, *plank); }, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Undoes what an earlier case's setup left behind, the broken door or survivor 1's walk,
        // so each case starts from the fixture state.
        door->setState(ExitState::Idle);
        roster->cancelAllOrders(0);
        roster->cancelAllOrders(1);
        c.before();
        // Captured around the request only, so the trace holds nothing printed by the reset or
        // setup steps.
        testing::internal::CaptureStdout();
        const bool given = c.request();
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(given);
        // Besides the false return, the refusal must leave survivor 0 with no order at all.
        EXPECT_TRUE(idle(0));
        // Silent cases check only the result, so stray output from them is not caught.
        if (!c.told.empty())
            EXPECT_NE(trace.find(c.told), std::string::npos) << trace;
    }
}

// A walk is given up for a new request; an order that carries something is not.
TEST_F(PlayerRequestsTest, ANewRequestReplacesAWalkButNotACarry)
{
    ASSERT_TRUE(requests.sendToRoom(0, 1));
    roster->updateAll(stage::frame(0.05f));
    // isFreeToMove is static and asks by survivor index: a walking survivor still counts as free
    // for a new request.
    EXPECT_TRUE(PlayerRequests::isFreeToMove(0));

    // This barricade request is accepted over the walk still under way.
    ASSERT_TRUE(requests.barricade(0, *plank, *door));
    EXPECT_FALSE(PlayerRequests::isFreeToMove(0));
    roster->updateAll(stage::frame(0.05f));
    // Once the plank is being carried, a walk request is refused and the barricading order keeps
    // running.
    EXPECT_FALSE(requests.sendToRoom(0, 1));
    EXPECT_TRUE(roster->survivor(0)->isBarricading());

    runUntil([&] { return idle(0); }, 0.05f);
    EXPECT_TRUE(door->isBarricadedOnSide(0));
    // The barricade just built on side 0 is the one handed back for demolition.
    EXPECT_TRUE(requests.demolish(0, barricadeOnSide(0), 0));
    runUntil([&] { return idle(0); }, 0.05f);
    EXPECT_FALSE(door->isBarricaded());
}

TEST_F(PlayerRequestsTest, TheStopRequestStopsTheLeadOfACarry)
{
    // Both survivors are sent to the same wardrobe, so one of them ends up following the other.
    ASSERT_TRUE(requests.barricade(0, *wardrobe, *door));
    ASSERT_TRUE(requests.barricade(1, *wardrobe, *door));
    // Polls in 0.05 s frames until survivor 1 has a leader, which the next line requires to be
    // survivor 0.
    runUntil([&] { return roster->survivor(1)->leader() != nullptr; }, 0.05f);
    ASSERT_EQ(roster->survivor(1)->leader(), roster->survivor(0));

    testing::internal::CaptureStdout();
    // The stop is sent to the follower, yet the trace and the idle check concern the leader.
    requests.stop(1);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find(roster->survivor(0)->who() + " stops"), std::string::npos) << trace;
    EXPECT_TRUE(idle(0));
}
}
