/*
 * Tests how GamePointer turns left presses, moves and releases into actions: selections, walk and
 * speak orders, the social menu, the way-out flag and ray picks. Most tests use GamePointerTest,
 * which builds three rooms and two doors on a WalkingStage and then chains RoutePlanner,
 * PlayerRequests and GamePointer. Orders given through the pointer become survivors' current
 * orders, which helpers such as walk and steps read back. Gestures are replayed by click,
 * doubleClick and drag, each first moving a shared clock on by a second, so only doubleClick's own
 * two presses fall close together in time. Two further fixtures test picking: one fires a ray
 * through the survivors' bodies, the other through a door leaf set inside framed wall openings, in
 * both the default and the octree scene manager.
 */
#include "states/GamePointer.h"

#include "actions/CharacterActionSpeak.h"

#include "actions/WalkingStage.h"
#include "orders/PlayerRequests.h"
#include "states/GameScreenOverlays.h"
#include "world/RoutePlanner.h"

#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// Mesh names are shared by every test, so openingMesh builds each mesh once and later fixtures
// reuse it.
const char* const frameMesh = "test_frame_with_opening.mesh";
const char* const wallMesh = "test_wall_with_opening.mesh";

// A box from (-w/2, 0, -d/2) to (w/2, h, d/2) with an opening ow wide and oh high at the
// bottom of its middle: two jambs and a lintel, as door frames and the walls around them are.
void openingMesh(Ogre::SceneManager& scene, const std::string& name, float w, float h, float d, float ow, float oh)
{
    // The mesh manager outlives each test's scene manager, so a second build under the same name
    // is skipped rather than created again.
    if (Ogre::MeshManager::getSingleton().resourceExists(name))
        return;
    Ogre::ManualObject* shape = scene.createManualObject();
    shape->begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    Ogre::uint32 first = 0;
    // Emits one solid axis-aligned box. The x, y, z loops nest so that corner k has x from bit 2,
    // y from bit 1 and z from bit 0 of k, which is the numbering the face indices rely on.
    const auto block = [&](const Ogre::Vector3& low, const Ogre::Vector3& high) {
        for (const float x : {low.x, high.x})
            for (const float y : {low.y, high.y})
                for (const float z : {low.z, high.z})
                    shape->position(x, y, z);
        const std::array<Ogre::uint32, 36> faces = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                                    2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
        // Indices are offset by first, so each block's triangles refer only to its own eight
        // corners.
        for (const Ogre::uint32 index : faces)
            shape->index(first + index);
        // Every block adds exactly eight vertices, so the next block's indices start eight further
        // on.
        first += 8;
    };
    // For the wall (w 4, ow 1.2, oh 2.2) this left jamb spans x -2 to -0.6 and the right one spans
    // 0.6 to 2. The lintel then spans -0.6 to 0.6 from y 2.2 up to 3, leaving the opening empty.
    block({-w / 2, 0.0f, -d / 2}, {-ow / 2, h, d / 2});
    block({ow / 2, 0.0f, -d / 2}, {w / 2, h, d / 2});
    block({-ow / 2, oh, -d / 2}, {ow / 2, h, d / 2});
    shape->end();
    // Turns the triangles into a named mesh that createEntity can load. The manual object is then
    // only a builder and is destroyed straight away.
    shape->convertToMesh(name);
    scene.destroyManualObject(shape);
}

// The game screen's overlays come first, as the other tests of the game state build them; the
// survivors' stage then keeps the map elements they share.
struct GameScreenFirst
{
    // Base classes are constructed in the order they are listed, so this runs before WalkingStage
    // builds its stage.
    GameScreenFirst() { gamescreen::prepareOverlays(); }
};

// Rooms 0, 1 and 2 in a row along x, joined by doors at x = 3 (stand points 2.2 and 3.8) and
// x = 7 (6.2 and 7.8). The four survivors stand at (0, 0, index) in room 0, survivor 0 selected.
class GamePointerTest : private GameScreenFirst, public WalkingStage
{
protected:
    GamePointerTest()
    {
        // The rooms are laid before the doors and the route planner, because roomGraph(3) and
        // routeRating read the exits that door registers between them.
        layFloor(0, Ogre::Vector3(-1.0f, 0.0f, -1.0f), 7, 6);
        layFloor(1, Ogre::Vector3(4.0f, 0.0f, -1.0f), 5, 6);
        layFloor(2, Ogre::Vector3(8.0f, 0.0f, -1.0f), 5, 6);
        firstDoor = &door(0, 1, 3.0f);
        secondDoor = &door(1, 2, 7.0f);
        // routes, requests and pointer are each built from a reference to the one before, in the
        // same order as their declarations. Destruction therefore removes pointer first and routes
        // last.
        routes = std::make_unique<RoutePlanner>(exits->roomGraph(3),
                                                [this](int a, int b) { return exits->routeRating(a, b); });
        requests = std::make_unique<PlayerRequests>(scene, *routes);
        pointer = std::make_unique<GamePointer>(scene, *requests);
        spawnAll();
        roster->selectSurvivor(0);
        // Forces world transforms and bounds to be current, so picks and positions read right
        // after setup see the spawned bodies.
        scene->getRootSceneNode()->_update(true, false);
    }

