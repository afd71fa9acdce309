#include "siege/Exit.h"

#include "siege/ExitDoor.h"
#include "siege/ExitWindowOneSide.h"
#include "siege/SiegeTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace siegetest;

namespace
{
// Adds a hand-placed survivor roster to SiegeStage, so the warning and kill paths of the exits
// read and write survivors the tests control.
class ExitTest : public SiegeStage
{
protected:
    ExitTest()
    {
        // Points the environment at the fixture's roster; its killedRooms list and survivors'
        // alive flags are what the kill checks read.
        environment.setRoster(&roster);
        // Room ids 0 to 5 sit at x = 0, 10, ..., 50 and are named "Room <id>"; the warning text
        // expected below quotes that name.
        for (int id = 0; id < 6; ++id)
            rooms.createRoom(id, "floor.mesh", "Room " + std::to_string(id), Ogre::Vector3(10.0f * id, 0.0f, 0.0f),
                             Ogre::Quaternion::IDENTITY);
    }

    // z is twice the registry size before adding, so the first exit lands at z 0 and the third at
    // z 4. Doors spread along +z and windows along -z.
    ExitDoor& door(int first, int second, const std::string& material = "wood", int number = 0)
    {
        const float z = 2.0f * static_cast<float>(exits.all().size());
        return addDoor(doorRecord(first, second, number, Ogre::Vector3(0.0f, 0.0f, z), 0.0f, material));
    }

    // Windows sit one unit up, turned 90 degrees; attacked becomes the record's initialAttack, so
    // true makes the window start UnderAttack.
    ExitWindowOneSide& window(int room, int number, bool attacked)
    {
        const float z = -2.0f * static_cast<float>(exits.all().size());
        return addWindow(windowRecord(room, number, Ogre::Vector3(0.0f, 1.0f, z), 90.0f, attacked));
    }

    // Only timeSinceLastFrame is set; value-initialisation leaves the other fields at zero.
    static Ogre::FrameEvent frame(float seconds)
    {
        Ogre::FrameEvent evt{};
        evt.timeSinceLastFrame = seconds;
        return evt;
    }

    std::int16_t roomState(int id) const { return rooms.findRoom(id)->state(); }

    RosterStandIn roster;
};
}

TEST_F(ExitTest, DamageGrowsWithTimeAndBothSpeedsAndBreaksOnlyPastTheResistance)
{
    // One window per case, with the case index as its number so names stay unique. The global
    // speed set by a case stays in force until the next case sets it, and until the reset at the
    // end.
    struct Case
    {
        float resistance;
        float exitSpeed;
        float globalSpeed;
        bool attacked;
        int frames;
        float expectedDamage;
        // With the window created attacked, the state is UnderAttack unless the damage has gone
        // past the resistance.
        ExitState expectedState;
    };
    // Frames of 0.1 s: each adds 100 x exit speed x global speed while attacked.
    const std::vector<Case> cases = {
        {300.0f, 1.0f, 1.0f, true, 3, 300.0f, ExitState::UnderAttack},  // equal: holds
        {300.0f, 1.0f, 1.0f, true, 4, 400.0f, ExitState::Broken},
        {299.0f, 1.0f, 1.0f, true, 3, 300.0f, ExitState::Broken},
        {1000.0f, 2.5f, 1.0f, true, 2, 500.0f, ExitState::UnderAttack},
        {1000.0f, 1.0f, 3.0f, true, 2, 600.0f, ExitState::UnderAttack},
        {1000.0f, 1.0f, 0.0f, true, 50, 0.0f, ExitState::UnderAttack},
        {1000.0f, -1.0f, 1.0f, true, 2, -200.0f, ExitState::UnderAttack},
        {1000.0f, 1.0f, -0.5f, true, 2, -100.0f, ExitState::UnderAttack},
        {10.0f, 1.0f, 1.0f, false, 20, 0.0f, ExitState::UnderAttack},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        // A window starts with no resistance, so addResistance here gives it exactly c.resistance.
        ExitWindowOneSide& exit = window(5, static_cast<int>(i), true);
        exit.addResistance(c.resistance);
        exit.setAttackSpeed(c.exitSpeed);
        // In the last case the window keeps its UnderAttack state but gains nothing over 20
        // frames.
        exit.setAttacked(c.attacked);
        // The global speed is held by the registry and multiplies every exit's damage.
        exits.setGlobalAttackSpeed(c.globalSpeed);
        for (int f = 0; f < c.frames; ++f)
            exit.updateAttack(frame(0.1f));
        // Tracing the fourth case: 2 frames x 0.1 s x 1000 points a second x 2.5 = 500. The first
        // and third cases show that breaking needs damage strictly above the resistance: 300 holds
        // against 300 and breaks against 299.
        EXPECT_NEAR(exit.damage(), c.expectedDamage, 1e-3f) << "case " << i;
        EXPECT_EQ(exit.state(), c.expectedState) << "case " << i;
        // Negative damage gives a negative ratio, for example -200 / 1000 = -0.2.
        EXPECT_NEAR(exit.damageToResistanceRatio(), c.expectedDamage / c.resistance, 1e-5f) << "case " << i;
    }
    // The reset sets the speed to 1, and adding is on top of the current value: 1 + 0.5 = 1.5.
    exits.resetGlobalAttackSpeed();
    EXPECT_EQ(exits.globalAttackSpeed(), 1.0f);
    exits.addGlobalAttackSpeed(0.5f);
    EXPECT_EQ(exits.globalAttackSpeed(), 1.5f);
}

