/*
 * Tests the survivor roster through the SurvivorStage fixture, sharing its roster, scene, rooms,
 * statistics and scripts. Most tests spawn the four survivors, drive the roster by index and then
 * check both the survivors and the side records, such as the living count and script events. The
 * tests cover the rule for the game going on, selection, refusing orders while panicking, lost and
 * fallen rooms, boarding counts, spawn validation, and calls on empty or out-of-range entries.
 */
#include "SurvivorStage.h"

#include "items/Item.h"
#include "items/ItemManager.h"

#include <algorithm>

using stage::frame;

namespace
{

// A GoToRoom order with a single MovePathFinding step, which is enough for the roster to accept or
// refuse it.
std::unique_ptr<stage::Order> walkingOrder()
{
    auto order = std::make_unique<stage::Order>(stage::OrderKind::GoToRoom);
    order->add(stage::StepKind::MovePathFinding, true);
    return order;
}
}

class CharacterManagerTest : public SurvivorStage
{
};

TEST_F(CharacterManagerTest, TheGameEndsWhenSurvivorZeroDiesOrEveryLivingSurvivorPanics)
{
    struct Case
    {
        const char* what;
        bool alive[4];
        float stress[4];
        bool goesOn;
    };
    const Case cases[] = {
        {"everybody alive and cool", {true, true, true, true}, {0, 0, 0, 0}, true},
        {"survivor 0 dead, the others cool", {false, true, true, true}, {0, 0, 0, 0}, false},
        {"0 panics, 1 normal, 2 and 3 dead", {true, true, false, false}, {60, 10, 0, 0}, true},
        {"0 and 1 panic, 2 and 3 dead", {true, true, false, false}, {60, 60, 0, 0}, false},
        {"0 and 2 panic, 1 and 3 dead and cool", {true, false, true, false}, {60, 0, 60, 0}, false},
    };
    // From these cases, the game goes on unless survivor 0 is dead or every living survivor
    // panics; stress 60 panics and 10 does not, and in the last case the dead survivors' low
    // stress does not keep the game going.
    for (const Case& c : cases)
    {
        // Each case starts from an empty roster and scene, so kills and stress from the previous
        // case do not carry over.
        newRoster();
        scene->clearScene();
        spawnAll();
        for (int i = 0; i < 4; ++i)
        {
            if (!c.alive[i])
                roster->survivor(i)->kill();
            roster->survivor(i)->setStress(c.stress[i]);
        }
        EXPECT_EQ(roster->updateAll(frame(0.0f)), c.goesOn) << c.what;
    }
}