    // An empty element stands for a click on the tab itself rather than on one of its icons.
    static GamePointer::Target tab(int index, const std::string& element = "")
    {
        GamePointer::Target target;
        target.tab = index;
        target.tabElement = element;
        return target;
    }

    // Looks the entity up in the scene by name, so the name must belong to something the stage
    // created.
    GamePointer::Target on(const std::string& entity) const
    {
        GamePointer::Target target;
        target.entity = scene->getEntity(entity);
        return target;
    }

    GamePointer::Target onDoor(const ExitDoor& door) const { return on(door.name()); }

    // A place on the shown map: an element, and the room whose rectangle holds it.
    static GamePointer::Target onMap(const std::string& element, int room = -1)
    {
        GamePointer::Target target;
        target.mapElement = element;
        target.mapRoom = room;
        return target;
    }

    // Two presses and releases 0.1 s apart.
    void doubleClick(const GamePointer::Target& target)
    {
        // The one-second step keeps this double click apart from any earlier gesture, while its
        // own two presses are 0.1 s apart.
        clock += 1.0f;
        pointer->leftPressed(target, {0.5f, 0.5f}, clock);
        pointer->leftReleased(target, 0);
        pointer->leftPressed(target, {0.5f, 0.5f}, clock + 0.1f);
        pointer->leftReleased(target, 0);
    }

    // Press and release without moving, the main view on viewedRoom.
    void click(const GamePointer::Target& pressed, const GamePointer::Target& released, int viewedRoom = 0)
    {
        // Press and release carry no move in between, so the gesture never becomes a drag.
        // viewedRoom only tells the release which room the main view shows.
        clock += 1.0f;
        pointer->leftPressed(pressed, {0.5f, 0.5f}, clock);
        pointer->leftReleased(released, viewedRoom);
    }

    void click(const GamePointer::Target& target, int viewedRoom = 0) { click(target, target, viewedRoom); }

    // Press on one target, move to the other far away, release there.
    void drag(const GamePointer::Target& from, const GamePointer::Target& to)
    {
        clock += 1.0f;
        // Pressing at (0.1, 0.1) and moving to (0.8, 0.8) covers about 0.99 in relative units,
        // which the drag cases below treat as a drag.
        pointer->leftPressed(from, {0.1f, 0.1f}, clock);
        pointer->moved(to, {0.8f, 0.8f}, 0);
        pointer->leftReleased(to, 0);
    }

    // The rooms of the survivor's walk under way; none when it has no order.
    std::vector<int> walk(int survivor) const
    {
        const PlayerAction* order = roster->survivor(survivor)->currentOrder();
        if (order == nullptr)
            return {};
        // Any order other than a walk fails the calling test here, even though its route rooms are
        // still returned.
        EXPECT_EQ(order->kind(), PlayerAction::Kind::GoToRoom);
        return order->routeRooms();
    }

    // Lists the order's plan by step name, which lets a test compare the whole sequence of steps
    // of a door crossing.
    static std::vector<std::string> steps(const PlayerAction& order)
    {
        std::vector<std::string> names;
        for (const auto& action : order.plan())
            names.push_back(action->name());
        return names;
    }

    // Survivor stands in room, at point, where a walk would have left it.
    void standIn(int survivor, int room, const Ogre::Vector3& point)
    {
        // The body is moved before the roster's room changes, and the scene is updated last, so
        // the next pick or route planning sees both the new room and the new bounds.
        roster->survivor(survivor)->bodyNode()->setPosition(point);
        roster->moveToRoom(survivor, room);
        scene->getRootSceneNode()->_update(true, false);
    }

    bool idle(int survivor) const { return !roster->survivor(survivor)->hasUnfinishedOrder(); }

    ExitDoor* firstDoor = nullptr;
    ExitDoor* secondDoor = nullptr;
    std::unique_ptr<RoutePlanner> routes;
    std::unique_ptr<PlayerRequests> requests;
    std::unique_ptr<GamePointer> pointer;
    float clock = 0.0f;
};

// Ogre rays expect a unit direction, so any direction given is normalised.
Ogre::Ray rayFrom(const Ogre::Vector3& origin, const Ogre::Vector3& direction)
{
    return Ogre::Ray(origin, direction.normalisedCopy());
}

std::string nameOf(const Ogre::Entity* entity)
{
    // Turns a missed pick into the word "nothing", so a failed expectation still prints something
    // readable.
    return entity == nullptr ? "nothing" : entity->getName();
}

// What stands in the way of a ray passing through the four survivors' bodies, from survivor 3
// to survivor 0: the survivor spoilt by the case, and a selection ring in front of them all.
struct PickCase
{
    std::string name;
    // Changes the roster before the ray is cast. An empty lambda leaves all four survivors
    // pickable.
    std::function<void(CharacterManager&)> spoil;
    // Passed to pick. The cases show that dragging makes a selected or busy survivor pickable
    // again.
    bool dragging;
    std::string picked;
};

// Survivor 3 carries out an order that nothing interrupts.
void keepBusy(CharacterManager& roster)
{
    // The false here is the same flag the door-redirect test passes as mayLeave, so no click can
    // drop this step.
    auto order = std::make_unique<stage::Order>(stage::OrderKind::UseItem);
    order->add(stage::StepKind::UseItem, false);
    roster.giveOrder(3, std::move(order));
}

