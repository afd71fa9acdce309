/*
 * Checks PlayerActionLiftAndGiveItem. Survivor 0 fetches the plank from room 0 and walks it to
 * survivor 1 in room 1. Building the order already gives the receiver a ReceiveItem order through
 * the roster. At the hand-over the items are swapped, so the giver ends with whatever the receiver
 * held. Other tests check that the receiver stops waiting once no give toward it runs, that
 * cancelling either side calls off both, and that a panicking receiver empties the giver's plan at
 * construction.
 */
#include "actions/CarryingStage.h"
#include "orders/PlayerActionGoToRoom.h"
#include "orders/PlayerActionLiftAndGiveItem.h"
#include "orders/PlayerActionReceiveItem.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Survivor 0 fetches the plank in room 0 and gives it to survivor 1 in room 1.
class GiveOrdersTest : public CarryingStage
{
protected:
    // The receiver waits in room 1 at (5, 0, 0.5) for every test.
    GiveOrdersTest()
    {
        spawnAll();
        roster->moveToRoom(1, 1);
        roster->survivor(1)->bodyNode()->setPosition(5.0f, 0.0f, 0.5f);
    }

    std::unique_ptr<PlayerActionLiftAndGiveItem> liftAndGive(int giver, Item& item, int receiver)
    {
        // The giver walks to stand point 0 of the item's current location. Both the giver's and
        // the receiver's rooms are passed in, so the plan can reach the item first and then cross
        // to the receiver.
        return std::make_unique<PlayerActionLiftAndGiveItem>(scene, standPoint(item.location()->name(), 0).position(),
                                                             *routes, roster->room(giver), item, giver, receiver,
                                                             roster->room(receiver));
    }

    PlayableCharacter& giver() const { return *roster->survivor(0); }
    PlayableCharacter& receiver() const { return *roster->survivor(1); }
};

TEST_F(GiveOrdersTest, TheGiverFetchesTheItemAndHandsItOverSwappingWithWhatTheReceiverHolds)
{
    Item& bottle = *items->item("Item_020");
    for (const bool receiverHolds : {false, true})
    {
        SCOPED_TRACE(receiverHolds ? "receiver holds the bottle" : "receiver's hands empty");
        // Each pass resets the plank, the giver's place and room, and both survivors' hands, so
        // the second pass does not inherit the first.
        plank->setToLocation(&at("ItemLocation_00_01"));
        giver().bodyNode()->setPosition(0.0f, 0.0f, 0.0f);
        roster->moveToRoom(0, 0);
        giver().releaseItem();
        receiver().releaseItem();
        if (receiverHolds)
            receiver().takeItem(&bottle);
        else
            bottle.setToLocation(&at("ItemLocation_01_01"));

        auto order = liftAndGive(0, *plank, 1);
        // The giver is already in the plank's room, so the plan opens with Rotate and MoveOld
        // straight to the item instead of a routed Move.
        EXPECT_EQ(names(*order), (std::vector<std::string>{"Rotate", "MoveOld", "Rotate", "LiftItem", "Move", "Rotate",
                                                           "OpenDoor", "MoveOld", "CloseDoor", "Move", "Rotate",
                                                           "GiveItem"}))
            << "straight to the item, along the walk map to the receiver";
        EXPECT_EQ(order->icon(), "action_lift_and_give_item.png");
        // Checked before giveOrder: building the give is what handed the receiver its order.
        EXPECT_EQ(stage::orderKind(receiver()), stage::OrderKind::ReceiveItem) << "given through the roster";
        EXPECT_EQ(receiver().currentOrderIcon(), "action_receive_item.png");
        ASSERT_TRUE(roster->giveOrder(0, std::move(order)));
        runUntil([&] { return idle(0) && idle(1); }, 0.05f);

        EXPECT_TRUE(idle(0) && idle(1));
        EXPECT_EQ(receiver().heldItem(), plank);
        EXPECT_EQ(plank->carrier(), 1);
        // With the bottle in the receiver's hands, the swap leaves the bottle with the giver,
        // carried by survivor 0.
        EXPECT_EQ(giver().heldItem(), receiverHolds ? &bottle : nullptr);
        if (receiverHolds)
            EXPECT_EQ(bottle.carrier(), 0);
        EXPECT_TRUE(at("ItemLocation_00_01").isFree());
    }
}