// At 1000 points a second, an exit with 70000 left warns after ten seconds, once, and only while
// someone living is in the room it would lose.
TEST_F(ExitTest, AnExitAboutToGiveWayWarnsTheRoomItWouldLoseOnce)
{
    // A local journal, detached at the end before it goes out of scope.
    CartoucheJournal cartouches;
    environment.setMessages(&cartouches);
    struct Case
    {
        const char* name;
        int room;
        bool alive;
        std::vector<std::string> told;
    };
    // "empty" puts the living survivor in room 3 while the window is on room 2. "only the dead
    // there" keeps them in room 2 but dead.
    const std::vector<Case> cases = {
        {"occupied", 2, true, {"Room 2: the window won't hold a minute! / red"}},
        {"empty", 3, true, {}},
        {"only the dead there", 2, false, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        cartouches.cartouches.clear();
        // Only survivor 1 is placed; the other three keep room -1, so they are in no room.
        roster.survivors[1] = {c.room, c.alive};
        ExitWindowOneSide& exit = window(2, static_cast<int>(i), true);
        // 95 frames make 9500 damage, leaving 60500, which is more than 60 s at 1000 a second. The
        // next 100 frames take it to 19500, leaving 50500.
        exit.addResistance(70000.0f);
        for (int f = 0; f < 95; ++f)
            exit.updateAttack(frame(0.1f));
        EXPECT_TRUE(cartouches.cartouches.empty()) << "over a minute left";
        for (int f = 0; f < 100; ++f)
            exit.updateAttack(frame(0.1f));
        // Comparing whole vectors checks the text, the colour and that the warning came only once,
        // although many frames fall under the minute.
        EXPECT_EQ(cartouches.cartouches, c.told);
    }
    environment.setMessages(nullptr);
}

TEST_F(ExitTest, AnIdleOrBrokenExitTakesNoDamage)
{
    // A door starts Idle, so this one-second frame adds nothing.
    ExitDoor& idle = door(0, 1);
    idle.updateAttack(frame(1.0f));
    EXPECT_EQ(idle.damage(), 0.0f);
    EXPECT_TRUE(std::isnan(idle.resistanceToDamageRatio())) << "no attack update has run";

    // Created attacked with zero resistance, so any positive damage breaks it on the first frame.
    ExitWindowOneSide& broken = window(2, 0, true);
    broken.updateAttack(frame(0.1f));
    ASSERT_EQ(broken.state(), ExitState::Broken) << "no resistance at all";
    const float damage = broken.damage();
    broken.updateAttack(frame(0.1f));
    // Once broken, later frames leave the damage where it was.
    EXPECT_EQ(broken.damage(), damage);
}

TEST_F(ExitTest, ABrokenDoorLosesItsFirstRoomUnlessThatIsLostAlready)
{
    // Survivor 0 stands on the lost side and survivor 1 in room 5. Only room 5 is expected among
    // the killed rooms, so survivor 0 is never touched.
    roster.survivors[0].room = 3;
    roster.survivors[1].room = 5;
    ExitDoor& intoFive = door(3, 5);
    rooms.findRoom(3)->setState(Room::Lost);
    // Unsuspending starts the attack; with no resistance the 0.1 s frame breaks the door at once.
    intoFive.suspendAttack(false);
    intoFive.updateAttack(frame(0.1f));
    EXPECT_EQ(intoFive.state(), ExitState::Broken);
    EXPECT_EQ(roomState(5), Room::Lost);
    EXPECT_EQ(roster.killedRooms, std::vector<int>{5});
    EXPECT_FALSE(roster.survivors[1].alive);

    // Room 1 is the first side here and still Safe, so breaking loses room 1.
    ExitDoor& betweenSafeRooms = door(1, 2);
    betweenSafeRooms.suspendAttack(false);
    betweenSafeRooms.updateAttack(frame(0.1f));
    EXPECT_EQ(roomState(1), Room::Lost);
    EXPECT_EQ(roomState(2), Room::Safe) << "a broken door is not raised again";
}

TEST_F(ExitTest, RaisingTheExitsOfALostRoom)
{
    ExitDoor& toOne = door(0, 1);
    ExitDoor& toTwo = door(2, 0);
    ExitDoor& toThree = door(0, 3);
    ExitDoor& broken = door(0, 4);
    ExitDoor& elsewhere = door(4, 5);
    ExitWindowOneSide& pane = window(0, 0, false);
    // These states are set before room 0 falls, so the registry's room listener sees them when it
    // raises room 0's exits.
    rooms.findRoom(2)->setState(Room::Attacked);
    rooms.findRoom(3)->setState(Room::Lost);
    toTwo.setState(ExitState::UnderAttack);
    toTwo.addResistance(1000.0f);
    // 1000 a second x 0.1 s = 100 damage, well under its 1000 resistance; the raise must leave
    // that damage untouched.
    toTwo.updateAttack(frame(0.1f));
    broken.setState(ExitState::Broken);

    rooms.findRoom(0)->setState(Room::Lost);
    EXPECT_EQ(toOne.state(), ExitState::UnderAttack);
    EXPECT_EQ(toTwo.state(), ExitState::UnderAttack);
    EXPECT_FLOAT_EQ(toTwo.damage(), 100.0f) << "an exit already attacked is left as it is";
    EXPECT_EQ(toThree.state(), ExitState::UnderAttack);
    EXPECT_EQ(broken.state(), ExitState::Broken);
    EXPECT_EQ(elsewhere.state(), ExitState::Idle);
    EXPECT_EQ(pane.state(), ExitState::UnderAttack);
    // Room 1 is the room beyond a raised door and becomes Attacked. Room 3 was already Lost and is
    // not demoted to Attacked.
    EXPECT_EQ(roomState(1), Room::Attacked);
    EXPECT_EQ(roomState(2), Room::Attacked);
    EXPECT_EQ(roomState(3), Room::Lost);
    EXPECT_EQ(roomState(0), Room::Lost) << "its own window does not make it attacked again";
    EXPECT_EQ(roomState(4), Room::Safe) << "behind a broken door nothing more happens";
}

TEST_F(ExitTest, OnomatopoeiaLevelImageAndTiming)
{
    // Thresholds 0, 100, 50, 1000: the last one passed wins, in index order.
    const std::vector<std::tuple<float, int, std::string>> cases = {
        {0.0f, 0, "onomatopeia_00_1.png"},   {0.5f, 0, "onomatopeia_00_1.png"},
        {1.0f, 0, "onomatopeia_00_1.png"},   {60.0f, 2, "onomatopeia_02_1.png"},
        {120.0f, 2, "onomatopeia_02_1.png"}, {1500.0f, 3, "onomatopeia_03_1.png"},
    };
    // A single frame of damage / 1000 s, at attack speed 1, deals exactly that damage. For
    // example, 60 passes thresholds 0 and 50 but not 100, so level 2. 120 passes 0, 100 and 50,
    // and the last in index order is again 2.
    for (const auto& [damage, level, image] : cases)
    {
        // Numbered by registry size so each window gets its own name.
        ExitWindowOneSide& exit = window(4, static_cast<int>(exits.all().size()), true);
        // Leaves exactly 20000 after the hit, which picks the image ending in _1.
        exit.addResistance(damage + 20000.0f);
        exit.updateAttack(frame(damage / 1000.0f));
        EXPECT_EQ(exit.onomatopoeiaLevel(), level) << damage;
        EXPECT_EQ(exit.onomatopoeiaImage(), image) << damage << ": exactly 20000 left is not plenty";
    }
    ExitWindowOneSide& sturdy = window(4, 50, true);
    sturdy.addResistance(30000.0f);
    // 0.12 s deals 120 damage, so level 2 with 29880 left, above 20000, hence _0. The expected
    // scale works out to 0.0004 + 0.05 = 0.0504.
    sturdy.updateAttack(frame(0.12f));
    EXPECT_EQ(sturdy.onomatopoeiaImage(), "onomatopeia_02_0.png");
    EXPECT_NEAR(sturdy.onomatopoeiaScale(), 120.0f / 300000.0f + 0.05f, 1e-6f);
    EXPECT_EQ(sturdy.onomatopoeiaFactor(), 1.0f);

    sturdy.setAttackSpeed(2.0f);
    sturdy.setAttacked(false);
    // The clock passed in is in seconds. After the one shown at 3.01 s, the next falls 0.6 / 2 =
    // 0.3 s later, so 3.3 is too early and 3.32 is due.
    EXPECT_FALSE(sturdy.onomatopoeiaDue(3.0f)) << "the first comes after 3 s";
    EXPECT_TRUE(sturdy.onomatopoeiaDue(3.01f)) << "an attack that adds no damage still shows";
    EXPECT_FALSE(sturdy.onomatopoeiaDue(3.3f));
    EXPECT_TRUE(sturdy.onomatopoeiaDue(3.32f)) << "then every 0.6 s divided by the attack speed";
    sturdy.suspendAttack(true);
    // A suspended exit is never due, whatever the clock.
    EXPECT_FALSE(sturdy.onomatopoeiaDue(100.0f));

    // Both doors get 100 resistance and are unsuspended; only the reinforced material stays
    // silent.
    ExitDoor& reinforced = door(0, 1, "reinforced");
    ExitDoor& wooden = door(0, 2, "wood");
    for (ExitDoor* exit : {&reinforced, &wooden})
    {
        exit->suspendAttack(false);
        exit->addResistance(100.0f);
    }
    EXPECT_FALSE(reinforced.onomatopoeiaDue(10.0f));
    EXPECT_TRUE(wooden.onomatopoeiaDue(10.0f));
    reinforced.updateAttack(frame(0.2f));
    // 0.2 s at speed 1 deals 200, past the 100 resistance.
    EXPECT_EQ(reinforced.state(), ExitState::Broken) << "silent, but it breaks all the same";
}

// A script may stop an exit's attackers (speed 0) or turn them back (a negative speed): the
// exit shows no onomatopoeia then, and takes up its rhythm again once its speed is positive.
TEST_F(ExitTest, AnExitWithoutAPositiveSpeedShowsNoOnomatopoeiaUntilItHasOneAgain)
{
    // None of these values is positive: zero, negative zero, two negatives and NaN.
    for (const float stopped : {0.0f, -0.0f, -1.0f, -0.25f, std::nanf("")})
    {
        SCOPED_TRACE(stopped);
        ExitWindowOneSide& exit = window(3, static_cast<int>(exits.all().size()), true);
        exit.addResistance(100000.0f);
        // At the default speed 1 the first onomatopoeia is due just after 3 s.
        ASSERT_TRUE(exit.onomatopoeiaDue(3.01f));
        exit.setAttackSpeed(stopped);
        for (const float clock : {3.7f, 3.71f, 10.0f, 500.0f})
            EXPECT_FALSE(exit.onomatopoeiaDue(clock)) << clock;
        exit.setAttackSpeed(2.0f);
        // 501 is far past 3.01 + 0.6 / 2, so one is due at once. The next then waits until 501.3.
        EXPECT_TRUE(exit.onomatopoeiaDue(501.0f)) << "the rhythm of the last one shown still holds";
        EXPECT_FALSE(exit.onomatopoeiaDue(501.29f));
        EXPECT_TRUE(exit.onomatopoeiaDue(501.31f)) << "then every 0.6 s divided by the new speed";
    }
}

TEST_F(ExitTest, EntityNamesOfExitsAndBarricades)
{
    // An exit name is a case-sensitive "door_" or "One_side_window_" prefix followed by two-digit
    // fields: three for a door, two for a window. Shorter fields, a frame prefix or another letter
    // case fail.
    const std::vector<std::pair<std::string, bool>> exitNames = {
        {"door_01_02_00", true},        {"One_side_window_03_01", true}, {"door_frame_01_02_00", false},
        {"door_1_2_0", false},          {"door_", false},                {"One_side_window_", false},
        {"one_side_window_03_01", false}, {"Door_01_02_00", false},
    };
    for (const auto& [name, isExit] : exitNames)
        EXPECT_EQ(ExitRegistry::isExitEntityName(name), isExit) << name;
    // A barricade name needs something after the "item_accumulation_" prefix.
    EXPECT_TRUE(ExitRegistry::isBarricadeEntityName("item_accumulation_door_01_12_00_12"));
    EXPECT_FALSE(ExitRegistry::isBarricadeEntityName("item_accumulation_"));
    EXPECT_FALSE(ExitRegistry::isBarricadeEntityName("Item_052"));
}

TEST_F(ExitTest, RegistryLookups)
{
    // Four doors and a window; the second door joins the same rooms as the first, reversed, with
    // number 1.
    ExitDoor& first = door(1, 2);
    ExitDoor& second = door(2, 1, "metal", 1);
    ExitWindowOneSide& pane = window(2, 3, false);
    door(3, 4);

    // Each failed name lookup prints one "No exit found" line, the empty name included.
    testing::internal::CaptureStdout();
    EXPECT_EQ(exits.byName(""), nullptr);
    EXPECT_EQ(exits.byName("door_09_09_09"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No exit found\nNo exit found\n");
    EXPECT_EQ(exits.byName("door_02_01_01"), &second);
    EXPECT_EQ(exits.byName("One_side_window_02_03"), &pane);

    // between ignores the order of the two rooms and returns the earliest registered match.
    EXPECT_EQ(exits.between(1, 2), &first);
    EXPECT_EQ(exits.between(2, 1), &first) << "either way round, the first in the list";
    EXPECT_EQ(exits.between(1, 4), nullptr);
    // exitsOfRoom lists doors and windows alike, in registration order.
    EXPECT_EQ(exits.exitsOfRoom(2), (std::vector<Exit*>{&first, &second, &pane}));

    // A barricade name is "item_accumulation_", the exit name and a two-digit side number text.
    // The pane's "_02" is its side 1 text, room 2.
    EXPECT_EQ(exits.exitOwningBarricade("item_accumulation_door_02_01_01_01"), &second);
    EXPECT_EQ(exits.barricadeByName("item_accumulation_One_side_window_02_03_02"), &pane.barricade());
    EXPECT_EQ(exits.barricadeByName("item_accumulation_door_05_05_05_05"), nullptr);
    // The first door's side-1 barricade exists but holds no items, hence null.
    EXPECT_EQ(exits.lastItemOfBarricade("item_accumulation_door_01_02_00_01"), nullptr) << "an empty pile";

    EXPECT_EQ(first.sideNumberText(1), "01");
    EXPECT_EQ(first.sideNumberText(2), "02");
    EXPECT_EQ(pane.sideNumberText(1), "02");
    // A window's side 1 is its room and side 2 reads "00". Both roomOnSide values are still the
    // window's room.
    EXPECT_EQ(pane.sideNumberText(2), "00");
    // roomBeyond(side) is the room across the exit from that side. For a window, side 0 gives its
    // room and side 2 gives none.
    EXPECT_EQ(first.roomBeyond(1), rooms.findRoom(2));
    EXPECT_EQ(first.roomBeyond(2), rooms.findRoom(1));
    EXPECT_EQ(pane.roomBeyond(2), nullptr);
    EXPECT_EQ(pane.roomBeyond(0), rooms.findRoom(2));
    EXPECT_EQ(pane.roomOnSide(1), 2);
    EXPECT_EQ(pane.roomOnSide(2), 2);
}

TEST_F(ExitTest, LevelStartSetsResistanceSpeedAndMaximumFromTheTuning)
{
    ExitDoor& wood = door(0, 1, "wood");
    ExitDoor& metal = door(0, 2, "metal");
    ExitDoor& reinforced = door(0, 3, "reinforced");
    ExitDoor& oak = door(0, 4, "oak");
    ExitWindowOneSide& attackedPane = window(5, 0, true);
    ExitWindowOneSide& quietPane = window(4, 0, false);
    // Resistance added before the level start; the base value is added on top of it: 40 + 1000 =
    // 1040.
    wood.addResistance(40.0f);

    // Tuning keys come from fillTuning: base resistance by material, one attack speed multiplier
    // each for doors and windows, and one barricade maximum each.
    exits.applyBaseResistance();
    exits.applyAttackSpeedMultipliers();
    exits.applyBarricadeMaxima();
    EXPECT_EQ(wood.resistance(), 1040.0f) << "items piled before the level start are kept";
    EXPECT_EQ(metal.resistance(), 3000.0f);
    EXPECT_EQ(reinforced.resistance(), 9000.0f);
    EXPECT_EQ(oak.resistance(), 0.0f) << "a material with no tuning key";
    EXPECT_EQ(attackedPane.resistance(), 500.0f);
    EXPECT_EQ(wood.attackSpeed(), 0.5f);
    EXPECT_EQ(attackedPane.attackSpeed(), 2.0f);
    EXPECT_EQ(wood.barricadeMax(), 5000.0f);
    EXPECT_EQ(quietPane.barricadeMax(), 800.0f);
    EXPECT_EQ(roomState(5), Room::Attacked) << "a window attacked from the start marks its room";
    EXPECT_EQ(roomState(4), Room::Safe);

    oak.suspendAttack(false);
    oak.updateAttack(frame(0.001f));
    EXPECT_EQ(oak.state(), ExitState::Broken) << "no resistance: the first frame of attack breaks it";
}