class GamePointerPickTest : public GamePointerTest, public ::testing::WithParamInterface<PickCase>
{
};

// googletest calls this to print a parameter, so a failing case shows its name instead of raw
// bytes.
void PrintTo(const PickCase& pick, std::ostream* out)
{
    *out << pick.name;
}

// A door leaf in the opening of its frame, the frame in the opening of a wall 4 wide whose box
// covers them, as the levels build them, across the x axis at x = 3; in a scene of the type of
// the test's parameter (the game's is the octree).
class GamePointerDoorPickTest : public ::testing::TestWithParam<const char*>
{
protected:
    // The yaw of -90 degrees in place maps each mesh's width onto world z and its depth onto world
    // x. The wall therefore spans z -2 to 2 and x 2.8 to 3.2, with its opening at |z| < 0.6 and y
    // < 2.2.
    GamePointerDoorPickTest()
    {
        siegetest::prepareEngine();
        // The octree scene type must be registered before createSceneManager is given its name as
        // a parameter.
        HeadlessOgre::loadOctreeSceneManager();
        scene = HeadlessOgre::root().createSceneManager(GetParam());
        siegetest::boxMesh(*scene, "door_model.mesh", 1.0f, 2.0f, 0.1f, "BaseWhite");
        openingMesh(*scene, frameMesh, 1.2f, 2.2f, 0.2f, 1.0f, 2.0f);
        openingMesh(*scene, wallMesh, 4.0f, 3.0f, 0.4f, 1.2f, 2.2f);
        leaf = place("door_00_01_01", "door_model.mesh");
        place("door_frame_00_01_01", frameMesh);
        wall = place("wall_Door_00_01_01", wallMesh);
        // Updates world bounds before the test reads getWorldBoundingBox or casts rays.
        scene->getRootSceneNode()->_update(true, false);
        pointer = std::make_unique<GamePointer>(scene, requests);
    }

    ~GamePointerDoorPickTest() override { HeadlessOgre::root().destroySceneManager(scene); }

    // Every piece goes on its own node at the same place and turn, so the leaf sits inside the
    // frame's opening and the frame inside the wall's.
    Ogre::Entity* place(const std::string& name, const std::string& mesh)
    {
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(3.0f, 0.0f, 0.0f));
        node->yaw(Ogre::Degree(-90.0f));
        Ogre::Entity* entity = scene->createEntity(name, mesh);
        node->attachObject(entity);
        return entity;
    }

    Environment environment;
    Ogre::SceneManager* scene = nullptr;
    Ogre::Entity* leaf = nullptr;
    Ogre::Entity* wall = nullptr;
    // routes is declared before requests because requests holds a reference to it, and members are
    // constructed in declaration order.
    RoutePlanner routes{{}, [](int, int) { return 0; }};
    PlayerRequests requests{nullptr, routes};
    std::unique_ptr<GamePointer> pointer;
};
}

TEST(GamePointerNames, OnlyCharacterAndOneSurvivorDigitNameASurvivor)
{
    // Only "character" followed by exactly one digit from 0 to 3 names a survivor. Case, extra
    // characters, a second digit and other digits all give -1.
    const std::vector<std::pair<std::string, int>> cases = {
        {"character0", 0},  {"character1", 1},  {"character2", 2},  {"character3", 3},
        {"character4", -1}, {"character9", -1}, {"character", -1},  {"character00", -1},
        {"characterX", -1}, {"character-", -1}, {"Character0", -1}, {"character_selection_ring_0", -1},
        {"character_selection_ring", -1},       {"door_00_01_00", -1}, {"", -1},
    };
    for (const auto& [name, survivor] : cases)
        EXPECT_EQ(GamePointer::survivorOfEntity(name), survivor) << "'" << name << "'";
}

TEST_P(GamePointerPickTest, APickMeansTheNearestBodyAClickMayMean)
{
    const PickCase& pick = GetParam();
    // The ring sits at z = 5, between the ray's origin at z = 10 and every body. Since no case
    // expects it, picking must pass through it.
    Ogre::SceneNode* ringNode = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0.0f, 0.0f, 5.0f));
    ringNode->attachObject(scene->createEntity("character_selection_ring_0", stage::boxMesh));
    pick.spoil(*roster);
    scene->getRootSceneNode()->_update(true, false);

    // Aimed along -z at height 1.5, the ray meets survivor 3 at z = 3 first, then survivors 2, 1
    // and 0. Each spoilt survivor pushes the expected pick one body further along.
    const Ogre::Ray ray = rayFrom(Ogre::Vector3(0.0f, 1.5f, 10.0f), Ogre::Vector3::NEGATIVE_UNIT_Z);
    EXPECT_EQ(nameOf(pointer->pick(ray, pick.dragging)), pick.picked);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, GamePointerPickTest,
    ::testing::Values(
        PickCase{"Nearest", [](CharacterManager&) {}, false, "character3"},
        PickCase{"Dead", [](CharacterManager& roster) { roster.survivor(3)->kill(); }, false, "character2"},
        PickCase{"Hidden", [](CharacterManager& roster) { roster.survivor(3)->setVisible(false); }, false, "character2"},
        PickCase{"Selected", [](CharacterManager& roster) { roster.selectSurvivor(3); }, false, "character2"},
        PickCase{"SelectedWhileDragging", [](CharacterManager& roster) { roster.selectSurvivor(3); }, true,
                 "character3"},
        PickCase{"TwoDead",
                 [](CharacterManager& roster) {
                     // With both survivors 3 and 2 dead, the pick falls through to survivor 1.
                     roster.survivor(3)->kill();
                     roster.survivor(2)->kill();
                 },
                 false, "character1"},
        PickCase{"Busy", keepBusy, false, "character2"},
        PickCase{"BusyWhileDragging", keepBusy, true, "character3"}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return info.param.name; });

