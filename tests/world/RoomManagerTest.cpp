/*
 * Tests the room registry on a siege stage fixture whose constructor hands the shared environment
 * a sound manager, script and message journals, then registers the loss effects and a RoomJournal
 * view. Every room comes from makeRoom with the same floor mesh, and exits from the stage's
 * addWindow and addDoor, so a test can read back the order of view lines, script events,
 * cartouches and sounds that room changes cause. Frames are driven by hand with a 0.1 second
 * FrameEvent.
 */
#include "world/RoomManager.h"

#include "hud/LostRoomEffects.h"
#include "siege/SiegeTestScene.h"
#include "world/PathNode.h"
#include "world/RoomView.h"
#include "world/WalkMap.h"

#include <OgreSceneNode.h>

#include <gtest/gtest.h>

using namespace siegetest;

namespace
{
// What the rooms told their view, one line each: "7 lost", "2 unmarked"...
struct RoomJournal : RoomView
{
    void stateChanged(const Room& room) override
    {
        // The state value indexes this array, so the lines checked below, such as "7 lost" after
        // Room::Lost, rely on the values 0, 1 and 2 meaning safe, attacked and lost.
        const char* const states[] = {"safe", "attacked", "lost"};
        told.push_back(std::to_string(room.id()) + " " + states[room.state()]);
    }
    void markChanged(const Room& room) override
    {
        told.push_back(std::to_string(room.id()) + (room.isMarkedOnMap() ? " marked" : " unmarked"));
    }
    // Lines in the order the rooms sent them; tests clear it to look at one step alone.
    std::vector<std::string> told;
};

// The registry as the game sets it up: the exits listen first, then the effects of a loss.
class RoomManagerTest : public SiegeStage
{
protected:
    // soundLog is declared before sound, so it is constructed before soundManager receives it.
    RoomManagerTest() : sound(soundManager(soundLog))
    {
        environment.setSound(sound.get());
        environment.setScripts(&scripts);
        environment.setMessages(&cartouches);
        // The effects are registered here, before any listener a test adds, so their script event
        // and cartouche come first in LossListenersHearInTheOrderTheyCameUntilTakenOff.
        LostRoomEffects::listenToRooms(rooms);
        rooms.setView(&view);
    }

    Room& makeRoom(int id, const Ogre::Vector3& position = Ogre::Vector3::ZERO)
    {
        // Every room gets the same floor mesh, the name "Room number N" and no rotation.
        return rooms.createRoom(id, "floor.mesh", "Room number " + std::to_string(id), position,
                                Ogre::Quaternion::IDENTITY);
    }

    SoundJournal::Log soundLog;
    std::unique_ptr<SoundManager> sound;
    ScriptJournal scripts;
    CartoucheJournal cartouches;
    RoomJournal view;
};
}

TEST_F(RoomManagerTest, RoomNamesItsSceneObjectsWithTwoDigits)
{
    // Ids 7, 12 and 0 show one-digit ids, zero included, padded to two digits and two-digit ids
    // kept.
    for (const auto& [id, nn] : {std::pair{7, "07"}, {12, "12"}, {0, "00"}})
    {
        const Room& room = makeRoom(id, Ogre::Vector3(1.0f, 2.0f, 3.0f));
        EXPECT_TRUE(scene->hasSceneNode(std::string("node_floor_") + nn)) << id;
        ASSERT_TRUE(scene->hasEntity(std::string("Floor_") + nn)) << id;
        EXPECT_EQ(scene->getEntity(std::string("Floor_") + nn)->getParentSceneNode()->getPosition(),
                  Ogre::Vector3(1.0f, 2.0f, 3.0f));
        EXPECT_FALSE(scene->getEntity(std::string("Floor_") + nn)->getCastShadows());
        EXPECT_EQ(room.state(), Room::Safe);
        EXPECT_TRUE(room.isMarkedOnMap()) << "every room shows its mark until its survivors leave";
    }
    EXPECT_EQ(rooms.roomCount(), 3);
    EXPECT_EQ(rooms.findRoom(12)->name(), "Room number 12");
    EXPECT_EQ(rooms.findRoom(5), nullptr);
    EXPECT_TRUE(view.told.empty()) << "a new room is safe: nothing changed";
}

