#include "world/WalkMap.h"

#include "siege/SiegeTestScene.h"
#include "world/PathNode.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSceneQuery.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <string>
#include <vector>

// Walk maps laid over small scenes of boxes: which steps are free, the nodes of each room, and
// the shortest paths between them. The game casts its rays in the octree scene manager; the
// engine's generic one is tested too, since tools and tests use it.
namespace
{
const float spacing = 0.5f;
const float nodeHeight = 0.15f;

// The scene manager type, made available first.
std::string sceneTypeName(const std::string& type)
{
    siegetest::prepareEngine();
    HeadlessOgre::loadOctreeSceneManager();
    return type;
}

// The engine log's lines while it lives.
struct LogLines : Ogre::LogListener
{
    LogLines() { Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this); }
    ~LogLines() override { Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(this); }
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        lines.push_back(message);
    }
    std::vector<std::string> lines;
};

// A scene of boxes and a walk map over it, in the scene manager type of the test's parameter.
class WalkMapTest : public ::testing::TestWithParam<const char*>
{
protected:
    WalkMapTest()
    {
        scene = HeadlessOgre::root().createSceneManager(sceneTypeName(GetParam()));
        siegetest::boxMesh(*scene, "unit_box.mesh", 1.0f, 1.0f, 1.0f, "BaseWhite");
        walkMap = std::make_unique<WalkMap>(scene);
    }

    ~WalkMapTest() override
    {
        walkMap.reset();
        HeadlessOgre::root().destroySceneManager(scene);
    }

    // An object of the scene filling the box from low to high.
    void box(const std::string& name, const Ogre::Vector3& low, const Ogre::Vector3& high)
    {
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(
            Ogre::Vector3((low.x + high.x) / 2.0f, low.y, (low.z + high.z) / 2.0f));
        node->setScale(high - low);
        node->attachObject(scene->createEntity(name, "unit_box.mesh"));
    }

    // A wall of furniture from x0 to x1 and z0 to z1, a metre high.
    void wall(const std::string& name, float x0, float x1, float z0, float z1)
    {
        box(name, Ogre::Vector3(x0, 0.0f, z0), Ogre::Vector3(x1, 1.0f, z1));
    }

    bool walkable(const Ogre::Vector3& from, const Ogre::Vector3& to)
    {
        scene->getRootSceneNode()->_update(true, false);
        return walkMap->isWalkable(from, to);
    }

    // Room's grid of columns x rows nodes on the floor at height 0, cell (0, 0) centred on
    // origin + (0.25, 0, 0.25), laid and linked as a room does.
    void layRoom(int room, int columns, int rows, const Ogre::Vector3& origin = Ogre::Vector3::ZERO)
    {
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                walkMap->createNode(origin + Ogre::Vector3(spacing * (c + 0.5f), 0.0f, spacing * (r + 0.5f)), room, c, r);
        walkMap->linkRoom(room);
    }

    const PathNode& node(int room, int column, int row) const
    {
        const PathNode* found = walkMap->nodeAt(room, column, row);
        if (found == nullptr)
            throw std::logic_error("no node " + std::to_string(column) + ", " + std::to_string(row));
        return *found;
    }

    Ogre::SceneManager* scene = nullptr;
    std::unique_ptr<WalkMap> walkMap;
};

// The slot of the neighbour next, or -1.
int slotOf(const PathNode& from, const PathNode* next)
{
    for (int slot = 0; slot < PathNode::slotCount; ++slot)
        if (from.neighbour(slot) == next)
            return slot;
    return -1;
}

// The length of the walk along the path and on to the destination, each step checked free.
double walkedLength(const std::vector<const PathNode*>& path, const PathNode& destination)
{
    std::vector<const PathNode*> walk = path;
    walk.push_back(&destination);
    double length = 0.0;
    for (std::size_t i = 0; i + 1 < walk.size(); ++i)
    {
        const int slot = slotOf(*walk[i], walk[i + 1]);
        EXPECT_GE(slot, 0) << walk[i]->name() << " to " << walk[i + 1]->name() << " is not a step";
        EXPECT_TRUE(slot >= 0 && walk[i]->isWalkable(slot)) << walk[i]->name() << " to " << walk[i + 1]->name();
        length += walk[i]->position().distance(walk[i + 1]->position());
    }
    return length;
}