// Rays through the opening meet the wall's bounding box before the leaf's, so the expected leaf
// picks prove that picking goes by triangles, not by boxes.
TEST_P(GamePointerDoorPickTest, APickMeansTheDoorLeafInTheWallsOpeningByTheirTriangles)
{
    struct Case
    {
        Ogre::Ray ray;
        std::string picked;
    };
    // The first three rays pass inside the opening, one of them coming from the far side along -x.
    // The last two strike the right jamb (z 1.5) and the lintel (y 2.6).
    const std::vector<Case> cases = {
        {rayFrom({1.5f, 1.0f, 0.0f}, Ogre::Vector3::UNIT_X), leaf->getName()},
        {rayFrom({1.5f, 1.9f, 0.3f}, Ogre::Vector3::UNIT_X), leaf->getName()},
        {rayFrom({4.5f, 1.0f, -0.2f}, Ogre::Vector3::NEGATIVE_UNIT_X), leaf->getName()},
        {rayFrom({1.5f, 1.0f, 1.5f}, Ogre::Vector3::UNIT_X), wall->getName()},
        {rayFrom({1.5f, 2.6f, 0.0f}, Ogre::Vector3::UNIT_X), wall->getName()},
    };
    for (const Case& c : cases)
    {
        if (c.picked == leaf->getName())
        {
            const auto wallBox = c.ray.intersects(wall->getWorldBoundingBox(true));
            const auto leafBox = c.ray.intersects(leaf->getWorldBoundingBox(true));
            // The box-order check is only meaningful when both boxes are actually hit, so that is
            // asserted first.
            ASSERT_TRUE(wallBox.first && leafBox.first);
            ASSERT_LT(wallBox.second, leafBox.second) << "the wall's box must be met first";
        }
        EXPECT_EQ(nameOf(pointer->pick(c.ray, false)), c.picked) << c.ray.getOrigin() << " " << c.ray.getDirection();
    }

    // The point on the leaf itself, not on the box around the wall.
    const Ogre::Ray ray = rayFrom({1.5f, 1.0f, 0.0f}, Ogre::Vector3::UNIT_X);
    // pickPoint is asked for a named entity. It must return the point on the leaf's near face, at
    // the minimum x of its world box, and return nothing for an unknown name.
    const std::optional<Ogre::Vector3> onLeaf = pointer->pickPoint(ray, leaf->getName());
    ASSERT_TRUE(onLeaf.has_value());
    const Ogre::AxisAlignedBox leafBox = leaf->getWorldBoundingBox(true);
    EXPECT_NEAR(onLeaf->x, leafBox.getMinimum().x, 1e-3f);
    EXPECT_FALSE(pointer->pickPoint(ray, "no such entity").has_value());
}