TEST_F(RoomManagerTest, LosingARoomSpreadsAndAnnouncesItOnce)
{
    Room& room = makeRoom(7);
    // The loss sound depends on MapStandIn::shown; while it is false a loss makes no sound.
    MapStandIn map;
    environment.setMap(&map);
    room.setState(Room::Lost);
    EXPECT_EQ(rooms.lostRoomCount(), 1);
    EXPECT_TRUE(room.hasFallen());
    EXPECT_EQ(view.told, std::vector<std::string>{"7 lost"});
    EXPECT_EQ(scripts.events, std::vector<std::string>{"RoomLost 7"});
    EXPECT_EQ(cartouches.cartouches, std::vector<std::string>{"The undead invasion spreads / red"});
    EXPECT_TRUE(soundLog.played.empty()) << "the map is closed";

    // Setting Lost again adds no count, view line or cartouche.
    room.setState(Room::Lost);
    EXPECT_EQ(rooms.lostRoomCount(), 1);
    EXPECT_EQ(cartouches.cartouches.size(), 1u);
    EXPECT_EQ(view.told.size(), 1u);

    map.shown = true;
    // A loss while the map is shown plays the map sound once.
    makeRoom(8).setState(Room::Lost);
    EXPECT_EQ(soundLog.played, std::vector<std::string>{"interface/lose_room_map.ogg"});
}

// A broken window that a script sets going again marks its lost room attacked and, its damage
// being kept, breaks again at once: the room falls a second time but counts and is announced once.
TEST_F(RoomManagerTest, AWindowThatBreaksAgainLosesItsRoomOnlyOnce)
{
    // Even ids restart their window the first way, odd ids the second, so each way runs five
    // times.
    const struct
    {
        const char* how;
        void (*restart)(Exit&);
    } restarts[] = {
        {"resumed", [](Exit& window) { window.suspendAttack(false); }},
        {"suspended, then attacked", [](Exit& window) {
             window.suspendAttack(true);
             window.setAttacked(true);
         }},
    };
    Ogre::FrameEvent evt{};
    evt.timeSinceLastFrame = 0.1f;
    std::vector<std::string> announced;
    for (int id = 0; id < 10; ++id)
    {
        const auto& restart = restarts[id % 2];
        SCOPED_TRACE(restart.how);
        makeRoom(id);
        // Each window sits 3 units further along x, one per room.
        Exit& window = addWindow(windowRecord(id, 0, Ogre::Vector3(3.0f * static_cast<float>(id), 1.0f, 0.0f), 0.0f, true));
        window.updateAttack(evt);
        ASSERT_EQ(window.state(), ExitState::Broken) << "no resistance at all";
        restart.restart(window);
        EXPECT_EQ(rooms.findRoom(id)->state(), Room::Attacked);
        window.updateAttack(evt);
        EXPECT_EQ(window.state(), ExitState::Broken);
        // The room falls a second time here, yet the count below grows by only one per room.
        EXPECT_EQ(rooms.findRoom(id)->state(), Room::Lost);
        EXPECT_EQ(rooms.lostRoomCount(), id + 1);
        announced.push_back("RoomLost " + std::to_string(id));
    }
    EXPECT_EQ(scripts.events, announced);
    EXPECT_EQ(cartouches.cartouches.size(), 10u);
    // After the loop an ordinary loss still counts once: 11.
    makeRoom(10).setState(Room::Lost);
    EXPECT_EQ(rooms.lostRoomCount(), 11);
}

TEST_F(RoomManagerTest, ALostRoomThreatensOnlyItsSafeNeighbours)
{
    for (int id = 0; id < 5; ++id)
        makeRoom(id);
    // Doors join room 0 to rooms 1, 2 and 3 at z = 2, 4 and 6; room 4 has none.
    for (int other = 1; other < 4; ++other)
        addDoor(doorRecord(0, other, 0, Ogre::Vector3(0.0f, 0.0f, 2.0f * static_cast<float>(other))));
    // Trace: 2 attacked gives "2 attacked"; 3 lost first threatens its safe neighbour 0 ("0
    // attacked", "3 lost"); 0 lost threatens only 1, since 2 is already attacked and 3 lost ("1
    // attacked", "0 lost").
    rooms.findRoom(2)->setState(Room::Attacked);
    rooms.findRoom(3)->setState(Room::Lost);
    rooms.findRoom(0)->setState(Room::Lost);
    EXPECT_EQ(rooms.findRoom(1)->state(), Room::Attacked);
    EXPECT_EQ(view.told, (std::vector<std::string>{"2 attacked", "0 attacked", "3 lost", "1 attacked", "0 lost"}))
        << "the listeners of a fall act first: its neighbours show attacked before it shows lost";
    EXPECT_EQ(rooms.findRoom(2)->state(), Room::Attacked);
    EXPECT_EQ(rooms.findRoom(3)->state(), Room::Lost);
    EXPECT_EQ(rooms.findRoom(4)->state(), Room::Safe) << "no door joins it";
    for (const Exit* exit : exits.exitsOfRoom(0))
        EXPECT_EQ(exit->state(), ExitState::UnderAttack) << exit->name();
}

