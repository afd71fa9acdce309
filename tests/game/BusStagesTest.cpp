/*
 * Checks that each plank a survivor combines onto the minibus adds 1000 to the recorded barricade
 * total, that the bus picture follows the quarters of "bus_needed_barricade" the total has passed,
 * and that the escape is announced only on the freed, repaired minibus past that need. The fixture
 * is the garage with BusStages watching its item registry. Each case first sets the total to its
 * own starting value and puts the plank back, then runs one full combining order, so no case
 * depends on the one before.
 */
#include "game/BusStages.h"

#include "actions/CharacterActionCombineItems.h"
#include "actions/GarageStage.h"

#include <gtest/gtest.h>

namespace
{
// The garage with the minibus's stages listening to its items; survivor 0 loads the plank.
class BusStagesTest : public GarageStage
{
protected:
    // Initialised after the garage base's constructor has run, from that base's item registry.
    BusStages stages{*items};
};
}

// The loading stages: n is a quarter of "bus_needed_barricade" (200000); the picture is the
// last quarter the total passes.
TEST_F(BusStagesTest, ArmourShowsOnTheMinibusByTheQuarterTheLoadPasses)
{
    struct Case
    {
        int before;
        int stage;
    };
    // The assertion pins the need at 200000, so each quarter is 50000.
    const int n = tuning.integer("bus_needed_barricade") / 4;
    ASSERT_EQ(n, 50000);
    spawnAll();
    Item& bus = item(23);
    bus.setToLocation(&at("ItemLocation_01_05"));
    // A quarter mark reached exactly does not count as passed: 49000 + 1000 = 50000 is still stage
    // 0, 99000 + 1000 = 100000 only stage 1, and 120000 is stage 2. Past the fourth mark the
    // picture stays at 3.
    for (const Case c : {Case{0, 0}, Case{n - 1000, 0}, Case{2 * n - 1000, 1}, Case{2 * n + 19000, 2},
                         Case{3 * n, 3}, Case{4 * n, 3}})
    {
        // Adds the difference to the running total so that it becomes c.before, whatever the last
        // case's load left.
        statistics->addBusBarricade(c.before - statistics->busBarricadeTotal());
        plank->setToLocation(&at("ItemLocation_00_01"));
        standInRoom1(0, plank);
        auto order = combine(0, *plank, bus);
        // The order's icon is the first barricade icon whatever the stage.
        EXPECT_EQ(order->icon(), "action_barricade_0.png");
        ASSERT_TRUE(roster->giveOrder(0, std::move(order)));
        runCombining(0);
        const std::string picture = "BusTex" + std::to_string(c.stage) + ".jpg";
        EXPECT_EQ(busPicture(23), picture) << c.before << " + 1000";
        EXPECT_EQ(statistics->busBarricadeTotal(), c.before + 1000);
        // The pure stage function must agree with the picture the load produced.
        EXPECT_EQ(CharacterActionCombineItems::busLoadingStage(c.before + 1000), c.stage);
    }
}

// "Get into the bus" comes at the end of every combination on the freed minibus once it is
// repaired and carries more than "bus_needed_barricade".
TEST_F(BusStagesTest, TheBusIsAnnouncedOnceRepairedAndArmouredPastTheNeed)
{
    struct Case
    {
        const char* name;
        bool repaired;
        int before;
        int target;
        bool announced;
    };
    const int need = tuning.integer("bus_needed_barricade");
    // Worked totals: need - 500 + 1000 ends 500 past the need and is announced; need - 1000 + 1000
    // only equals it and is not; need + 1 + 1000 is past and announced again. The unrepaired bus
    // and item 3 stay silent even at the need.
    const std::vector<Case> cases = {
        {"the last load", true, need - 500, 23, true},
        {"a load that reaches the need exactly", true, need - 1000, 23, false},
        {"not repaired", false, need, 23, false},
        {"a later load", true, need + 1, 23, true},
        {"on the stuck minibus", true, need, 3, false},
    };
    spawnAll();
    for (const Case& c : cases)
    {
        Item& target = item(c.target);
        target.setToLocation(&at("ItemLocation_01_05"));
        statistics->setBusRepaired(c.repaired);
        statistics->addBusBarricade(c.before - statistics->busBarricadeTotal());
        // Both recorders are emptied so each case sees only what its own load produced.
        messages.cartouches.clear();
        cards.lines.clear();
        plank->setToLocation(&at("ItemLocation_00_01"));
        standInRoom1(0, plank);
        ASSERT_TRUE(roster->giveOrder(0, combine(0, *plank, target)));
        runCombining(0);
        EXPECT_EQ(messages.cartouches, c.announced ? std::vector<std::string>{"Get into the bus [green]"}
                                                   : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(cards.lines, c.announced ? std::vector<std::string>{"escape: Get in the bus!"}
                                           : std::vector<std::string>{})
            << c.name;
    }
}