TEST_F(CharacterManagerTest, SelectingOneDeselectsTheOthers)
{
    spawnAll();
    roster->selectSurvivor(3);
    EXPECT_EQ(roster->selectedIndex(), 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(roster->survivor(i)->isSelected(), i == 3) << i;

    // Selecting another survivor moves both the flag and the index.
    roster->selectSurvivor(2);
    EXPECT_EQ(roster->selectedIndex(), 2);
    EXPECT_FALSE(roster->survivor(3)->isSelected());
    EXPECT_TRUE(roster->survivor(2)->isSelected());
}

TEST_F(CharacterManagerTest, ABoardingSurvivorIsSelectedWithoutBecomingTheSelectedIndex)
{
    spawnAll();
    roster->selectSurvivor(0);
    auto order = stage::boardingOrder();
    roster->giveOrder(2, std::move(order));
    // Killing a survivor under a boarding order leaves it caught while escaping, which the
    // assertion requires before selecting it.
    roster->survivor(2)->kill();
    ASSERT_TRUE(roster->survivor(2)->caughtWhileEscaping());

    // Selecting such a survivor marks it but leaves selectedIndex at 0.
    roster->selectSurvivor(2);

    EXPECT_EQ(roster->selectedIndex(), 0);
    EXPECT_FALSE(roster->survivor(0)->isSelected()) << "every survivor was deselected";
    EXPECT_TRUE(roster->survivor(2)->isSelected());
}

TEST_F(CharacterManagerTest, OrdersOfAPanickingSurvivorAreRefused)
{
    spawnAll();
    PlayableCharacter& survivor = *roster->survivor(1);
    // At stress 70 the order is dropped and nothing counts as unfinished; at 10 the same order is
    // kept.
    survivor.setStress(70.0f);
    roster->giveOrder(1, walkingOrder());
    EXPECT_TRUE(survivor.orders().empty());
    EXPECT_FALSE(roster->hasUnfinishedOrder(1));

    survivor.setStress(10.0f);
    roster->giveOrder(1, walkingOrder());
    ASSERT_EQ(survivor.orders().size(), 1u);
    // One roster update reaches the order's first step once.
    roster->updateAll(frame(0.1f));
    EXPECT_EQ(static_cast<stage::Order&>(*survivor.orders()[0]).step(0).updates, 1);
}

TEST_F(CharacterManagerTest, MovingIntoALostRoomEntersItThenKills)
{
    spawnAll();
    // With room 1 Lost, a survivor moved in is placed there first and then killed, leaving 3
    // living.
    rooms->findRoom(1)->setState(Room::Lost);

    roster->moveToRoom(2, 1);

    PlayableCharacter& survivor = *roster->survivor(2);
    EXPECT_EQ(survivor.room(), 1);
    EXPECT_FALSE(survivor.isAlive());
    EXPECT_EQ(statistics->livingSurvivors(), 3);

    auto order = stage::boardingOrder();
    // Under a boarding order the same move leaves survivor 3 alive and caught while escaping.
    roster->giveOrder(3, std::move(order));
    roster->moveToRoom(3, 1);
    EXPECT_TRUE(roster->isAlive(3));
    EXPECT_TRUE(roster->survivor(3)->caughtWhileEscaping());

    // A move into a room that is not lost only changes the room.
    roster->moveToRoom(0, 2);
    EXPECT_TRUE(roster->isAlive(0));
    EXPECT_EQ(roster->room(0), 2);
}

TEST_F(CharacterManagerTest, AFallenRoomKillsEveryoneInIt)
{
    // All four start in room 1 here; survivor 1 then leaves for room 2, and survivor 3 is selected
    // before the kill.
    spawnAll(1);
    roster->moveToRoom(1, 2);
    roster->selectSurvivor(3);

    roster->killSurvivorsInRoom(1);

    EXPECT_FALSE(roster->isAlive(0));
    EXPECT_TRUE(roster->isAlive(1));
    EXPECT_FALSE(roster->isAlive(2));
    EXPECT_FALSE(roster->isAlive(3));
    EXPECT_EQ(statistics->livingSurvivors(), 1);
    // One AliveCharacters event per death, in index order, giving the living count left and the
    // dead survivor's index: 3 after 0 dies, 2 after 2, 1 after 3.
    EXPECT_EQ(scripts.events, (std::vector<std::string>{"AliveCharacters(3, 0)", "AliveCharacters(2, 2)",
                                                        "AliveCharacters(1, 3)"}));
    // The selected survivor died, so the index reads 0 even though survivor 0 is dead too.
    EXPECT_EQ(roster->selectedIndex(), 0);
    EXPECT_FALSE(roster->updateAll(frame(0.0f)));
}

TEST_F(CharacterManagerTest, BoardingCountCountsTheEscapeStepIntoThatVehicle)
{
    ItemManager items;
    items.setSceneManager(scene);
    items.addItem({.entityName = "Item_023", .meshFile = stage::boxMesh, .id = 23, .name = "Bus",
                   .spawnLocation = "none", .usable = true, .icon = "", .barricadeType = 3});
    items.addItem({.entityName = "Item_071", .meshFile = stage::boxMesh, .id = 71, .name = "Helicopter",
                   .spawnLocation = "none", .usable = true, .icon = "", .barricadeType = 3});
    Item* bus = items.item("Item_023");
    Item* helicopter = items.item("Item_071");
    spawnAll();

    using stage::OrderKind;
    using stage::StepKind;
    // Each order's first step is already finished, so the step at index 1 is the one in progress.
    const auto give = [&](int survivor, OrderKind orderKind, StepKind stepKind, Item* vehicle) {
        auto order = std::make_unique<stage::Order>(orderKind);
        order->add(StepKind::MovePathFinding, true).finish();
        order->add(stepKind, true, Ogre::Vector3::ZERO, vehicle);
        roster->giveOrder(survivor, std::move(order));
    };
    give(0, OrderKind::UseItem, StepKind::EnterEscapeMean, bus);
    give(1, OrderKind::UseItem, StepKind::EnterEscapeMean, helicopter);
    give(2, OrderKind::CombineItems, StepKind::EnterEscapeMean, bus);
    give(3, OrderKind::UseItem, StepKind::UseItem, bus);

    // Only UseItem orders whose current step is EnterEscapeMean into that vehicle count; survivor
    // 2's CombineItems order and survivor 3's UseItem step are left out, giving 1 for each
    // vehicle.
    EXPECT_EQ(roster->boardingCount(bus), 1);
    EXPECT_EQ(roster->boardingCount(helicopter), 1);
    // Finishing survivor 0's escape step takes it off the bus count.
    static_cast<stage::Order&>(*roster->survivor(0)->orders()[0]).step(1).finish();
    EXPECT_EQ(roster->boardingCount(bus), 0);
}

TEST_F(CharacterManagerTest, SpawnsOutsideTheRosterOrTwiceAreRefusedAndMissingOnesReported)
{
    const auto named = [](int index, const char* name) {
        SurvivorRecord record = stage::survivor(index);
        record.name = name;
        return record;
    };
    stage::LogLines log;
    // Indices outside 0..3 are refused with a log line, and a second spawn for index 1 is refused
    // while the first keeps its name.
    roster->createSurvivor(named(4, "Fifth"));
    roster->createSurvivor(named(-1, "Nobody"));
    spawn(1);
    roster->createSurvivor(named(1, "Twin"));
    spawn(3);

    EXPECT_TRUE(log.contains("SpawnPlayableCharacter_4: survivor index 4 is not 0 to 3"));
    EXPECT_TRUE(log.contains("SpawnPlayableCharacter_-1"));
    EXPECT_TRUE(log.contains("SpawnPlayableCharacter_1: survivor 1 (Survivor1) already has a spawn"));
    EXPECT_EQ(roster->survivor(1)->name(), "Survivor1");
    EXPECT_EQ(roster->survivor(4), nullptr);
    // Missing spawns are reported in index order, each line starting with that spawn's name.
    const std::vector<std::string> missing = roster->missingSpawns();
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].rfind("SpawnPlayableCharacter_0:", 0), 0u);
    EXPECT_EQ(missing[1].rfind("SpawnPlayableCharacter_2:", 0), 0u);

    // enterStartRooms logs again for survivor 2, which still has no spawn.
    roster->enterStartRooms();
    EXPECT_TRUE(log.contains("SpawnPlayableCharacter_2: the level has no usable spawn for survivor 2"));
}