TEST_F(RoomManagerTest, NearestFreeIdleNodeOfTheRoom)
{
    // Room 3 has spots at x = 5, -2, 2 and 1; room 4's spot at 0.5 is nearer the origin but
    // belongs to another room, and room 5's lies 1001 away.
    rooms.addIdleNode("node_idle_03_00", {5.0f, 0.0f, 0.0f}, 3, 0);
    rooms.addIdleNode("node_idle_04_00", {0.5f, 0.0f, 0.0f}, 4, 0);
    rooms.addIdleNode("node_idle_03_01", {-2.0f, 0.0f, 0.0f}, 3, 1);
    rooms.addIdleNode("node_idle_03_02", {2.0f, 0.0f, 0.0f}, 3, 2);
    rooms.addIdleNode("node_idle_03_03", {1.0f, 0.0f, 0.0f}, 3, 3);
    rooms.addIdleNode("node_idle_05_00", {1001.0f, 0.0f, 0.0f}, 5, 0);

    const auto nearest = [&](int room) {
        const IdleNode* node = rooms.nearestFreeIdleNode(room, Ogre::Vector3::ZERO);
        return node ? node->name : std::string("none");
    };
    // x = 1 is nearest; once it is taken, -2 and 2 tie at distance 2 and 03_01 was added first.
    EXPECT_EQ(nearest(3), "node_idle_03_03");
    rooms.nearestFreeIdleNode(3, Ogre::Vector3::ZERO)->free = false;
    EXPECT_EQ(nearest(3), "node_idle_03_01") << "equally near: the first made wins";
    EXPECT_EQ(nearest(5), "none") << "beyond 1000";
    EXPECT_EQ(nearest(6), "none");
    // The names only label failures: each pass takes whatever is nearest, 03_01, then 03_02, then
    // 03_00.
    for (const auto& name : {"node_idle_03_00", "node_idle_03_01", "node_idle_03_02"})
    {
        IdleNode* node = rooms.nearestFreeIdleNode(3, Ogre::Vector3::ZERO);
        ASSERT_NE(node, nullptr) << name;
        node->free = false;
    }
    EXPECT_EQ(nearest(3), "none") << "every spot taken";
}

TEST_F(RoomManagerTest, TheRoomUnderAMapPointIsTheFirstPlaceStrictlyHoldingItThatHasARoom)
{
    makeRoom(2);
    makeRoom(14);
    // Room 9's place covers the whole map, room 2's spans x 0.2 to 0.25 and y 0.5 to 0.54, room
    // 14's starts at x 0.8, and a second place for room 2 is refused.
    for (const auto& [id, rectangle] : {std::pair{9, std::array<float, 4>{0.0f, 0.0f, 1.0f, 1.0f}},
                                         {2, {0.2f, 0.5f, 0.05f, 0.04f}},
                                         {14, {0.8f, 0.5f, 0.3f, 0.04f}},
                                         {2, {0.0f, 0.0f, 0.1f, 0.1f}}})
    {
        MapRoom place;
        place.room = id;
        place.rectangle = rectangle;
        rooms.map().addRoom(place);
    }
    ASSERT_EQ(rooms.map().rooms().size(), 3u) << "a second place for room 2 is ignored";
    // Points on room 2's edges miss; (0.21, 0.52) also lies in room 9's place, which comes first
    // but has no room, so the search goes on to room 2; (0.05, 0.05) lies only in room 9's place.
    const std::vector<std::tuple<float, float, int>> points = {
        {0.21f, 0.52f, 2}, {0.2f, 0.52f, -1}, {0.25f, 0.52f, -1}, {0.21f, 0.5f, -1},
        {0.21f, 0.54f, -1}, {0.9f, 0.52f, 14}, {0.05f, 0.05f, -1}};
    for (const auto& [x, y, id] : points)
    {
        const Room* found = rooms.roomAtMapPoint(x, y);
        EXPECT_EQ(found == nullptr ? -1 : found->id(), id) << x << ", " << y << ": room 9 has a place but no floor";
    }
    // The map alone returns a place whether or not a room exists for it.
    EXPECT_EQ(rooms.map().roomAt(0.05f, 0.05f)->room, 9);
    EXPECT_EQ(rooms.map().room(5), nullptr);
}