// The receive step waits only while a give toward its survivor runs; whatever ended it, the
// item stays with whoever holds it.
TEST_F(GiveOrdersTest, AReceiverStopsWaitingOnceNoGiveTowardItRuns)
{
    // endTheGive sets up one way the give never arrives. giverHolds is what the giver should hold
    // afterwards.
    struct Case
    {
        const char* name;
        std::function<void()> endTheGive;
        Item* giverHolds;
    };
    const std::vector<Case> cases = {
        {"no give was ever ordered",
         [&] { ASSERT_TRUE(roster->giveOrder(1, std::make_unique<PlayerActionReceiveItem>(0, 1, *plank))); }, nullptr},
        {"the giver walks elsewhere",
         [&] {
             ASSERT_TRUE(roster->giveOrder(1, std::make_unique<PlayerActionReceiveItem>(0, 1, *plank)));
             ASSERT_TRUE(roster->giveOrder(0, std::make_unique<PlayerActionGoToRoom>(scene, routeTo(0, 1), 0)));
         },
         nullptr},
        {"the giver's order is refused",
         [&] {
             ASSERT_TRUE(roster->giveOrder(0, std::make_unique<PlayerActionGoToRoom>(scene, routeTo(0, 1), 0)));
             EXPECT_FALSE(roster->giveOrder(0, liftAndGive(0, *plank, 1)));
         },
         nullptr},
        {"the giver's order is cancelled after the lift",
         [&] {
             ASSERT_TRUE(roster->giveOrder(0, liftAndGive(0, *plank, 1)));
             runUntil([&] { return giver().heldItem() == plank; }, 0.05f);
             roster->cancelAllOrders(0);
         },
         plank},
    };
    for (const Case& c : cases)
    {
        // The giver is stopped, emptied, moved back to room 0, and the plank is put back before
        // each case.
        roster->cancelAllOrders(0);
        runUntil([&] { return idle(0); }, 0.05f);
        giver().releaseItem();
        giver().bodyNode()->setPosition(0.0f, 0.0f, 0.0f);
        roster->moveToRoom(0, 0);
        plank->setToLocation(&at("ItemLocation_00_01"));

        c.endTheGive();
        // At most 3 frames: the receiver must notice almost at once that nothing is coming.
        runUntil([&] { return idle(1); }, 0.05f, 3);
        EXPECT_TRUE(idle(1)) << c.name;
        EXPECT_EQ(receiver().heldItem(), nullptr) << c.name;
        EXPECT_EQ(giver().heldItem(), c.giverHolds) << c.name;
        // When the plank was never lifted, it must still be at its own location.
        if (c.giverHolds == nullptr)
            EXPECT_EQ(plank->location(), &at("ItemLocation_00_01")) << c.name;
    }
}

TEST_F(GiveOrdersTest, CancellingEitherSideCallsTheOtherOff)
{
    for (const int cancelled : {0, 1})
    {
        plank->setToLocation(&at("ItemLocation_00_01"));
        ASSERT_TRUE(roster->giveOrder(0, liftAndGive(0, *plank, 1)));
        // One frame lets the give start before one side is cancelled.
        roster->updateAll(stage::frame(0.05f));
        roster->cancelAllOrders(cancelled);
        // Whichever side is cancelled, the receiver's order is gone at once, and the giver stops
        // within 5 frames without having lifted the plank.
        EXPECT_EQ(stage::orderKind(receiver()), std::nullopt) << "cancelled " << cancelled;
        runUntil([&] { return idle(0); }, 0.05f, 5);
        EXPECT_TRUE(idle(0)) << "cancelled " << cancelled;
        EXPECT_EQ(plank->location(), &at("ItemLocation_00_01"));
        giver().bodyNode()->setPosition(0.0f, 0.0f, 0.0f);
    }
}

TEST_F(GiveOrdersTest, APanickingReceiverRefusesAndTheGiverDoesNotSetOff)
{
    // Panic makes the receiver refuse while the give is being built, so it says the panic refusal
    // and stays idle.
    roster->addStress(1, 100.0f, false);
    messages.bubbles.clear();
    auto order = liftAndGive(0, *plank, 1);
    EXPECT_TRUE(order->plan().empty());
    EXPECT_TRUE(order->isFinished());
    EXPECT_TRUE(idle(1));
    EXPECT_EQ(said(1), std::vector<std::string>{texts.miscText(1, "refusalPanic")});

    ASSERT_TRUE(roster->giveOrder(0, std::move(order)));
    // Giving the empty order finishes in one frame, and the plank stays where it was.
    roster->updateAll(stage::frame(0.05f));
    EXPECT_TRUE(idle(0));
    EXPECT_EQ(plank->location(), &at("ItemLocation_00_01"));
    EXPECT_EQ(giver().heldItem(), nullptr);
}
}
