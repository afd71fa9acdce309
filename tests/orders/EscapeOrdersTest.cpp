/*
 * Checks escape orders built as PlayerActionUseItem on the bus and the helicopter, with all four
 * survivors standing in room 1. Item 3 is the bus on its bricks and item 23 the freed bus; item 71
 * is the helicopter. When a vehicle can take passengers, the plan ends in Escape. The survivor
 * then boards and is hidden, and its boarding shows in the statistics' escape marks. When the
 * vehicle is not ready, the plan ends in LookOverEscape and the survivor says what the vehicle
 * lacks. Cancelling a boarding makes the survivor visible again and takes its mark back.
 */
#include "actions/GarageStage.h"
#include "orders/PlayerActionUseItem.h"

#include <gtest/gtest.h>

namespace
{
// The survivors stand in room 1, by the minibus and the helicopter.
class EscapeOrdersTest : public GarageStage
{
protected:
    // Every test starts with all four survivors spawned and placed in room 1.
    EscapeOrdersTest()
    {
        spawnAll();
        for (int survivor = 0; survivor < 4; ++survivor)
            standInRoom1(survivor);
    }

    std::unique_ptr<PlayerAction> use(int survivor, Item& item)
    {
        // The walk's target is the item's approach point, and the route is planned to room 1.
        return std::make_unique<PlayerActionUseItem>(scene, approachOf(item), routeTo(survivor, 1), item, survivor);
    }

    void freeTheBus()
    {
        // Freeing the bus swaps the bus on bricks for the freed bus: item 3 is hidden and item 23
        // is put at ItemLocation_01_05.
        item(3).moveToHiddenLocation();
        item(23).setToLocation(&at("ItemLocation_01_05"));
    }

    void readyTheBus()
    {
        freeTheBus();
        statistics->setBusRepaired(true);
        // One past the need, because the bus takes passengers only when its barricade total is
        // above the tuning's value.
        statistics->addBusBarricade(tuning.integer("bus_needed_barricade") + 1);
    }

