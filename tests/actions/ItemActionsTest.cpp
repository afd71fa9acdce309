/*
 * Checks lifting and laying down items through orders on the carrying stage. lift builds a lift
 * order that walks to the item's first stand point by the route from the survivor's room to the
 * item's room. Each test hands orders to the roster and runs frames until the survivor is idle or
 * a step starts, then reads what the survivor holds, where items lie, the speech bubbles and the
 * script events.
 */
#include "actions/CarryingStage.h"
#include "actions/CharacterActionLayDownItem.h"
#include "actions/CharacterActionRotate.h"
#include "orders/PlayerActionLayDownItem.h"
#include "orders/PlayerActionLiftItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{
class ItemActionsTest : public CarryingStage
{
protected:
    // The item must lie at a place: its location is dereferenced for the stand point and the room,
    // so an item in someone's hands cannot be passed.
    std::unique_ptr<PlayerAction> lift(int survivor, Item& item)
    {
        const ItemLocation& place = *item.location();
        return std::make_unique<PlayerActionLiftItem>(scene, place.standPoint(0)->position(),
                                                      routeTo(survivor, place.room()), item, survivor);
    }

    // True when the event text was raised at least once since the list was last cleared.
    bool raised(const std::string& event) const
    {
        return std::find(scripts.events.begin(), scripts.events.end(), event) != scripts.events.end();
    }
};

TEST_F(ItemActionsTest, LiftingWhileHoldingLeavesTheHeldItemWhereTheLiftedOneLay)
{
    spawnAll();
    PlayableCharacter& survivor = *roster->survivor(0);
    Item& bottle = *items->item("Item_020");
    // Survivor 0 already holds the bottle, which the lift must leave in the plank's place.
    survivor.takeItem(&bottle);

    std::unique_ptr<PlayerAction> order = lift(0, *plank);
    EXPECT_EQ(names(*order), (std::vector<std::string>{"Move", "Rotate", "LiftItem"}));
    // The turn aims at the place itself, not at the stand point the survivor walks to.
    EXPECT_EQ(static_cast<const CharacterActionRotate&>(*order->plan()[1]).target(),
              at("ItemLocation_00_01").position());
    ASSERT_TRUE(roster->giveOrder(0, std::move(order)));
    runUntil([&] { return idle(0); }, 0.05f);

    EXPECT_EQ(survivor.heldItem(), plank);
    EXPECT_EQ(plank->carrier(), 0);
    EXPECT_EQ(bottle.location(), &at("ItemLocation_00_01"));
    EXPECT_EQ(at("ItemLocation_00_01").item(), &bottle);
    EXPECT_TRUE(raised("ItemLift(12, 0)"));

    // A second survivor lifting the bottle from that place shows the swap made it a proper item of
    // the place.
    ASSERT_TRUE(roster->giveOrder(1, lift(1, bottle)));
    runUntil([&] { return idle(1); }, 0.05f);
    EXPECT_EQ(roster->survivor(1)->heldItem(), &bottle);
    EXPECT_TRUE(at("ItemLocation_00_01").isFree()) << "a place is free once its item is lifted";
}

TEST_F(ItemActionsTest, AnItemNoLongerThereStopsTheLifterWhoSaysWhy)
{
    spawnAll();
    // Held by another survivor and stocked by survivor 3 both count as held; attached to nobody
    // counts as gone.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { roster->survivor(1)->takeItem(plank); }, "refusalItemHeld"},
        {[&] { plank->stockWith(3); }, "refusalItemHeld"},
        {[&] { plank->attachToSurvivor(Item::nobody, nullptr); }, "refusalItemGone"},
    };
    for (const auto& [spoil, key] : cases)
    {
        // Each case starts afresh: survivor 1's hands emptied, the plank back at its place,
        // bubbles and events cleared, so leftovers from one case cannot pass or fail the next.
        roster->survivor(1)->releaseItem();
        plank->setToLocation(&at("ItemLocation_00_01"));
        messages.bubbles.clear();
        scripts.events.clear();
        ASSERT_TRUE(roster->giveOrder(0, lift(0, *plank))) << key;
        // The item is spoiled only once the lift step runs, after the walk and turn, so it is the
        // lift step that must notice.
        runUntil([&] { return running(0) == stage::StepKind::LiftItem; }, 0.05f);
        spoil();
        runUntil([&] { return idle(0); }, 0.05f, 100);
        EXPECT_TRUE(idle(0)) << key;
        EXPECT_EQ(roster->survivor(0)->heldItem(), nullptr) << key;
        // Exactly one bubble with that case's refusal text; the next check keeps an empty text
        // from passing by matching an empty lookup.
        EXPECT_EQ(said(0), std::vector<std::string>{texts.miscText(0, key)}) << key;
        EXPECT_FALSE(texts.miscText(0, key).empty()) << key;
        EXPECT_FALSE(raised("ItemLift(12, 0)")) << key;
    }
}