// The length of the shortest walk from start to every node it reaches by free steps, by a plain
// Dijkstra over the nodes' links.
std::map<const PathNode*, double> shortestWalks(const PathNode& start)
{
    std::map<const PathNode*, double> shortest;
    using Entry = std::pair<double, const PathNode*>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({0.0, &start});
    while (!open.empty())
    {
        const auto [length, node] = open.top();
        open.pop();
        if (!shortest.emplace(node, length).second)
            continue;
        for (int slot = 0; slot < PathNode::slotCount; ++slot)
            if (node->isWalkable(slot) && shortest.count(node->neighbour(slot)) == 0)
                open.push({length + node->position().distance(node->neighbour(slot)->position()), node->neighbour(slot)});
    }
    return shortest;
}

double octileLength(int straight, int diagonal)
{
    return spacing * (straight + diagonal * std::sqrt(2.0));
}
}

INSTANTIATE_TEST_SUITE_P(SceneTypes, WalkMapTest, ::testing::Values("DefaultSceneManager", "OctreeSceneManager"),
                         [](const auto& info) { return std::string(info.param); });

// The engine's ray query measures hit distances in multiples of the ray's direction as given:
// with the step itself as direction, 1 is the target, whatever the step's length.
TEST_P(WalkMapTest, RayDistancesComeInStepsOfTheDirection)
{
    wall("crate", 0.3f, 0.4f, -1.0f, 1.0f);
    scene->getRootSceneNode()->_update(true, false);
    Ogre::RaySceneQuery* query = scene->createRayQuery(Ogre::Ray(), 0xFFFFFFFF);
    query->setSortByDistance(true);
    for (const float step : {0.5f, 2.0f})
    {
        query->setRay(Ogre::Ray(Ogre::Vector3(0.0f, nodeHeight, 0.0f), Ogre::Vector3(step, 0.0f, 0.0f)));
        const Ogre::RaySceneQueryResult& hits = query->execute();
        ASSERT_EQ(hits.size(), 1u) << step;
        EXPECT_FLOAT_EQ(hits[0].distance, 0.3f / step) << "a step of " << step;
    }
    scene->destroyQuery(query);
}

