/*
 * Checks the orders that carry items to a door and nail them there, and the order that takes a
 * barricade down again. Each test builds a PlayerActionBarricadeExit or
 * PlayerActionDemolishBarricade and compares its planned step names. It then runs frames until the
 * survivors go idle and checks the door's barricade side and resistance, where the items ended up,
 * and the stand-point states at the item's location. A stand point is reserved as soon as a carry
 * is built, before it is given. It is Taken while used, and it must be Free again after the carry
 * finishes, is cancelled or is refused. The heavy wardrobe needs a lead and a helper, and the
 * helper follows the lead until the nailing starts.
 */
#include "actions/CarryingStage.h"
#include "orders/PlayerActionBarricadeExit.h"
#include "orders/PlayerActionDemolishBarricade.h"
#include "orders/PlayerActionGoToRoom.h"
#include "siege/Barricade.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
class BarricadeOrdersTest : public CarryingStage
{
protected:
    // The route runs from the survivor's room to the room holding the item. Building the order
    // already reserves a stand point at the item's location.
    std::unique_ptr<PlayerActionBarricadeExit> carry(int survivor, Item& item)
    {
        return std::make_unique<PlayerActionBarricadeExit>(scene, survivor, item, *door,
                                                           routeTo(survivor, item.location()->room()));
    }

    // The wardrobe's carry given to survivors 0 (lead) and 1, the plank's to survivor 2.
    void giveCarries()
    {
        // A failing ASSERT here only returns from this helper, so the test that called it keeps
        // running.
        ASSERT_TRUE(roster->giveOrder(0, carry(0, *wardrobe)));
        ASSERT_TRUE(roster->giveOrder(1, carry(1, *wardrobe)));
        ASSERT_TRUE(roster->giveOrder(2, carry(2, *plank)));
    }

    // Every failure message names the location and stand-point index, so loops over several points
    // show which one failed.
    void expectStandPoint(const std::string& location, std::size_t i, std::uint16_t state, int occupant) const
    {
        EXPECT_EQ(standPoint(location, i).state(), state) << location << " " << i;
        EXPECT_EQ(standPoint(location, i).occupant(), occupant) << location << " " << i;
    }

    // True once survivor 0 has become the wardrobe's carrier and is walking by path finding, that
    // is, moving it toward the door.
    bool pushing() const { return wardrobe->carrier() == 0 && running(0) == stage::StepKind::MovePathFinding; }
};

TEST_F(BarricadeOrdersTest, ALightItemIsFetchedFromAnotherRoomLiftedAndNailed)
{
    spawnAll();
    // Survivor 0 starts in room 1, so before it can reach the plank in room 0 its plan first
    // crosses the door: Move, Rotate, OpenDoor, MoveOld, CloseDoor.
    roster->moveToRoom(0, 1);
    roster->survivor(0)->bodyNode()->setPosition(5.0f, 0.0f, 0.0f);

    // Stdout is captured because building the order prints its move planning, and one of those
    // lines must name the door's stand node.
    testing::internal::CaptureStdout();
    std::unique_ptr<PlayerActionBarricadeExit> order = carry(0, *plank);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(names(*order), (std::vector<std::string>{"Move", "Rotate", "OpenDoor", "MoveOld", "CloseDoor", "Move",
                                                       "Rotate", "LiftItem", "Move", "BarricadeExit"}));
    EXPECT_NE(output.find("PlayerActionMove Ok char_node_door_00_01_00_01\n"), std::string::npos) << output;
    EXPECT_EQ(order->icon(), "action_barricade_0.png");
    // Construction alone has reserved the plank's stand point for survivor 0.
    expectStandPoint("ItemLocation_00_01", 0, ItemLocationCharacterNode::Reserved, 0);

    ASSERT_TRUE(roster->giveOrder(0, std::move(order)));
    runUntil([&] { return idle(0); }, 0.05f);
    EXPECT_TRUE(idle(0));
    EXPECT_EQ(roster->room(0), 0);
    EXPECT_TRUE(door->isBarricadedOnSide(0));
    // A plank alone gives the door a resistance of 1000.
    EXPECT_FLOAT_EQ(door->resistance(), 1000.0f);
    // A nailed item leaves the level for the hidden location, and the survivor's hands are empty
    // again.
    EXPECT_EQ(plank->location(), &at("Hidden_item_location"));
    EXPECT_EQ(roster->survivor(0)->heldItem(), nullptr);
    expectStandPoint("ItemLocation_00_01", 0, ItemLocationCharacterNode::Free, -1);
}