INSTANTIATE_TEST_SUITE_P(SceneTypes, GamePointerDoorPickTest,
                         ::testing::Values("DefaultSceneManager", "OctreeSceneManager"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(GamePointerTest, AClickOnATabSelectsALivingCalmSurvivor)
{
    // Stress 60 puts survivor 2 in Panic, asserted on the next line, and survivor 3 dies. Clicks
    // on either tab must leave the selection on survivor 0.
    roster->survivor(2)->setStress(60.0f);
    ASSERT_EQ(roster->survivor(2)->stressState(), PlayableCharacter::Panic);
    roster->survivor(3)->kill();
    struct Case
    {
        GamePointer::Target target;
        int selected;
    };
    const std::vector<Case> cases = {
        {tab(1), 1}, {tab(0), 0}, {tab(2), 0}, {tab(3), 0}, {tab(1, "ItemIcon1"), 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        // Each case starts from survivor 0 selected, so a refused selection shows up as 0.
        roster->selectSurvivor(0);
        click(cases[i].target);
        EXPECT_EQ(roster->selectedIndex(), cases[i].selected) << "case " << i;
        for (int survivor = 0; survivor < 4; ++survivor)
            EXPECT_EQ(roster->survivor(survivor)->isSelected(), survivor == cases[i].selected)
                << "case " << i << ", survivor " << survivor;
        EXPECT_TRUE(walk(cases[i].selected).empty()) << "a selection gives no order";
    }
}

TEST_F(GamePointerTest, OnTheMapAnIconOrATabDraggedOntoARoomSendsItsSurvivorThere)
{
    // A panicking survivor's icon gives no walk; the fourth case checks this.
    roster->survivor(2)->setStress(60.0f);
    struct Case
    {
        const char* what;
        GamePointer::Target from;
        GamePointer::Target to;
        int survivor;
        std::vector<int> walk;
    };
    const std::vector<Case> cases = {
        {"an icon onto another room", onMap("Character1", 0), onMap("Room02", 2), 1, {0, 1, 2}},
        {"a tab onto another room", tab(3), onMap("Room01", 1), 3, {0, 1}},
        {"an icon onto its own room", onMap("Character0", 0), onMap("Room00", 0), 0, {}},
        {"a panicking survivor's icon", onMap("Character2", 0), onMap("Room01", 1), 2, {}},
        {"an icon onto the map's background", onMap("Character0", 0), onMap("MapBackground"), 0, {}},
    };
    for (const Case& test : cases)
    {
        drag(test.from, test.to);
        EXPECT_EQ(walk(test.survivor), test.walk) << test.what;
        // Orders are cancelled between cases, so each case's walk starts from no order.
        roster->cancelAllOrders(test.survivor);
    }
}

TEST_F(GamePointerTest, OnTheMapAClickSelectsAndADoubleClickLooksIntoTheRoom)
{
    click(onMap("Character1", 0));
    EXPECT_EQ(roster->selectedIndex(), 1);
    // Pressed on one icon and released on a room, the click does not select survivor 2.
    click(onMap("Character2", 0), onMap("Room00", 0));
    EXPECT_EQ(roster->selectedIndex(), 1) << "released off the icon it was pressed on";
    click(onMap("Room00", 0));
    EXPECT_EQ(roster->selectedIndex(), 1) << "a room takes a double click";
    EXPECT_TRUE(walk(1).empty());

    // The refusal for an empty room is checked only through what is printed to stdout, so stdout
    // is captured around the double click.
    testing::internal::CaptureStdout();
    doubleClick(onMap("Room02", 2));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("No double click"), std::string::npos)
        << "nobody lives in room 2";
    doubleClick(onMap("Character3", 0));
    EXPECT_EQ(roster->selectedIndex(), 3);

    EXPECT_FALSE(pointer->isWayOutTaken());
    // A single click on this element sets the way-out flag; no double click is needed.
    click(onMap("CornerRight"));
    EXPECT_TRUE(pointer->isWayOutTaken()) << "the map's way-out button ends the game";
}

TEST_F(GamePointerTest, TheActionIconOfATabStopsItsSurvivorAndKeepsTheSelection)
{
    for (const int survivor : {0, 1})
    {
        ASSERT_TRUE(requests->sendToRoom(survivor, 1));
        // One frame of 0.05 s starts the walk, so the survivor is under way when the action icon
        // is clicked.
        roster->updateAll(stage::frame(0.05f));
        ASSERT_FALSE(idle(survivor));
        const std::string icon = "ActionIcon" + std::to_string(survivor);

        testing::internal::CaptureStdout();
        // The press on the tab and the release on its action icon count as one click on the icon.
        click(tab(survivor), tab(survivor, icon));
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(idle(survivor)) << icon;
        EXPECT_NE(trace.find(roster->survivor(survivor)->who() + " stops"), std::string::npos) << trace;
        // Stopping survivor 1 does not change the selection, which stays on survivor 0.
        EXPECT_EQ(roster->selectedIndex(), 0) << icon;
        const Ogre::Vector3 stopped = roster->position(survivor);
        // The always-false predicate makes runUntil run all 200 frames of 0.05 s, which is 10 s of
        // game time in which a stopped survivor must not move.
        runUntil([] { return false; }, 0.05f, 200);
        EXPECT_EQ(roster->position(survivor), stopped) << icon;
        EXPECT_EQ(roster->room(survivor), 0) << icon;
    }
    // The door stays shut and no room-entry event fires, so the stop lands before the door was
    // reached.
    EXPECT_FLOAT_EQ(firstDoor->openAngle(), 0.0f);
    EXPECT_TRUE(std::none_of(scripts.events.begin(), scripts.events.end(), [](const std::string& event) {
        return event.rfind("CharacterEntersRoom", 0) == 0;
    }));
}

TEST_F(GamePointerTest, ATabDraggedOntoAnotherSurvivorSendsItsSurvivorToThatRoom)
{
    // Survivor 2 is placed in room 1 at x 5 and survivor 3 in room 2 at x 9, so drops onto them
    // aim at rooms one and two doors away.
    standIn(2, 1, Ogre::Vector3(5.0f, 0.0f, 0.0f));
    standIn(3, 2, Ogre::Vector3(9.0f, 0.0f, 0.0f));
    struct Case
    {
        int dragged;
        GamePointer::Target dropped;
        std::vector<int> walk;
    };
    const std::vector<Case> cases = {
        {0, tab(2), {0, 1}},           {1, on("character2"), {0, 1}}, {1, tab(3), {0, 1, 2}},
        {0, on("character3"), {0, 1, 2}}, {2, tab(0), {1, 0}},       {0, tab(0), {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        drag(tab(c.dragged), c.dropped);
        EXPECT_EQ(walk(c.dragged), c.walk) << "case " << i;
        // A drag gives an order without moving the selection, which stays on survivor 0.
        EXPECT_EQ(roster->selectedIndex(), 0) << "case " << i;
        roster->cancelAllOrders(c.dragged);
    }

    roster->survivor(3)->kill();
    // Survivor 3 is dead, so a drop onto its tab plans no walk.
    drag(tab(0), tab(3));
    EXPECT_TRUE(walk(0).empty()) << "nobody to join";

    drag(tab(1), tab(2));
    ASSERT_EQ(walk(1), (std::vector<int>{0, 1}));
    // Without a frame limit, this runs until survivor 1 finishes its walk and reaches room 1.
    runUntil([&] { return idle(1); }, 0.05f);
    EXPECT_EQ(roster->room(1), 1);
}

TEST_F(GamePointerTest, AClickOnADoorOfTheSelectedSurvivorsRoomSendsItThrough)
{
    standIn(2, 1, Ogre::Vector3(5.0f, 0.0f, 0.0f));
    struct Case
    {
        int selected;
        const ExitDoor* door;
        int viewedRoom;
        std::vector<int> walk;
    };
    // The walk always starts from the selected survivor's own room, whichever room viewedRoom says
    // the main view shows.
    const std::vector<Case> cases = {
        {0, firstDoor, 0, {0, 1}},
        {2, firstDoor, 1, {1, 0}},
        {2, secondDoor, 1, {1, 2}},
        // The main view may show another room than the selected survivor's.
        {2, firstDoor, 0, {1, 0}},
        {0, firstDoor, 1, {0, 1}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        roster->selectSurvivor(c.selected);
        click(onDoor(*c.door), c.viewedRoom);
        EXPECT_EQ(walk(c.selected), c.walk) << "case " << i;
        roster->cancelAllOrders(c.selected);
    }

    roster->selectSurvivor(0);
    click(onDoor(*firstDoor));
    const PlayerAction* order = roster->survivor(0)->currentOrder();
    ASSERT_NE(order, nullptr);
    // A door crossing is planned as these five steps, in this order.
    EXPECT_EQ(steps(*order), (std::vector<std::string>{"Move", "Rotate", "OpenDoor", "MoveOld", "CloseDoor"}));
    runUntil([&] { return idle(0); }, 0.05f);
    EXPECT_EQ(roster->room(0), 1);
    // The survivor ends within 0.03 of stand point 3.8 on room 1's side of the door at x 3, and
    // the door is closed again afterwards.
    EXPECT_LE(flat(roster->position(0)).distance(Ogre::Vector3(3.8f, 0.0f, 0.0f)), 0.03f);
    EXPECT_FLOAT_EQ(firstDoor->openAngle(), 0.0f);
}

// A click on a door redirects a busy survivor: its order is dropped from the first step it may
// leave on; a step it may not leave (nailing, lifting) keeps the order and the click asks nothing.
TEST_F(GamePointerTest, AClickOnADoorRedirectsABusySurvivorFromItsFirstStepItMayLeave)
{
    for (const bool mayLeave : {true, false})
    {
        SCOPED_TRACE(mayLeave ? "walking to the item" : "lifting it");
        const int survivor = mayLeave ? 0 : 1;
        auto busy = std::make_unique<stage::Order>(stage::OrderKind::LiftItem);
        // The second argument decides whether the step may be left. Only the leavable step is
        // replaced by a walk, and the other keeps its LiftItem order.
        busy->add(stage::StepKind::LiftItem, mayLeave);
        ASSERT_TRUE(roster->giveOrder(survivor, std::move(busy)));
        roster->selectSurvivor(survivor);
        click(onDoor(*firstDoor));
        EXPECT_EQ(stage::orderKind(*roster->survivor(survivor)),
                  mayLeave ? stage::OrderKind::GoToRoom : stage::OrderKind::LiftItem);
    }
}

TEST_F(GamePointerTest, ADoorTheSurvivorCannotUseGivesNoOrderAndTheSurvivorSaysWhy)
{
    testing::internal::CaptureStdout();
    // The second door joins rooms 1 and 2, not survivor 0's room. The click only prints a trace
    // and neither walks nor shows a bubble.
    click(onDoor(*secondDoor));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("NO SCENE NODE FOUND"), std::string::npos);
    EXPECT_TRUE(walk(0).empty()) << "the second door is not of room 0";
    EXPECT_TRUE(messages.bubbles.empty());

    siegetest::PileItem plank(5, 1000);
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { firstDoor->setState(ExitState::UnderAttack); }, "refusalDoorAttacked"},
        {[&] { firstDoor->setState(ExitState::Broken); }, "refusalDoorBroken"},
        {[&] { firstDoor->barricadeWithItem(plank, 1); }, "refusalDoorBarricaded"},
    };
    for (const auto& [spoil, key] : cases)
    {
        // The door goes back to Idle before each spoil, so each case shows the refusal for its own
        // state alone.
        firstDoor->setState(ExitState::Idle);
        spoil();
        messages.bubbles.clear();
        testing::internal::CaptureStdout();
        click(onDoor(*firstDoor));
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(walk(0).empty()) << key;
        // The bubble text must equal the text looked up for the key, and the same text must appear
        // in the printed trace after "refuses: ".
        const std::string text = texts.miscText(0, key);
        ASSERT_FALSE(text.empty()) << key;
        ASSERT_EQ(messages.bubbles.size(), 1u) << key;
        EXPECT_EQ(messages.bubbles[0].survivor, 0) << key;
        EXPECT_EQ(messages.bubbles[0].text, text) << key;
        EXPECT_NE(trace.find(roster->survivor(0)->who() + " refuses: " + text), std::string::npos) << trace;
    }
}

TEST_F(GamePointerTest, OnlyALeftClickWithoutADragGivesAnOrder)
{
    struct Case
    {
        std::string name;
        std::function<void(const GamePointer::Target&)> gesture;
        bool ordered;
    };
    const std::vector<Case> cases = {
        {"click", [&](const GamePointer::Target& door) { click(door); }, true},
        {"move within the drag threshold",
         [&](const GamePointer::Target& door) {
             pointer->leftPressed(door, {0.5f, 0.5f}, clock += 1.0f);
             // Half the drag threshold keeps the gesture a click, so the door still gives an
             // order.
             pointer->moved(door, {0.5f + 0.5f * GamePointer::dragThreshold, 0.5f}, 0);
             pointer->leftReleased(door, 0);
         },
         true},
        {"another button released meanwhile",
         [&](const GamePointer::Target& door) {
             pointer->leftPressed(door, {0.5f, 0.5f}, clock += 1.0f);
             // cancelLeft drops the pending press, so the release that follows gives no order.
             pointer->cancelLeft();
             pointer->leftReleased(door, 0);
         },
         false},
        {"drag across",
         [&](const GamePointer::Target& door) {
             pointer->leftPressed(door, {0.5f, 0.5f}, clock += 1.0f);
             // Twice the threshold turns the press into a drag, and a drag onto the door gives no
             // order.
             pointer->moved(door, {0.5f, 0.5f + 2.0f * GamePointer::dragThreshold}, 0);
             EXPECT_TRUE(pointer->isDragging());
             pointer->leftReleased(door, 0);
         },
         false},
        {"drag from elsewhere",
         [&](const GamePointer::Target& door) {
             // A press on nothing followed by a move onto the door is not a click on the door.
             pointer->leftPressed(GamePointer::Target(), {0.2f, 0.5f}, clock += 1.0f);
             pointer->moved(door, {0.5f, 0.5f}, 0);
             pointer->leftReleased(door, 0);
         },
         false},
        {"release without a press", [&](const GamePointer::Target& door) { pointer->leftReleased(door, 0); }, false},
    };
    for (const Case& c : cases)
    {
        c.gesture(onDoor(*firstDoor));
        const std::vector<int> expected = c.ordered ? std::vector<int>{0, 1} : std::vector<int>{};
        EXPECT_EQ(walk(0), expected) << c.name;
        // Every gesture must leave the pointer with no button down and no drag, so the next case
        // starts clean.
        EXPECT_FALSE(pointer->isLeftDown()) << c.name;
        EXPECT_FALSE(pointer->isDragging()) << c.name;
        roster->cancelAllOrders(0);
    }
}

namespace
{
// The social menu as the game's media lay it out: the panel and its four choices, each a
// panel holding its caption.
void prepareSocialMenu()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // Overlays live in the singleton beyond a single test, so the menu is built only once.
    // Creating the same names twice would collide.
    if (overlays.getByName("Overlays/SocialInteraction") != nullptr)
        return;
    Ogre::Overlay* menu = overlays.create("Overlays/SocialInteraction");
    const auto panel = [&overlays](const std::string& name, float left, float top, float width, float height) {
        auto* element = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", name));
        element->setMetricsMode(Ogre::GMM_RELATIVE);
        element->setPosition(left, top);
        element->setDimensions(width, height);
        return element;
    };
    // All panels use relative metrics. Choices are 0.118 by 0.078, placed in two columns at 0.002
    // and 0.124 and two rows at 0.002 and 0.084.
    Ogre::OverlayContainer* background = panel("SocialInteractionPanel", 0.4f, 0.3f, 0.244f, 0.164f);
    menu->add2D(background);
    for (const auto& [name, left, top] : {std::tuple{"BeliefFriendly", 0.002f, 0.002f}, {"BeliefImportant", 0.124f, 0.002f},
                                          {"SpeakFriendly", 0.002f, 0.084f}, {"SpeakImportant", 0.124f, 0.084f}})
    {
        Ogre::OverlayContainer* choice = panel(std::string(name) + "Panel", left, top, 0.118f, 0.078f);
        background->addChild(choice);
        // Each choice panel holds a text area named after the choice. Its caption is filled in by
        // the code under test and is checked below.
        choice->addChild(overlays.createOverlayElement("TextArea", name));
    }
}

class GamePointerSocialTest : public GamePointerTest
{
protected:
    GamePointerSocialTest() { prepareSocialMenu(); }

    // The middle of a choice of the shown menu, in relative units.
    static Ogre::Vector2 middleOf(const std::string& choice)
    {
        // For SpeakImportantPanel this gives 0.4 + 0.124 + 0.059 = 0.583 across and 0.3 + 0.084 +
        // 0.039 = 0.423 down.
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        const Ogre::OverlayElement* panel = overlays.getOverlayElement("SocialInteractionPanel");
        const Ogre::OverlayElement* element = overlays.getOverlayElement(choice);
        return {panel->getLeft() + element->getLeft() + element->getWidth() / 2.0f,
                panel->getTop() + element->getTop() + element->getHeight() / 2.0f};
    }

    // A click at that place of the screen, on nothing of the world.
    void clickAt(const Ogre::Vector2& place)
    {
        clock += 1.0f;
        // An empty Target means the press hits nothing in the world, so only the screen place can
        // matter.
        pointer->leftPressed(GamePointer::Target(), place, clock);
        pointer->leftReleased(GamePointer::Target(), 0);
    }

    static bool menuShown()
    {
        // getByName is only dereferenced after the fixture has built the menu.
        return Ogre::OverlayManager::getSingleton().getByName("Overlays/SocialInteraction")->isVisible();
    }
};
}

TEST_F(GamePointerSocialTest, AClickOnAnotherSurvivorOpensTheSocialMenuWhoseChoiceSendsTheSelectedToTalk)
{
    struct Case
    {
        const char* choice;
        bool persuasion;
        int manner;
    };
    for (const Case& c : {Case{"BeliefFriendlyPanel", true, 0}, Case{"BeliefImportantPanel", true, 1},
                          Case{"SpeakFriendlyPanel", false, 0}, Case{"SpeakImportantPanel", false, 1}})
    {
        SCOPED_TRACE(c.choice);
        testing::internal::CaptureStdout();
        // A click on another survivor's body opens the menu aimed at that survivor, without
        // changing the selection.
        click(on("character1"));
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_NE(trace.find("Display interaction menu"), std::string::npos);
        ASSERT_TRUE(menuShown());
        EXPECT_EQ(pointer->interactionTarget(), 1);
        EXPECT_EQ(roster->selectedIndex(), 0) << "the click selects nobody";
        EXPECT_EQ(Ogre::OverlayManager::getSingleton().getOverlayElement("BeliefFriendly")->getCaption(),
                  "Friendly\npersuasion");

        // The choice is clicked by screen place alone, which checks that the menu hit-tests its
        // panels' rectangles.
        clickAt(middleOf(c.choice));
        EXPECT_FALSE(menuShown());
        EXPECT_EQ(pointer->interactionTarget(), -1);
        const PlayerAction* order = roster->survivor(0)->currentOrder();
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->kind(), PlayerAction::Kind::Speak);
        // The speak step is the last one in the plan; its listener, persuasion flag and manner
        // must match the chosen panel.
        const auto* speak = dynamic_cast<const CharacterActionSpeak*>(order->plan().back().get());
        ASSERT_NE(speak, nullptr);
        EXPECT_EQ(speak->listener(), 1);
        EXPECT_EQ(speak->isPersuasion(), c.persuasion);
        EXPECT_EQ(speak->manner(), c.manner);
        // The listener is made to wait for the speaker.
        EXPECT_EQ(stage::orderKind(*roster->survivor(1)), stage::OrderKind::SpeakWait);
        // Both orders are cancelled, so the next choice starts with both survivors free.
        roster->cancelAllOrders(0);
        roster->cancelAllOrders(1);
    }

    // A panicking survivor is talked to; a dead one, or the selected one, opens nothing.
    roster->survivor(2)->setStress(60.0f);
    click(on("character2"));
    EXPECT_TRUE(menuShown());
    clickAt(middleOf("SpeakFriendlyPanel"));
    EXPECT_EQ(stage::orderKind(*roster->survivor(0)), stage::OrderKind::Speak);
    // A panicking listener still gets talked to but is given no SpeakWait order.
    EXPECT_EQ(stage::orderKind(*roster->survivor(2)), std::nullopt) << "no wait for a panicking listener";
    roster->cancelAllOrders(0);
    roster->survivor(3)->kill();
    // Neither the dead survivor 3 nor the selected survivor 0 opens the menu.
    click(on("character3"));
    click(on("character0"));
    EXPECT_FALSE(menuShown());
}