TEST_P(WalkMapTest, StepsAreFreeUntilSomethingButASurvivorStandsBeforeTheTarget)
{
    // One lane per case, ten metres apart along z; every step starts at x = 0.
    const auto lane = [](int k) { return 10.0f * static_cast<float>(k); };
    wall("crate", 0.2f, 0.3f, lane(1) - 1.0f, lane(1) + 1.0f);
    wall("near_shelf", 0.45f, 0.5f, lane(2) - 1.0f, lane(2) + 1.0f);
    wall("far_shelf", 0.55f, 0.6f, lane(3) - 1.0f, lane(3) + 1.0f);
    wall("long_near", 1.8f, 1.9f, lane(4) - 1.0f, lane(4) + 1.0f);
    wall("long_far", 2.2f, 2.3f, lane(5) - 1.0f, lane(5) + 1.0f);
    wall("diagonal_near", 0.45f, 0.6f, lane(6) - 1.0f, lane(6) + 2.0f);
    wall("diagonal_far", 0.55f, 0.7f, lane(7) - 1.0f, lane(7) + 2.0f);
    wall("character0", 0.2f, 0.3f, lane(8) - 1.0f, lane(8) + 1.0f);
    wall("character1", 0.1f, 0.2f, lane(9) - 1.0f, lane(9) + 1.0f);
    wall("crate_behind_survivor", 0.3f, 0.4f, lane(9) - 1.0f, lane(9) + 1.0f);
    // A first floor: its slab, then a chair ahead in one lane and a table past the target in
    // the next. A ray that climbs as high as its origin per step flies over both.
    box("slab", Ogre::Vector3(-5.0f, 2.9f, lane(10) - 1.0f), Ogre::Vector3(5.0f, 3.0f, lane(11) + 1.0f));
    box("chair", Ogre::Vector3(0.2f, 3.0f, lane(10) - 1.0f), Ogre::Vector3(0.3f, 3.5f, lane(10) + 1.0f));
    box("table", Ogre::Vector3(0.7f, 3.0f, lane(11) - 1.0f), Ogre::Vector3(0.8f, 3.8f, lane(11) + 1.0f));

    // A room's camera looking along the step, its frustum a metre deep.
    Ogre::Camera* camera = scene->createCamera("Camera12");
    camera->setNearClipDistance(0.05f);
    camera->setFarClipDistance(1.0f);
    Ogre::SceneNode* eye = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0.25f, 0.5f, lane(12)));
    eye->setDirection(Ogre::Vector3::UNIT_X, Ogre::Node::TS_WORLD);
    eye->attachObject(camera);

    const float y = nodeHeight;
    const float upstairs = 3.0f + nodeHeight;
    const struct
    {
        const char* what;
        Ogre::Vector3 from;
        Ogre::Vector3 to;
        bool free;
    } cases[] = {
        {"nothing hit", {0.0f, y, lane(0)}, {0.5f, y, lane(0)}, true},
        {"a crate halfway", {0.0f, y, lane(1)}, {0.5f, y, lane(1)}, false},
        {"a shelf at 0.9 step", {0.0f, y, lane(2)}, {0.5f, y, lane(2)}, false},
        {"a shelf at 1.1 steps", {0.0f, y, lane(3)}, {0.5f, y, lane(3)}, true},
        {"a long step, a wall at 0.9 of it", {0.0f, y, lane(4)}, {2.0f, y, lane(4)}, false},
        {"a long step, a wall at 1.1 of it", {0.0f, y, lane(5)}, {2.0f, y, lane(5)}, true},
        {"a diagonal step, at 0.9 of it", {0.0f, y, lane(6)}, {0.5f, y, lane(6) + 0.5f}, false},
        {"a diagonal step, at 1.1 of it", {0.0f, y, lane(7)}, {0.5f, y, lane(7) + 0.5f}, true},
        {"a survivor halfway", {0.0f, y, lane(8)}, {0.5f, y, lane(8)}, true},
        {"a crate behind a survivor", {0.0f, y, lane(9)}, {0.5f, y, lane(9)}, false},
        {"upstairs, a chair ahead", {0.0f, upstairs, lane(10)}, {0.5f, upstairs, lane(10)}, false},
        {"upstairs, a table past the target", {0.0f, upstairs, lane(11)}, {0.5f, upstairs, lane(11)}, true},
        {"a camera's view", {0.0f, y, lane(12)}, {0.5f, y, lane(12)}, true},
        {"a target higher than the origin", {0.0f, y, lane(1)}, {0.5f, y + 2.0f, lane(1)}, false},
    };
    for (const auto& step : cases)
        EXPECT_EQ(walkable(step.from, step.to), step.free) << step.what;
}

// A room's box holds the origins of its steps and does not block them; a crate does so only from
// outside: stepping out of it is free, stepping into it is not.
TEST_P(WalkMapTest, EachDirectionOfAStepIsTestedOnItsOwn)
{
    box("room_box", Ogre::Vector3(-1.0f, -0.1f, -1.0f), Ogre::Vector3(3.0f, 3.0f, 3.0f));
    // Over the cells of column 0, rows 0 and 1.
    wall("crate", 0.1f, 0.4f, 0.1f, 0.9f);
    layRoom(4, 3, 2);
    const PathNode& inCrate = node(4, 0, 0);
    const PathNode& outside = node(4, 1, 0);
    ASSERT_EQ(inCrate.neighbour(6), &outside);
    ASSERT_EQ(outside.neighbour(1), &inCrate);
    EXPECT_TRUE(inCrate.isWalkable(6)) << "out of the crate";
    EXPECT_FALSE(outside.isWalkable(1)) << "into the crate";
    EXPECT_TRUE(node(4, 0, 1).isWalkable(3)) << "inside the crate";
    EXPECT_TRUE(outside.isWalkable(7)) << "beside it";
    EXPECT_EQ(node(4, 2, 1).neighbour(7), nullptr) << "past the grid's corner";
    EXPECT_FALSE(node(4, 2, 1).isWalkable(7));
}