    bool visible(int survivor) const { return roster->survivor(survivor)->entity()->getVisible(); }
    std::string marks() const { return statistics->escapeMarks(); }
};

TEST_F(EscapeOrdersTest, BoardingTheBusHidesTheSurvivorAndMarksItAndTheBusUntilCancelled)
{
    readyTheBus();
    roster->selectSurvivor(2);
    auto order = use(2, item(23));
    EXPECT_EQ(names(*order), (std::vector<std::string>{"Move", "Rotate", "Escape"}));
    EXPECT_EQ(order->icon(), "action_escape_bus.png");
    ASSERT_TRUE(roster->giveOrder(2, std::move(order)));
    // Waits until the enter step runs and the survivor's entity has been hidden.
    runUntil([&] { return running(2) == stage::StepKind::EnterEscapeMean && !visible(2); }, 0.05f);

    EXPECT_EQ(marks(), "001001");
    EXPECT_FALSE(roster->survivor(2)->isSelected());
    EXPECT_EQ(roster->boardingCount(&item(23)), 1);
    // 20 more frames of 0.5 s: the enter step does not end by itself.
    runUntil([] { return false; }, 0.5f, 20);
    EXPECT_EQ(running(2), stage::StepKind::EnterEscapeMean) << "aboard for good";
    // Survivor 2's boarding shows no card. Only survivor 0's boarding shows card 8.
    EXPECT_TRUE(cards.shown.empty()) << "only Maren's boarding shows the card to leave";

    // Cancelling takes the survivor off again: it is idle and visible, and its mark is gone.
    roster->cancelAllOrders(2);
    EXPECT_TRUE(idle(2));
    EXPECT_EQ(marks(), "000000");
    EXPECT_TRUE(visible(2));
}

TEST_F(EscapeOrdersTest, TheHelicopterTakesTwoAndTurnsTheThirdAwayInItsOwnWords)
{
    statistics->setHelicopterLanded(1);
    Item& helicopter = item(71);
    for (const int survivor : {0, 1, 2})
    {
        auto order = use(survivor, helicopter);
        EXPECT_EQ(order->icon(), "action_escape_helicopter.png");
        ASSERT_TRUE(roster->giveOrder(survivor, std::move(order)));
        // Each survivor is run until it has boarded or been turned away, and then one more frame
        // is run before the next is ordered.
        runUntil([&] { return running(survivor) == stage::StepKind::EnterEscapeMean || idle(survivor); }, 0.05f);
        roster->updateAll(stage::frame(0.05f));
    }
    EXPECT_EQ(marks(), "110010");
    EXPECT_EQ(cards.shown, std::vector<int>{8}) << "Maren aboard: the card to leave";
    EXPECT_TRUE(idle(2)) << "the third is free for other orders";
    EXPECT_TRUE(visible(2));
    // The third survivor says only the helicopter-full refusal, and that text differs from
    // survivor 1's.
    EXPECT_EQ(said(2), std::vector<std::string>{texts.miscText(2, "refusalHelicopterFull")});
    EXPECT_NE(texts.miscText(2, "refusalHelicopterFull"), texts.miscText(1, "refusalHelicopterFull"));

    roster->cancelAllOrders(1);
    // Cancelling survivor 1 removes its mark only; survivor 0 stays aboard.
    EXPECT_EQ(marks(), "100010") << "the helicopter keeps Maren";
    EXPECT_TRUE(visible(1));
}

// Until it can take anyone, a vehicle gets a visit: the survivor walks to it, turns toward it
// and says what it still lacks, in the order it would be done.
TEST_F(EscapeOrdersTest, AVehicleNotReadySendsTheSurvivorToSayWhatItLacks)
{
    // keys lists the text keys the survivor is expected to say, in the order the remaining work
    // would be done.
    struct Case
    {
        const char* name;
        int vehicle;
        std::function<void()> state;
        std::vector<std::string> keys;
    };
    const int need = tuning.integer("bus_needed_barricade");
    const std::vector<Case> cases = {
        {"on its bricks", 3, [] {}, {"refusalBusOnBricks", "refusalBusBattery", "refusalBusArmourBare"}},
        {"freed, half armoured", 23,
         [&] {
             freeTheBus();
             statistics->setBusRepaired(true);
             statistics->addBusBarricade(need / 2 + 1);
         },
         {"refusalBusArmourHalf"}},
        {"armoured to the need exactly, no battery", 23,
         [&] {
             freeTheBus();
             statistics->addBusBarricade(need);
         },
         {"refusalBusBattery", "refusalBusArmourAlmost"}},
        {"the helicopter not down", 71, [] {}, {"refusalHelicopterAway"}},
    };
    for (const Case& c : cases)
    {
        // Each case starts from an unrepaired bus with no barricade, brought to zero by adding the
        // negative of the current total.
        statistics->setBusRepaired(false);
        statistics->addBusBarricade(-statistics->busBarricadeTotal());
        c.state();
        messages.bubbles.clear();
        Item& vehicle = item(c.vehicle);
        auto order = use(3, vehicle);
        // Every vehicle that is not ready gets the same three-step visit plan and the plain use
        // icon.
        EXPECT_EQ(names(*order), (std::vector<std::string>{"Move", "Rotate", "LookOverEscape"})) << c.name;
        EXPECT_EQ(order->icon(), "action_use_0.png") << c.name;
        ASSERT_TRUE(roster->giveOrder(3, std::move(order)));
        runUntil([&] { return idle(3); }, 0.05f);

        // The survivor ends within 0.1 of the vehicle's approach point, measured on the flat
        // plane.
        EXPECT_LT(flat(roster->position(3)).distance(flat(approachOf(vehicle))), 0.1f) << c.name;
        std::vector<std::string> expected;
        for (const std::string& key : c.keys)
            expected.push_back(texts.miscText(3, key));
        EXPECT_EQ(said(3), expected) << c.name;
        // A visit boards nobody: the marks stay all zero and the survivor stays visible.
        EXPECT_EQ(marks(), "000000") << c.name;
        EXPECT_TRUE(visible(3)) << c.name;
    }
}

// The order and the loading pictures read the same need: ready only past it.
TEST_F(EscapeOrdersTest, TheBusTakesPassengersOnlyPastTheTuningsNeed)
{
    freeTheBus();
    statistics->setBusRepaired(true);
    const int need = tuning.integer("bus_needed_barricade");
    // Exactly at the need, the order is still a visit. One more barricade makes it an Escape.
    statistics->addBusBarricade(need);
    EXPECT_EQ(names(*use(0, item(23))).back(), "LookOverEscape");
    statistics->addBusBarricade(1);
    EXPECT_EQ(names(*use(0, item(23))).back(), "Escape");
}
}

TEST_F(EscapeOrdersTest, MarenAboardOpensTheMapsWayOutUntilSheGetsOff)
{
    readyTheBus();
    ASSERT_TRUE(roster->giveOrder(0, use(0, item(23))));
    runUntil([&] { return running(0) == stage::StepKind::EnterEscapeMean && !visible(0); }, 0.05f);
    // Survivor 0's boarding sets the map's corner flag, and cancelling clears it.
    EXPECT_EQ(marks(), "100001");
    EXPECT_TRUE(map.corner);
    roster->cancelAllOrders(0);
    EXPECT_FALSE(map.corner);
}
