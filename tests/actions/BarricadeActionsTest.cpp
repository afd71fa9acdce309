/*
 * Checks the two barricade steps on the carrying stage's door: nailing an item the survivor has
 * with them onto one side, and taking the top item off a pile. Each test spawns every survivor
 * first, builds the step by hand and drives it with update calls instead of through an order, so
 * no walking comes before the work. Results are read from the door, the stand points and the
 * items, and from the lines the steps print, which the tests capture from standard output and
 * match with traced.
 */
#include "actions/CarryingStage.h"
#include "actions/CharacterActionBarricadeExit.h"
#include "actions/CharacterActionDemolishBarricade.h"
#include "siege/Barricade.h"

#include <gtest/gtest.h>

namespace
{
class BarricadeActionsTest : public CarryingStage
{
protected:
    // Updates the step for the survivor until it ends; the updates run.
    static int finish(CharacterAction& action, int survivor, float dt, int limit = 1000)
    {
        int updates = 0;
        // The limit keeps a step that never ends from hanging the test; a count equal to the limit
        // means the step was still running.
        for (; !action.isFinished() && updates < limit; ++updates)
            action.update(stage::frame(dt), survivor);
        return updates;
    }

    static bool traced(const std::string& output, const std::string& line)
    {
        // Appending the newline means the expected text must end a printed line, so a longer line
        // that only begins with it does not match.
        return output.find(line + "\n") != std::string::npos;
    }
};

TEST_F(BarricadeActionsTest, NailingTimeIsSharedAmongTheCarriersAndGrowsWithStress)
{
    spawnAll();
    struct Case
    {
        Item* item;
        float stress;
        float seconds;
    };
    // 2 s for the plank and one carrier; 8 s for the wardrobe and two; stress 30 is "stress",
    // 60 "panic".
    for (const Case& c : {Case{plank, 0.0f, 2.0f}, Case{wardrobe, 0.0f, 4.0f}, Case{wardrobe, 30.0f, 6.0f},
                          Case{plank, 60.0f, 4.0f}})
    {
        // Worked: the wardrobe's 8 s shared by its two stand points gives 4 s, and the stress
        // factor 1.5 at stress 30 makes that 6 s; the plank's 2 s doubles to 4 s at stress 60.
        roster->survivor(0)->setStress(c.stress);
        // The third argument picks the side of the door; the second test shows sides 0 and 1
        // printed as rooms 0 and 1.
        CharacterActionBarricadeExit nailing(*c.item, *door, 0, true);
        // A zero-length frame runs the step's set-up without advancing time, so the duration is
        // known but the step has not ended.
        nailing.update(stage::frame(0.0f), 0);
        EXPECT_FLOAT_EQ(nailing.duration(), c.seconds) << c.item->name() << " at stress " << c.stress;
        EXPECT_FALSE(nailing.isFinished());
    }
}

TEST_F(BarricadeActionsTest, TheEndOfNailingPilesTheItemAndFreesEveryStandPointOfItsPlace)
{
    spawnAll();
    // Raising the door to 4400 points gives totals that show the order of the work: plank's 1000
    // makes 5400, then the wardrobe's 3000 makes 8400.
    door->addResistance(4400.0f);
    PlayableCharacter& lead = *roster->survivor(0);
    PlayableCharacter& carpenter = *roster->survivor(2);
    // Both stand points of the wardrobe's place are marked taken by survivors 0 and 1, and the
    // plank's one reserved for survivor 2, so the test sees each kind of mark cleared.
    for (std::size_t i = 0; i < 2; ++i)
    {
        standPoint("ItemLocation_00_02", i).setState(ItemLocationCharacterNode::Taken);
        standPoint("ItemLocation_00_02", i).setOccupant(static_cast<int>(i));
    }
    standPoint("ItemLocation_00_01", 0).setState(ItemLocationCharacterNode::Reserved);
    standPoint("ItemLocation_00_01", 0).setOccupant(2);
    CharacterActionBarricadeExit heavy(*wardrobe, *door, 0, true);
    CharacterActionBarricadeExit light(*plank, *door, 1, true);
    // Survivor 0 pushes the wardrobe and survivor 2 holds the plank, matching the survivors that
    // run the two steps.
    lead.setPushedItem(wardrobe);
    carpenter.takeItem(plank);

    testing::internal::CaptureStdout();
    // The plank is nailed first; in the other order the printed totals would read 7400 and then
    // 8400.
    finish(light, 2, 0.25f);
    finish(heavy, 0, 0.25f);
    const std::string output = testing::internal::GetCapturedStdout();

    EXPECT_TRUE(traced(output, "Barricade: Item_012 added to door_00_01_00 on the side of room 1, resistance 5400"))
        << output;
    EXPECT_TRUE(traced(output, "Barricade: Item_040 added to door_00_01_00 on the side of room 0, resistance 8400"))
        << output;
    EXPECT_FLOAT_EQ(door->resistance(), 8400.0f);
    EXPECT_TRUE(door->isBarricadedOnSide(0));
    EXPECT_TRUE(door->isBarricadedOnSide(1));
    // Every stand point of both places must end free with no occupant, whether it began taken or
    // reserved.
    for (const auto& [location, count] : {std::pair{"ItemLocation_00_02", 2}, {"ItemLocation_00_01", 1}})
        for (int i = 0; i < count; ++i)
        {
            EXPECT_EQ(standPoint(location, i).state(), ItemLocationCharacterNode::Free) << location << " " << i;
            EXPECT_EQ(standPoint(location, i).occupant(), -1) << location << " " << i;
        }
    // Nailed items leave the world for the hidden location, and no survivor keeps a pushed,
    // carried or held item.
    EXPECT_EQ(wardrobe->location(), &at("Hidden_item_location"));
    EXPECT_EQ(plank->location(), &at("Hidden_item_location"));
    EXPECT_EQ(lead.pushedItem(), nullptr);
    EXPECT_EQ(lead.carriedItem(), nullptr);
    EXPECT_EQ(carpenter.heldItem(), nullptr);
    EXPECT_EQ(carpenter.carriedItem(), nullptr);
    EXPECT_TRUE(at("ItemLocation_00_02").isFree());
}

TEST_F(BarricadeActionsTest, NothingIsNailedThatTheSurvivorDoesNotCarry)
{
    spawnAll();
    CharacterActionBarricadeExit nailing(*plank, *door, 0, true);
    // Survivor 0 has nothing in hand, so the step ends without touching the door and the plank
    // stays at its place.
    finish(nailing, 0, 0.5f);
    EXPECT_TRUE(nailing.isFinished());
    EXPECT_FALSE(door->isBarricaded());
    EXPECT_EQ(plank->location(), &at("ItemLocation_00_01"));
}

TEST_F(BarricadeActionsTest, DemolishingTakesTheTopItemOffAtTheEndAndSendsItBack)
{
    spawnAll();
    // The wardrobe is added last, so it is the top item whose use time sets the demolition time.
    door->barricadeWithItem(*plank, 0);
    door->barricadeWithItem(*wardrobe, 0);
    Barricade& pile = door->barricadeByName("item_accumulation_door_00_01_00_00");
    ASSERT_EQ(pile.items().size(), 2u);
    roster->survivor(0)->setStress(30.0f);

    CharacterActionDemolishBarricade demolish(pile, true);
    EXPECT_FLOAT_EQ(demolish.duration(), 3.0f) << "half the wardrobe's 6 s";
    demolish.update(stage::frame(0.0f), 0);
    EXPECT_FLOAT_EQ(demolish.duration(), 4.5f) << "stress makes it half as long again";
    // Eight half-second frames add up to 4 s, short of the 4.5 s, so the step must still be
    // running.
    for (int i = 0; i < 8; ++i)
        demolish.update(stage::frame(0.5f), 0);
    EXPECT_FALSE(demolish.isFinished());
    EXPECT_EQ(pile.items().size(), 2u) << "nothing comes off before the end";

    testing::internal::CaptureStdout();
    // The ninth frame reaches 4.5 s; only now the wardrobe comes off, leaving the plank's 1000
    // points on the door.
    demolish.update(stage::frame(0.5f), 0);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(demolish.isFinished());
    EXPECT_TRUE(traced(output, "Barricade: Item_040 taken off door_00_01_00, resistance 1000")) << output;
    ASSERT_EQ(pile.items().size(), 1u);
    EXPECT_EQ(pile.lastItem()->id(), 12);
    // The item taken off goes back to its spawn place, not to the hidden location.
    EXPECT_EQ(wardrobe->location(), &at("ItemLocation_00_02"));
    EXPECT_FLOAT_EQ(door->resistance(), 1000.0f);
}
}