// The second carrier keeps its place at the wardrobe while the lead pushes it, though the
// lead's order is a barricade order from the start; it lets go when the lead starts nailing.
TEST_F(BarricadeOrdersTest, AHeavyItemIsCarriedByTwoUntilTheLeadNailsIt)
{
    spawnAll();
    PlayableCharacter& lead = *roster->survivor(0);
    PlayableCharacter& helper = *roster->survivor(1);
    std::unique_ptr<PlayerActionBarricadeExit> leading = carry(0, *wardrobe);
    std::unique_ptr<PlayerActionBarricadeExit> helping = carry(1, *wardrobe);
    // Only the lead's plan goes on to the door and nails. The helper's plan ends in its attach
    // step.
    EXPECT_EQ(names(*leading),
              (std::vector<std::string>{"Move", "Rotate", "AttachBarricadeItem", "Move", "BarricadeExit"}));
    EXPECT_EQ(names(*helping), (std::vector<std::string>{"Move", "Rotate", "AttachBarricadeItem"}));
    expectStandPoint("ItemLocation_00_02", 0, ItemLocationCharacterNode::Reserved, 0);
    expectStandPoint("ItemLocation_00_02", 1, ItemLocationCharacterNode::Reserved, 1);
    ASSERT_TRUE(roster->giveOrder(0, std::move(leading)));
    ASSERT_TRUE(roster->giveOrder(1, std::move(helping)));

    // The helper's position is recorded at the moment the lead starts pushing, to prove later that
    // it moved along.
    runUntil([&] { return pushing(); }, 0.05f);
    ASSERT_TRUE(pushing());
    const Ogre::Vector3 helperAtTheWardrobe = helper.position();
    bool heldOn = true;
    // heldOn turns false for good if, on any frame before the nailing, the helper stops following
    // the lead or leaves its attach step. The loop stops on the first frame the lead runs
    // BarricadeExit.
    runUntil(
        [&] {
            const bool nailing = running(0) == stage::StepKind::BarricadeExit;
            heldOn =
                heldOn && (nailing || (helper.leader() == &lead && running(1) == stage::StepKind::AttachBarricadeItem));
            return nailing;
        },
        0.05f);
    EXPECT_TRUE(heldOn) << "the helper carries until the lead nails";
    EXPECT_GT(helper.position().distance(helperAtTheWardrobe), 1.0f) << "the helper moved with the lead";
    EXPECT_EQ(helper.leader(), nullptr) << "it let go in the frame the lead started nailing";
    EXPECT_TRUE(idle(1));
    // After letting go, the helper's body hangs from the scene root again rather than from the
    // lead.
    EXPECT_EQ(helper.bodyNode()->getParentSceneNode(), scene->getRootSceneNode());

    runUntil([&] { return idle(0); }, 0.05f);
    EXPECT_TRUE(door->isBarricadedOnSide(0));
    EXPECT_FLOAT_EQ(door->resistance(), 3000.0f);
    EXPECT_EQ(wardrobe->location(), &at("Hidden_item_location"));
    EXPECT_EQ(lead.pushedItem(), nullptr);
    EXPECT_EQ(lead.follower(), nullptr);
    for (std::size_t i = 0; i < 2; ++i)
        expectStandPoint("ItemLocation_00_02", i, ItemLocationCharacterNode::Free, -1);
    // Both stand points are Free and the location as a whole reports free once the wardrobe is
    // hidden.
    EXPECT_TRUE(at("ItemLocation_00_02").isFree());
}

TEST_F(BarricadeOrdersTest, ALeadWithoutHelpWaitsAtTheItemAndCallsEveryHalfMinute)
{
    spawnAll();
    ASSERT_TRUE(roster->giveOrder(0, carry(0, *wardrobe)));
    // The lead reaches its attach step with no helper coming.
    runUntil([&] { return running(0) == stage::StepKind::AttachBarricadeItem; }, 0.05f);
    // 125 frames of 0.5 s make 62.5 s of waiting. Calls at roughly every half minute give three
    // wait bubbles: the first a thinking bubble, the other two plain.
    runUntil([] { return false; }, 0.5f, 125);

    const std::string wait = texts.miscText(0, "characterWait");
    std::vector<std::string> calls;
    for (const auto& bubble : messages.bubbles)
        if (bubble.survivor == 0 && bubble.text == wait)
            calls.push_back(bubble.bubble);
    EXPECT_EQ(calls, (std::vector<std::string>{"phylectary_think_bl.png", "phylectary_bl.png", "phylectary_bl.png"}));
    EXPECT_EQ(running(0), stage::StepKind::AttachBarricadeItem);
    // The lead still holds its stand point as Taken, and the wardrobe has not moved.
    expectStandPoint("ItemLocation_00_02", 0, ItemLocationCharacterNode::Taken, 0);
    EXPECT_EQ(wardrobe->location(), &at("ItemLocation_00_02"));
}

