/*
 * Checks combining a held item with a target in the garage world, and using an item on its own.
 * Orders are built with the stage's combine helper or a use order, handed to survivor 0 through
 * the roster and run frame by frame with the game's clock, so timed effects such as the
 * helicopter's arrival can be measured. Each test reads the outcome from the script events raised,
 * the places items end at and the game statistics; events are cleared before a case so earlier
 * ones cannot count.
 */
#include "actions/CharacterActionCombineItems.h"
#include "actions/CharacterActionUseItem.h"
#include "actions/GarageStage.h"
#include "orders/PlayerActionUseItem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class CombineAndUseTest : public GarageStage
{
protected:
    // True when the event text was raised at least once since the list was last cleared.
    bool raised(const std::string& event) const
    {
        return std::find(scripts.events.begin(), scripts.events.end(), event) != scripts.events.end();
    }
};

TEST_F(CombineAndUseTest, EachRecipeTakesTheHeldItemsTimeRaisesItsEventAndChangesTheLevel)
{
    struct Case
    {
        int held;
        int target;
        const char* event;
        std::function<void()> expect;
    };
    const auto hiddenAway = [&](int id) { return item(id).location() == &at("Hidden_item_location"); };
    // In order, the jack frees the minibus, the battery repairs it, the plank adds its 1000
    // barricade points to it and the crowbar opens the crate; the last case leaves the fuel that
    // the use at the end needs.
    const std::vector<Case> cases = {
        {97, 3, "ItemCombined(097,003, 0)",
         [&] {
             EXPECT_TRUE(hiddenAway(3)) << "the stuck minibus is gone";
             EXPECT_EQ(item(23).location(), &at("ItemLocation_01_05")) << "the freed one stands in its place";
         }},
        {72, 23, "ItemCombined(072,023, 0)", [&] { EXPECT_TRUE(statistics->busRepaired()); }},
        {12, 23, "ItemCombined(012,023, 0)", [&] { EXPECT_EQ(statistics->busBarricadeTotal(), 1000); }},
        {51, 38, "ItemCombined(051,038, 0)",
         [&] {
             EXPECT_TRUE(hiddenAway(38));
             EXPECT_EQ(item(52).location(), &at("ItemLocation_01_06")) << "the fuel lies where the crate was";
         }},
    };
    spawnAll();
    for (const Case& c : cases)
    {
        // Case 12 uses the carrying stage's plank pointer instead of looking the item up by
        // number.
        Item& held = c.held == 12 ? *plank : item(c.held);
        Item& target = item(c.target);
        // Setting the freed minibus at the stuck one's place makes the battery and plank cases
        // independent of the first case having freed it.
        if (c.target == 23)
            target.setToLocation(&at("ItemLocation_01_05"));
        scripts.events.clear();
        standInRoom1(0, &held);
        auto order = combine(0, held, target);
        EXPECT_EQ(names(*order).back(), "CombineItems");
        ASSERT_TRUE(roster->giveOrder(0, std::move(order))) << c.event;
        // The seconds are counted in 0.05 s frames while the combining step runs.
        const float combining = runCombining(0);

        // Dividing by 1000 reads actionTime() as milliseconds; for the jack that is the 2 s the
        // garage stage lists, and 0.06 s allows about one frame of counting error.
        EXPECT_NEAR(combining, held.actionTime() / 1000.0f, 0.06f) << c.event;
        EXPECT_TRUE(raised(c.event)) << c.event;
        c.expect();
        EXPECT_TRUE(hiddenAway(held.id())) << c.event << ": the item worked in goes out of sight";
        EXPECT_EQ(roster->survivor(0)->heldItem(), nullptr) << c.event;
    }

    Item& fuel = item(52);
    // The crowbar case left the fuel at the crate's place; the order walks survivor 0 there by the
    // route into room 1.
    ASSERT_TRUE(roster->giveOrder(0, std::make_unique<PlayerActionUseItem>(scene, approachOf(fuel), routeTo(0, 1),
                                                                           fuel, 0)));
    runUntil([&] { return idle(0); }, 0.05f);
    EXPECT_TRUE(raised("ItemUsed(52, 0)")) << "the number as a number, where ItemCombined keeps the name's digits";
}