// The place chosen for an item in hand may be taken by the time the survivor gets there.
TEST_F(ItemActionsTest, LayingDownTurnsToThePlaceChosenAndFindsAnotherWhenItWasTaken)
{
    spawnAll();
    PlayableCharacter& survivor = *roster->survivor(0);
    Item& bottle = *items->item("Item_020");
    Item& can = *items->item("Item_021");
    Item& lamp = *items->item("Item_022");
    struct Case
    {
        std::string name;
        std::function<void()> meanwhile;
        const char* placed;
    };
    const std::vector<Case> cases = {
        {"free", [] {}, "ItemLocation_00_03"},
        {"taken", [&] { bottle.setToLocation(&at("ItemLocation_00_03")); }, "ItemLocation_00_04"},
        {"room full",
         [&] {
             // With the plank in hand its own place 01 is free, so the lamp fills it; with the
             // wardrobe at 02, no place in room 0 is left.
             bottle.setToLocation(&at("ItemLocation_00_03"));
             can.setToLocation(&at("ItemLocation_00_04"));
             lamp.setToLocation(&at("ItemLocation_00_01"));
         },
         nullptr},
    };
    for (const Case& c : cases)
    {
        // All three items go back to room 1 before each case, so places 03 and 04 start free.
        for (Item* other : {&bottle, &can, &lamp})
            other->returnToSpawnLocation();
        plank->setToLocation(&at("ItemLocation_00_01"));
        survivor.takeItem(plank);
        messages.bubbles.clear();
        ItemLocation& chosen = at("ItemLocation_00_03");
        auto order = std::make_unique<PlayerActionLayDownItem>(scene, chosen.standPoint(0)->position(),
                                                               routeTo(0, 0), *plank, chosen, 0);
        // A lay-down order still reports the name LiftItem, though it carries its own icon.
        EXPECT_EQ(order->name(), "LiftItem");
        EXPECT_EQ(order->icon(), "action_lay_down.png");
        ASSERT_EQ(names(*order), (std::vector<std::string>{"Move", "Rotate", "LayDownItem"}));
        EXPECT_EQ(static_cast<const CharacterActionRotate&>(*order->plan()[1]).target(), chosen.position())
            << "toward the chosen place, not where the item was lifted";
        const auto& layDown = static_cast<const CharacterActionLayDownItem&>(*order->plan()[2]);
        ASSERT_TRUE(roster->giveOrder(0, std::move(order)));
        // One frame runs first so the order is already under way toward the chosen place when that
        // place gets taken.
        roster->updateAll(stage::frame(0.05f));
        c.meanwhile();
        runUntil([&] { return idle(0); }, 0.05f);

        if (c.placed != nullptr)
        {
            EXPECT_EQ(plank->location(), &at(c.placed)) << c.name;
            EXPECT_EQ(layDown.placedAt(), &at(c.placed)) << c.name;
            EXPECT_EQ(at(c.placed).item(), plank) << c.name;
            EXPECT_EQ(survivor.heldItem(), nullptr) << c.name;
            EXPECT_EQ(survivor.carriedItem(), nullptr) << c.name << ": the survivor walks on empty-handed";
            EXPECT_TRUE(said(0).empty()) << c.name;
        }
        else
        {
            EXPECT_EQ(survivor.heldItem(), plank) << c.name;
            EXPECT_EQ(layDown.placedAt(), nullptr) << c.name;
            // The bottle keeps place 03; the plank stays in hand and the survivor says the room is
            // full.
            EXPECT_EQ(at("ItemLocation_00_03").item(), &bottle) << c.name;
            EXPECT_EQ(said(0), std::vector<std::string>{texts.miscText(0, "characterRoomFull")}) << c.name;
        }
    }
}
}