TEST_F(BarricadeOrdersTest, WithNoFreeStandPointThePlanIsEmptyAndNothingIsReserved)
{
    spawnAll();
    giveCarries();
    // Both wardrobe stand points are already reserved for survivors 0 and 1, so a third carrier
    // gets none.
    std::unique_ptr<PlayerActionBarricadeExit> third = carry(3, *wardrobe);
    EXPECT_TRUE(third->plan().empty());
    EXPECT_TRUE(third->isFinished());
    EXPECT_EQ(third->standPoint(), nullptr);
    // Cancelling and releasing an order that holds no stand point must leave the other two
    // reservations untouched.
    third->cancel();
    third->release();
    expectStandPoint("ItemLocation_00_02", 0, ItemLocationCharacterNode::Reserved, 0);
    expectStandPoint("ItemLocation_00_02", 1, ItemLocationCharacterNode::Reserved, 1);
}

TEST_F(BarricadeOrdersTest, CarriersWhoBelieveOtherwiseCallTheCarryOffForBoth)
{
    spawnAll();
    // Survivor 1 believes differently from survivor 0, so the shared carry cannot go ahead.
    roster->survivor(1)->setBelief(1);
    ASSERT_TRUE(roster->giveOrder(0, carry(0, *wardrobe)));
    ASSERT_TRUE(roster->giveOrder(1, carry(1, *wardrobe)));
    runUntil([&] { return idle(0) && idle(1); }, 0.05f);

    EXPECT_TRUE(idle(0));
    EXPECT_TRUE(idle(1));
    std::vector<int> refusers;
    for (const int i : {0, 1})
        for (const std::string& text : said(i))
            if (text == texts.miscText(i, "refusalCarryBelief"))
                refusers.push_back(i);
    // Exactly one of the two says the belief refusal, and both end idle with the wardrobe left in
    // place.
    EXPECT_EQ(refusers.size(), 1u) << "whoever takes its place last refuses";
    for (std::size_t i = 0; i < 2; ++i)
        expectStandPoint("ItemLocation_00_02", i, ItemLocationCharacterNode::Free, -1);
    EXPECT_EQ(wardrobe->location(), &at("ItemLocation_00_02"));
    EXPECT_EQ(roster->survivor(0)->follower(), nullptr);
    EXPECT_EQ(roster->survivor(1)->leader(), nullptr);
    EXPECT_FALSE(door->isBarricaded());
}

// Cancelling one carry gives back its stand points and stops its carriers, and leaves the
// other carry (the plank's, for survivor 2) as it was.
class CancelledCarryTest : public BarricadeOrdersTest, public testing::WithParamInterface<const char*>
{
protected:
    // Maps each test parameter to a condition checked each frame. Any other string falls back to
    // the lead pushing.
    bool reached(const std::string& moment) const
    {
        if (moment == "lead on its way")
            return running(0) == stage::StepKind::MovePathFinding;
        if (moment == "helper in place")
            return running(1) == stage::StepKind::AttachBarricadeItem;
        return pushing();
    }
};

TEST_P(CancelledCarryTest, GivesBackExactlyWhatTheCarryHeld)
{
    const std::string moment = GetParam();
    spawnAll();
    giveCarries();
    runUntil([&] { return reached(moment); }, 0.05f);
    ASSERT_TRUE(reached(moment));
    // The helper is cancelled at "helper in place"; at the other moments the lead is cancelled. In
    // every case the partner must stop too.
    roster->cancelAllOrders(moment == "helper in place" ? 1 : 0);
    // At most 50 frames to let both carriers settle.
    runUntil([&] { return idle(0) && idle(1); }, 0.05f, 50);

    EXPECT_TRUE(idle(0) && idle(1)) << "the partner stops too";
    for (std::size_t i = 0; i < 2; ++i)
        expectStandPoint("ItemLocation_00_02", i, ItemLocationCharacterNode::Free, -1);
    EXPECT_EQ(wardrobe->location(), &at("ItemLocation_00_02"));
    EXPECT_EQ(wardrobe->carrier(), Item::nobody);
    EXPECT_EQ(roster->survivor(0)->pushedItem(), nullptr);
    EXPECT_EQ(roster->survivor(0)->carriedItem(), nullptr);
    EXPECT_EQ(roster->survivor(1)->leader(), nullptr);
    // Survivor 2's plank carry keeps running and keeps its reservation, whichever wardrobe carrier
    // was cancelled.
    EXPECT_FALSE(idle(2));
    EXPECT_EQ(standPoint("ItemLocation_00_01", 0).occupant(), 2);
    EXPECT_NE(standPoint("ItemLocation_00_01", 0).state(), ItemLocationCharacterNode::Free);
}