TEST_F(GamePointerSocialTest, AChoiceIsRefusedWhileEitherSurvivorHasAnOrderAndTheMenuClosesAnyway)
{
    struct Case
    {
        const char* what;
        int busy;
        Ogre::Vector2 place;
    };
    // The click at (0.05, 0.95) lies outside the menu panel, which spans x 0.4 to 0.644, so it
    // closes the menu without choosing.
    for (const Case& c : {Case{"the speaker busy", 0, middleOf("SpeakFriendlyPanel")},
                          Case{"the listener busy", 1, middleOf("BeliefFriendlyPanel")},
                          Case{"a click beside the choices", -1, {0.05f, 0.95f}}})
    {
        SCOPED_TRACE(c.what);
        click(on("character1"));
        ASSERT_TRUE(menuShown());
        if (c.busy >= 0)
        {
            auto order = std::make_unique<stage::Order>(stage::OrderKind::UseItem);
            order->add(stage::StepKind::UseItem, false);
            // The busy order is given only after the menu is open, so it is the choice itself that
            // must be refused.
            ASSERT_TRUE(roster->giveOrder(c.busy, std::move(order)));
        }
        clickAt(c.place);
        EXPECT_FALSE(menuShown());
        EXPECT_NE(stage::orderKind(*roster->survivor(0)), stage::OrderKind::Speak);
        EXPECT_NE(stage::orderKind(*roster->survivor(1)), stage::OrderKind::SpeakWait);
        // Cancelling the first step of any order left over frees both survivors for the next case.
        for (const int survivor : {0, 1})
            if (PlayerAction* order = roster->survivor(survivor)->currentOrder())
                order->plan().front()->cancel();
    }
}