TEST_F(CombineAndUseTest, APairWithoutRecipeTakesItsTimeRaisesItsEventAndChangesNothing)
{
    spawnAll();
    Item& radio = item(101);
    Item& crate = item(38);
    standInRoom1(0, &radio);
    ASSERT_TRUE(roster->giveOrder(0, combine(0, radio, crate)));
    // With no recipe, the radio's own 6 s use time still sets how long the combining lasts.
    EXPECT_NEAR(runCombining(0), 6.0f, 0.06f);
    EXPECT_TRUE(raised("ItemCombined(101,038, 0)"));
    // Nothing changes: the radio stays in hand, the crate at its place, and the fuel still lies
    // nowhere.
    EXPECT_EQ(roster->survivor(0)->heldItem(), &radio);
    EXPECT_EQ(crate.location(), &at("ItemLocation_01_06"));
    EXPECT_EQ(item(52).location(), nullptr);
}

TEST_F(CombineAndUseTest, AnItemLyingElsewhereIsFetchedFirst)
{
    spawnAll();
    // Moving the jack into room 0 makes the order fetch it first: walk, turn and lift, pass the
    // door with its open, move and close steps, then walk to the minibus.
    item(97).setToLocation(&at("ItemLocation_00_03"));
    auto order = combine(0, item(97), item(3));
    EXPECT_EQ(names(*order), (std::vector<std::string>{"Move", "Rotate", "LiftItem", "Move", "Rotate", "OpenDoor",
                                                       "MoveOld", "CloseDoor", "Move", "Rotate", "CombineItems"}));
    // Though built as a combine order, it reports itself by the use name and the first use icon.
    EXPECT_EQ(order->name(), "UseItem");
    EXPECT_EQ(order->icon(), "action_use_0.png");
    ASSERT_TRUE(roster->giveOrder(0, std::move(order)));
    runCombining(0);
    EXPECT_EQ(item(23).location(), &at("ItemLocation_01_05"));
}

TEST_F(CombineAndUseTest, UsingTheRadioRaisesItsEventAndCallsTheHelicopterOnceWhileItsTimeRuns)
{
    spawnAll();
    standInRoom1(0);
    // The clock is only advanced again inside the second loop, so started stays at this 50 s and
    // the arrival is expected near 170 s.
    statistics->updateClock(stage::frame(50.0f));
    Item& radio = item(101);
    auto order = std::make_unique<PlayerActionUseItem>(scene, approachOf(radio), routeTo(0, 1), radio, 0);
    EXPECT_EQ(names(*order), (std::vector<std::string>{"Move", "Rotate", "UseItem"}));
    EXPECT_EQ(order->icon(), "action_use_0.png");
    const auto& use = static_cast<const CharacterActionUseItem&>(*order->plan().back());
    ASSERT_TRUE(roster->giveOrder(0, std::move(order)));
    runUntil([&] { return running(0) == stage::StepKind::UseItem; }, 0.05f);
    const float started = statistics->clock();

    std::vector<std::string> icons;
    // Each frame records the survivor's order icon only when it changes, so the list holds each
    // icon once, in the order it appeared.
    runUntil(
        [&] {
            statistics->updateClock(stage::frame(0.05f));
            if (!idle(0) && (icons.empty() || icons.back() != roster->survivor(0)->currentOrderIcon()))
                icons.push_back(roster->survivor(0)->currentOrderIcon());
            return idle(0);
        },
        0.05f);
    EXPECT_TRUE(raised("ItemUsed(101, 0)"));
    EXPECT_TRUE(use.effectDone());
    EXPECT_TRUE(statistics->helicopterCalled());
    // The 0.11 s tolerance leaves about two 0.05 s frames of slack around the expected arrival.
    EXPECT_NEAR(statistics->helicopterArrivalTime(), started + 120.0f, 0.11f) << "called once, at the start";
    EXPECT_EQ(icons, (std::vector<std::string>{"action_use_0.png", "action_use_1.png", "action_use_2.png",
                                               "action_use_3.png"}));
    EXPECT_EQ(radio.location(), &at("ItemLocation_01_08")) << "a used item stays where it is";
}
}