TEST_P(WalkMapTest, NodesAreNamedAndFoundByRoomColumnAndRow)
{
    const struct
    {
        int room, column, row;
        const char* name;
    } named[] = {{3, 7, 12, "path_node_03_007_012"}, {12, 100, 5, "path_node_12_100_005"}, {0, 0, 0, "path_node_00_000_000"}};
    for (const auto& n : named)
    {
        walkMap->createNode(Ogre::Vector3(1.0f, 2.0f, 3.0f), n.room, n.column, n.row);
        ASSERT_NE(walkMap->nodeAt(n.room, n.column, n.row), nullptr) << n.name;
        EXPECT_EQ(walkMap->nodeAt(n.room, n.column, n.row)->name(), n.name);
    }
    EXPECT_EQ(node(3, 7, 12).position(), Ogre::Vector3(1.0f, 2.0f + nodeHeight, 3.0f));

    layRoom(5, 4, 3, Ogre::Vector3(10.0f, 0.0f, 0.0f));
    layRoom(6, 4, 3, Ogre::Vector3(20.0f, 0.0f, 0.0f));
    walkMap->createNode(Ogre::Vector3(99.0f, 0.0f, 0.0f), 5, 1, 1);
    EXPECT_EQ(walkMap->nodeCount(5), 12u) << "a second node at a place is ignored";
    EXPECT_EQ(walkMap->nodeCount(6), 12u);
    EXPECT_EQ(walkMap->nodeCount(7), 0u);
    EXPECT_FLOAT_EQ(node(5, 1, 1).position().x, 10.75f);
    EXPECT_FLOAT_EQ(node(6, 1, 1).position().x, 20.75f) << "each room its own grid";
    EXPECT_EQ(node(5, 3, 2).room(), 5);
    EXPECT_EQ(walkMap->nodeAt(5, 4, 0), nullptr);
    EXPECT_EQ(walkMap->nodeAt(5, -1, 0), nullptr);
    EXPECT_EQ(walkMap->nodeAt(7, 0, 0), nullptr);
    EXPECT_EQ(node(5, 1, 1).neighbour(0), &node(5, 0, 0));
    EXPECT_EQ(node(5, 1, 1).neighbour(7), &node(5, 2, 2));
    EXPECT_TRUE(node(5, 1, 1).isWalkable(7)) << "open floor";
    walkMap->linkRoom(8);
}

TEST_P(WalkMapTest, NearestNodeKeepsTheEarlierRegisteredOnATie)
{
    // Room 1 lays (0, 0) then (1, 0); room 2 the other way round. The point lies halfway.
    walkMap->createNode(Ogre::Vector3(0.25f, 0.0f, 0.0f), 1, 0, 0);
    walkMap->createNode(Ogre::Vector3(0.75f, 0.0f, 0.0f), 1, 1, 0);
    walkMap->createNode(Ogre::Vector3(0.75f, 0.0f, 0.0f), 2, 1, 0);
    walkMap->createNode(Ogre::Vector3(0.25f, 0.0f, 0.0f), 2, 0, 0);
    const Ogre::Vector3 halfway(0.5f, nodeHeight, 0.0f);
    EXPECT_EQ(walkMap->nearestNode(1, halfway), &node(1, 0, 0));
    EXPECT_EQ(walkMap->nearestNode(2, halfway), &node(2, 1, 0));
    EXPECT_EQ(walkMap->nearestNode(1, Ogre::Vector3(0.7f, 5.0f, 0.0f)), &node(1, 1, 0));
    EXPECT_EQ(walkMap->nearestNode(1, Ogre::Vector3(1001.0f, 0.0f, 0.0f)), nullptr) << "beyond 1000";
    EXPECT_EQ(walkMap->nearestNode(3, halfway), nullptr) << "no such room";
}