// The name generator removes spaces because gtest parameter names may only hold letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Moments, CancelledCarryTest,
                         testing::Values("lead on its way", "helper in place", "lead pushing"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(BarricadeOrdersTest, CancellingAfterTheLiftKeepsTheItemInHandAndFreesTheStandPoint)
{
    spawnAll();
    ASSERT_TRUE(roster->giveOrder(2, carry(2, *plank)));
    // Cancels on the first frame the plank is in survivor 2's hand.
    runUntil([&] { return roster->survivor(2)->heldItem() == plank; }, 0.05f);
    roster->cancelAllOrders(2);
    EXPECT_TRUE(idle(2));
    // A lifted item stays in hand after cancelling, but the stand point is freed and nothing is
    // nailed.
    EXPECT_EQ(roster->survivor(2)->heldItem(), plank);
    expectStandPoint("ItemLocation_00_01", 0, ItemLocationCharacterNode::Free, -1);
    EXPECT_FALSE(door->isBarricaded());
}

TEST_F(BarricadeOrdersTest, ARefusedCarryGivesItsStandPointBack)
{
    spawnAll();
    // Stress 100 puts survivor 0 in panic, so its orders are refused.
    roster->addStress(0, 100.0f, false);
    // Survivor 1 now has an unfinished order, so a second order for it is refused as well.
    ASSERT_TRUE(roster->giveOrder(1, carry(1, *plank)));
    for (const int refused : {0, 1})
    {
        EXPECT_FALSE(roster->giveOrder(refused, carry(refused, *wardrobe))) << "survivor " << refused;
        // Each refused carry must free the wardrobe stand point that its construction reserved.
        expectStandPoint("ItemLocation_00_02", 0, ItemLocationCharacterNode::Free, -1);
    }
    // The refusals leave survivor 1's plank reservation alone.
    expectStandPoint("ItemLocation_00_01", 0, ItemLocationCharacterNode::Reserved, 1);
}

TEST_F(BarricadeOrdersTest, DemolishingPutsWhatIsInHandDownTakesTheTopItemOffAndLiftsItAgain)
{
    spawnAll();
    // The plank goes on first and the wardrobe on top of it, both on side 0.
    door->barricadeWithItem(*plank, 0);
    door->barricadeWithItem(*wardrobe, 0);
    Barricade& pile = door->barricadeByName("item_accumulation_door_00_01_00_00");
    Item& bottle = *items->item("Item_020");
    PlayableCharacter& survivor = *roster->survivor(0);
    survivor.takeItem(&bottle);

    // The survivor holds a bottle, so the plan first lays it down, then demolishes, then walks
    // back and lifts it again.
    auto order = std::make_unique<PlayerActionDemolishBarricade>(scene, door->standNode(0)->_getDerivedPosition(), 0,
                                                                 routeTo(0, 0), pile);
    EXPECT_EQ(names(*order), (std::vector<std::string>{"Move", "Rotate", "LayDownItem", "Move", "DemolishBarricade",
                                                       "Move", "Rotate", "LiftItem"}));
    EXPECT_EQ(order->laidDownItem(), &bottle);
    EXPECT_EQ(order->icon(), "action_demolish.png");
    ASSERT_TRUE(roster->giveOrder(0, std::move(order)));
    runUntil([&] { return idle(0); }, 0.05f);

    EXPECT_EQ(survivor.heldItem(), &bottle);
    ASSERT_EQ(pile.items().size(), 1u);
    // Only the top item, the wardrobe, comes off. It returns to its own location, and the
    // resistance drops to the plank-only value of 1000 seen in the first test.
    EXPECT_EQ(pile.lastItem()->id(), 12);
    EXPECT_EQ(wardrobe->location(), &at("ItemLocation_00_02"));
    EXPECT_FLOAT_EQ(door->resistance(), 1000.0f);
}
}