TEST_F(CharacterManagerTest, EmptyEntriesAreNeverTouched)
{
    // Only survivors 1 and 2 exist; the calls that name survivors 0, 3, 5 or 7 must pass over the
    // empty entries, and selecting 2 still takes effect.
    spawn(1);
    spawn(2);
    roster->enterStartRooms();
    roster->selectSurvivor(0);
    roster->selectSurvivor(7);
    roster->selectSurvivor(2);
    roster->killSurvivorsInRoom(0);
    roster->giveOrder(0, walkingOrder());
    roster->moveToRoom(3, 1);
    roster->cancelAllOrders(5);

    // Without survivor 0 the game does not go on, and queries on empty entries give defaults: room
    // -1, NotEvaluated, nullptr, ZERO and empty text.
    EXPECT_FALSE(roster->updateAll(frame(0.1f))) << "no survivor 0, no game";
    EXPECT_FALSE(roster->isAlive(0));
    EXPECT_EQ(roster->room(3), -1);
    EXPECT_EQ(roster->stressState(9), PlayableCharacter::NotEvaluated);
    EXPECT_EQ(roster->heldItem(0), nullptr);
    EXPECT_EQ(roster->position(-2), Ogre::Vector3::ZERO);
    EXPECT_EQ(roster->roomText(3), "");
    EXPECT_EQ(roster->selectedIndex(), 2);
    EXPECT_EQ(roster->randomSurvivorInRoom(2), nullptr);
}

TEST_F(CharacterManagerTest, ARandomSurvivorIsOneOfThoseInTheRoom)
{
    spawnAll();
    roster->moveToRoom(1, 2);
    roster->moveToRoom(3, 2);
    std::vector<int> drawn;
    // Forty draws in room 2, where only 1 and 3 were moved: both must come up and nobody else.
    for (int draw = 0; draw < 40; ++draw)
        drawn.push_back(roster->randomSurvivorInRoom(2)->index());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), 1), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), 3), drawn.end());
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [](int i) { return i != 1 && i != 3; }), 0);
}

TEST_F(CharacterManagerTest, SurvivorsEnterTheirStartRooms)
{
    stage::Spawn values;
    values.startRoom = 2;
    spawn(0, values);
    values.startRoom = 0;
    spawn(1, values);
    roster->enterStartRooms();
    EXPECT_EQ(roster->room(0), 2);
    EXPECT_EQ(roster->room(1), 0);
    // roomText pads the room number to two digits, so 2 gives "02".
    EXPECT_EQ(roster->roomText(0), "02");
}