// A wall of furniture across column 4½ from the top row down to row 7: the way from the top
// left corner to the top right one goes round its end by row 8, the only free crossing.
TEST_P(WalkMapTest, APathGoesRoundAWallOfFurnitureTheShortestWay)
{
    wall("bookcases", 2.4f, 2.6f, -1.0f, 4.0f);
    layRoom(2, 10, 10);
    LogLines log;
    const PathNode& start = node(2, 0, 0);
    const PathNode& destination = node(2, 9, 0);
    const std::vector<const PathNode*> path = walkMap->findPath(&start, &destination);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), &start);
    EXPECT_NEAR(walkedLength(path, destination), octileLength(9, 8), 1e-4)
        << "(0, 0) to (4, 8), the crossing, then (5, 8) to (9, 0)";
    EXPECT_EQ(std::count(path.begin(), path.end(), &destination), 0) << "the destination is not in the path";
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Destination reachable", "Path found"}));

    // Open floor: straight on, and a diagonal first then straight steps.
    const struct
    {
        int fromColumn, fromRow, toColumn, toRow, straight, diagonal;
    } open[] = {{0, 9, 3, 9, 3, 0}, {5, 0, 9, 2, 2, 2}, {9, 9, 5, 5, 0, 4}, {1, 2, 0, 3, 0, 1}};
    for (const auto& o : open)
    {
        const PathNode& to = node(2, o.toColumn, o.toRow);
        const std::vector<const PathNode*> walk = walkMap->findPath(&node(2, o.fromColumn, o.fromRow), &to);
        EXPECT_EQ(walk.size(), static_cast<std::size_t>(o.straight + o.diagonal)) << to.name();
        EXPECT_NEAR(walkedLength(walk, to), octileLength(o.straight, o.diagonal), 1e-4) << to.name();
    }
    // The same question, the same answer.
    EXPECT_EQ(walkMap->findPath(&start, &destination), path);
}

// A cupboard walled round cell (2, 2), as the space under a staircase: a walk toward it ends
// at the nearest cell outside.
TEST_P(WalkMapTest, TheNearestReachableNodeIsTheNearestAWalkLeadsTo)
{
    wall("west", 0.95f, 1.05f, 0.9f, 1.6f);
    wall("east", 1.45f, 1.55f, 0.9f, 1.6f);
    wall("north", 0.9f, 1.6f, 0.95f, 1.05f);
    wall("south", 0.9f, 1.6f, 1.45f, 1.55f);
    layRoom(4, 6, 6);
    const PathNode& corner = node(4, 0, 0);
    const PathNode& cupboard = node(4, 2, 2);
    ASSERT_TRUE(walkMap->findPath(&corner, &cupboard).empty());

    const PathNode* nearest = walkMap->nearestReachableNode(corner, cupboard.position());
    ASSERT_NE(nearest, &cupboard);
    EXPECT_NEAR(nearest->position().distance(cupboard.position()), 0.5f, 1e-4f) << nearest->name();
    EXPECT_FALSE(walkMap->findPath(&corner, nearest).empty());
    EXPECT_EQ(walkMap->nearestReachableNode(corner, corner.position()), &corner);
    EXPECT_EQ(walkMap->nearestReachableNode(cupboard, node(4, 5, 5).position()), &cupboard)
        << "no free step leads out of the cupboard";
}