TEST_F(RoomManagerTest, LossListenersHearInTheOrderTheyCameUntilTakenOff)
{
    makeRoom(0);
    makeRoom(1);
    makeRoom(2);
    std::vector<std::string> heard;
    // The handle is kept to take this listener off later.
    const int first = rooms.addRoomLostListener([&heard](int room) { heard.push_back("first " + std::to_string(room)); });
    rooms.addRoomLostListener([&](int room) {
        heard.push_back("second " + std::to_string(room) + " after " + std::to_string(rooms.lostRoomCount()));
        // Each run of this listener adds another; one added during a loss is first heard at the
        // next loss, hence a single "late" below.
        rooms.addRoomLostListener([&heard](int) { heard.push_back("late"); });
    });
    rooms.findRoom(1)->setState(Room::Lost);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1 after 1"}))
        << "the room counts as lost before anyone hears; one added meanwhile waits for the next loss";
    EXPECT_EQ(scripts.events, std::vector<std::string>{"RoomLost 1"}) << "the effects came before both";
    heard.clear();
    rooms.removeRoomLostListener(first);
    rooms.findRoom(2)->setState(Room::Lost);
    EXPECT_EQ(heard, (std::vector<std::string>{"second 2 after 2", "late"}));
}

TEST_F(RoomManagerTest, SurvivorQueriesGoThroughTheRoster)
{
    for (int id = 0; id < 3; ++id)
        makeRoom(id);
    makeRoom(7);
    EXPECT_EQ(rooms.aliveSurvivors(1), 0) << "no roster: nobody anywhere";
    EXPECT_FALSE(rooms.firstAbleSurvivor(1));

    RosterStandIn roster;
    environment.setRoster(&roster);
    // Three roster entries sit in room 1 and one in room 7; the expectations make 2 the first able
    // one of room 1, passing over 0 and 1.
    roster.survivors[0] = {1, false, 1};
    roster.survivors[1] = {1, true, 3};
    roster.survivors[2] = {1, true, 2};
    roster.survivors[3] = {7, true, 0};
    EXPECT_EQ(rooms.aliveSurvivors(1), 2);
    EXPECT_EQ(rooms.firstAbleSurvivor(1), 2) << "the dead and the panicking are passed over";
    EXPECT_EQ(rooms.firstAbleSurvivor(7), 3);
    EXPECT_FALSE(rooms.firstAbleSurvivor(2));

    // The marks are taken off first so that only the marks showOccupiedRooms restores reach the
    // view.
    for (const int id : {1, 2, 7})
        rooms.findRoom(id)->showOnMap(false);
    view.told.clear();
    rooms.showOccupiedRooms();
    EXPECT_EQ(view.told, (std::vector<std::string>{"1 marked"}))
        << "room 2 is empty, and ids run from 0 to roomCount - 1 only: room 7 is not asked";
}