// A furnished room: from a node out of every seven to every other node, a path is as short as
// the shortest walk over free steps, and there is none where no walk leads.
TEST_P(WalkMapTest, PathsAmongFurnitureAreAsShortAsAnyWalk)
{
    wall("bar_counter", 1.0f, 5.0f, 1.0f, 1.4f);
    wall("table", 5.6f, 6.6f, 3.0f, 4.0f);
    wall("bookcase", 3.0f, 3.2f, 2.0f, 6.5f);
    wall("crate", 0.6f, 0.9f, 4.0f, 4.3f);
    wall("piano", 6.8f, 7.6f, 0.2f, 1.2f);
    layRoom(3, 16, 12);
    std::vector<const PathNode*> nodes;
    for (int c = 0; c < 16; ++c)
        for (int r = 0; r < 12; ++r)
            nodes.push_back(&node(3, c, r));

    int compared = 0;
    int detours = 0;
    int refused = 0;
    for (std::size_t s = 0; s < nodes.size(); s += 7)
    {
        const PathNode& start = *nodes[s];
        const std::map<const PathNode*, double> walks = shortestWalks(start);
        for (const PathNode* destination : nodes)
        {
            if (destination == &start)
                continue;
            const std::vector<const PathNode*> path = walkMap->findPath(&start, destination);
            const auto walk = walks.find(destination);
            if (walk == walks.end() || destination->isIsolated())
            {
                EXPECT_TRUE(path.empty()) << start.name() << " to " << destination->name();
                ++refused;
                continue;
            }
            ASSERT_FALSE(path.empty()) << start.name() << " to " << destination->name();
            EXPECT_EQ(path.front(), &start);
            const double length = walkedLength(path, *destination);
            EXPECT_NEAR(length, walk->second, 1e-4) << start.name() << " to " << destination->name();
            const int dc = std::abs(start.column() - destination->column());
            const int dr = std::abs(start.row() - destination->row());
            detours += length > octileLength(std::max(dc, dr) - std::min(dc, dr), std::min(dc, dr)) + 1e-4;
            ++compared;
        }
    }
    EXPECT_GT(compared, 4000);
    EXPECT_GT(detours, 500) << "the furniture stands in the way";
    EXPECT_GT(refused, 100) << "nodes under the furniture are not entered";
}

// Four walls close a pocket of four nodes: a node inside it can step, but never out; a node
// closed in a cell of its own has no step at all.
TEST_P(WalkMapTest, ADestinationOutOfReachOrIsolatedGivesAnEmptyPathAtOnce)
{
    // Pocket over columns 25 and 26, rows 25 and 26 (x and z from 12.5 to 13.5) of a 30 x 30 room.
    wall("pocket_west", 12.4f, 12.45f, 12.4f, 13.6f);
    wall("pocket_east", 13.55f, 13.6f, 12.4f, 13.6f);
    wall("pocket_north", 12.4f, 13.6f, 12.4f, 12.45f);
    wall("pocket_south", 12.4f, 13.6f, 13.55f, 13.6f);
    // Cell (5, 5), from 2.5 to 3.0 on both axes.
    wall("cell_west", 2.55f, 2.6f, 2.5f, 3.0f);
    wall("cell_east", 2.9f, 2.95f, 2.5f, 3.0f);
    wall("cell_north", 2.5f, 3.0f, 2.55f, 2.6f);
    wall("cell_south", 2.5f, 3.0f, 2.9f, 2.95f);
    layRoom(1, 30, 30);
    layRoom(9, 2, 2, Ogre::Vector3(50.0f, 0.0f, 0.0f));

    const PathNode& corner = node(1, 0, 0);
    const PathNode& inPocket = node(1, 26, 26);
    ASSERT_FALSE(inPocket.isIsolated());
    ASSERT_EQ(walkMap->findPath(&node(1, 25, 26), &inPocket).size(), 1u) << "inside the pocket: one step";
    const PathNode& walledIn = node(1, 5, 5);
    ASSERT_TRUE(walledIn.isIsolated());

    const struct
    {
        const char* what;
        const PathNode* from;
        const PathNode* to;
        std::vector<std::string> logged;
    } refusals[] = {
        {"out of reach", &corner, &inPocket, {"Destination reachable"}},
        {"out of the pocket", &inPocket, &corner, {"Destination reachable"}},
        {"isolated", &corner, &walledIn, {"Destination isolated"}},
        {"from an isolated node", &walledIn, &corner, {"Destination reachable"}},
        {"already there", &corner, &corner, {"Destination reachable", "Path found"}},
        {"another room", &corner, &node(9, 1, 1), {}},
        {"no start", nullptr, &corner, {}},
        {"no destination", &corner, nullptr, {}},
    };
    for (const auto& refusal : refusals)
    {
        LogLines log;
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_TRUE(walkMap->findPath(refusal.from, refusal.to).empty()) << refusal.what;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        EXPECT_LT(took.count(), 0.5) << refusal.what << ": every node of the room is met once at most";
        EXPECT_EQ(log.lines, refusal.logged) << refusal.what;
    }
}