TEST_F(RoomManagerTest, AttackedRoomsFollowTheirExitsLargestDamage)
{
    makeRoom(0);
    makeRoom(1);
    addWindow(windowRecord(0, 0, Ogre::Vector3(0.0f, 1.0f, 0.0f), 0.0f, true));
    addWindow(windowRecord(0, 1, Ogre::Vector3(3.0f, 1.0f, 0.0f), 0.0f, true));
    addWindow(windowRecord(1, 0, Ogre::Vector3(6.0f, 1.0f, 0.0f), 0.0f, true));
    // The huge resistances keep every window whole during the frames.
    exits.all()[0]->addResistance(100000.0f);
    exits.all()[1]->addResistance(100000.0f);
    // Window 1 attacks twice as fast; its damage, 200 after one frame, is room 0's largest.
    exits.all()[1]->setAttackSpeed(2.0f);
    exits.all()[2]->addResistance(100000.0f);
    rooms.findRoom(0)->setState(Room::Attacked);

    Ogre::FrameEvent evt{};
    evt.timeSinceLastFrame = 0.1f;
    exits.updateAll(evt);
    // Rooms take their damage from their exits only in this step, after the exits update.
    exits.updateRoomDamage();
    EXPECT_FLOAT_EQ(rooms.findRoom(0)->maxExitDamage(), 200.0f);
    EXPECT_FLOAT_EQ(rooms.findRoom(1)->maxExitDamage(), 0.0f) << "a safe room is not counted";
    rooms.findRoom(0)->setState(Room::Lost);
    exits.updateAll(evt);
    exits.updateRoomDamage();
    EXPECT_FLOAT_EQ(rooms.findRoom(0)->maxExitDamage(), 200.0f) << "a lost room keeps its last value";
}

TEST_F(RoomManagerTest, WalkMapCellsCoverTheFloorInHalfUnits)
{
    // floor.mesh is 4 x 3: 8 columns of 6 rows.
    makeRoom(3, Ogre::Vector3(10.0f, 1.0f, 5.0f));
    // A 4 x 3 floor in half units gives 8 x 6 = 48 cells, centred in each cell: the first at 10 -
    // 2 + 0.25 = 8.25 and 5 - 1.5 + 0.25 = 3.75, 0.05 below the room; the last at 11.75 and 6.25.
    // Rows change fastest.
    const std::vector<Room::Cell> cells = rooms.findRoom(3)->walkMapCells();
    ASSERT_EQ(cells.size(), 48u);
    EXPECT_EQ(cells[0].position, Ogre::Vector3(8.25f, 0.95f, 3.75f));
    EXPECT_EQ(cells[1].column, 0);
    EXPECT_EQ(cells[1].row, 1);
    EXPECT_EQ(cells[47].position, Ogre::Vector3(11.75f, 0.95f, 6.25f));

    // With no walk map set, building only prints a line per room.
    testing::internal::CaptureStdout();
    rooms.buildWalkMaps();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CREATE WALK MAP FOR ROOM 3"), std::string::npos);

    WalkMap walkMap(scene);
    environment.setWalkMap(&walkMap);
    makeRoom(4, Ogre::Vector3(30.0f, 0.0f, 0.0f));
    rooms.buildWalkMaps();
    EXPECT_EQ(walkMap.nodeCount(3), 48u);
    EXPECT_EQ(walkMap.nodeCount(4), 48u);
    const PathNode* first = walkMap.nodeAt(3, 0, 0);
    ASSERT_NE(first, nullptr);
    // Nodes sit 0.15 above their cells.
    EXPECT_EQ(first->position(), cells[0].position + Ogre::Vector3(0.0f, 0.15f, 0.0f));
    EXPECT_EQ(first->neighbour(4), walkMap.nodeAt(3, 0, 1)) << "each room links its nodes once they all exist";
    EXPECT_TRUE(first->isWalkable(4)) << "open floor";
    EXPECT_EQ(walkMap.nodeAt(4, 7, 5)->neighbour(0), walkMap.nodeAt(4, 6, 4));
}

TEST_F(RoomManagerTest, RoomGraphJoinsRoomsByDoorsOnlyOnce)
{
    for (int id = 0; id < 4; ++id)
        makeRoom(id);
    const auto door = [&](int a, int b, int number) {
        // Each door goes 3 units further along z for every exit made so far.
        addDoor(doorRecord(a, b, number, Ogre::Vector3(0.0f, 0.0f, 3.0f * static_cast<float>(exits.all().size()))));
    };
    door(0, 1, 0);
    door(1, 2, 0);
    // The door from 2 back to 1 repeats an existing join, the door to room 6 names a room beyond
    // the count, and the window adds no edge.
    door(2, 1, 1);
    door(1, 6, 0);
    addWindow(windowRecord(3, 0, Ogre::Vector3(0.0f, 1.0f, 30.0f), 0.0f, false));
    const std::vector<std::vector<int>> graph = exits.roomGraph(rooms.roomCount());
    EXPECT_EQ(graph, (std::vector<std::vector<int>>{{1}, {0, 2}, {1}, {}}))
        << "a door naming room 6 of 4 rooms stays out instead of stopping the game";
}
