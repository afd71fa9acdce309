// The walk map on the shipped main level, as the game lays it one second into a game: the
// set-up of every room's grid, and path queries in the room with the most nodes, across open
// floor and round furniture.

#include "base/Environment.h"
#include "items/ItemManager.h"
#include "level/DotSceneLoader.h"
#include "level/TuningTable.h"
#include "siege/ExitRegistry.h"
#include "siege/SiegeTestScene.h"
#include "game/GameLevelBuilder.h"
#include "support/HeadlessOgre.h"
#include "world/PathNode.h"
#include "world/RoomManager.h"
#include "world/WalkMap.h"

#include <OgreException.h>
#include <OgreMeshManager.h>
#include <OgreRoot.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
const std::filesystem::path data = QUELLMARK_BUILD_DATA_DIR;
const char* const mainLevel = "scene.scene";

// Runs work with standard output silenced: the rooms' trace lines would bury the figures.
template <typename Work>
void quietly(Work&& work)
{
    struct Silence
    {
        std::streambuf* out = std::cout.rdbuf(nullptr);
        ~Silence() { std::cout.rdbuf(out); }
    } silence;
    work();
}

// The main level read by the game's loader into the game's kind of scene, its rooms, doors,
// windows and items on registries of its own; survivors stay out of it.
struct MainLevel
{
    MainLevel()
    {
        HeadlessOgre::root();
        Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
        // The map overlays the rooms read; meshes keep the engine's bounds, as in the game.
        const Ogre::Real padding = meshes.getBoundsPaddingFactor();
        siegetest::prepareEngine();
        meshes.setBoundsPaddingFactor(padding);
        HeadlessOgre::loadOctreeSceneManager();
        HeadlessOgre::addLocation((data / "media" / "meshes").c_str());
        HeadlessOgre::addLocation((data / "media" / "levels").c_str());

        environment.setTuning(&tuning);
        environment.setRooms(&rooms);
        environment.setExits(&exits);
        environment.setItems(&items);
        environment.setRoster(&roster);
        scene = HeadlessOgre::root().createSceneManager("OctreeSceneManager");
        rooms.setSceneManager(scene);
        exits.setSceneManager(scene);
        items.setSceneManager(scene);
        exits.listenToRooms(rooms);

        GameLevelBuilder builder(mainLevel);
        loader = std::make_unique<DotSceneLoader>(builder);
        quietly([&] { loader->loadScene(mainLevel, Ogre::RGN_DEFAULT, scene); });
        if (builder.wasUnreadable() || rooms.roomCount() == 0)
            throw std::runtime_error(std::string("the main level ") + mainLevel + " cannot be read from " +
                                     (data / "media" / "levels").string());
        // The items go to their places as the game enters the level.
        quietly([&] {
            items.linkStandPoints();
            items.placeAllItems();
        });
    }

    // A walk map of every room, laid as the game lays it.
    std::unique_ptr<WalkMap> layWalkMap()
    {
        auto walkMap = std::make_unique<WalkMap>(scene);
        environment.setWalkMap(walkMap.get());
        quietly([&] { rooms.buildWalkMaps(); });
        environment.setWalkMap(nullptr);
        return walkMap;
    }

    Environment environment;
    TuningTable tuning;
    RoomManager rooms;
    ExitRegistry exits;
    ItemManager items;
    siegetest::RosterStandIn roster;
    Ogre::SceneManager* scene = nullptr;
    std::unique_ptr<DotSceneLoader> loader;
};

// The nodes of a room, column by column.
std::vector<const PathNode*> nodesOf(const Room& room, const WalkMap& walkMap)
{
    std::vector<const PathNode*> nodes;
    for (const Room::Cell& cell : room.walkMapCells())
        if (const PathNode* node = walkMap.nodeAt(room.id(), cell.column, cell.row))
            nodes.push_back(node);
    return nodes;
}

// The steps of a room that something blocks.
int blockedSteps(const std::vector<const PathNode*>& nodes)
{
    int blocked = 0;
    for (const PathNode* node : nodes)
        for (int slot = 0; slot < PathNode::slotCount; ++slot)
            blocked += node->neighbour(slot) != nullptr && !node->isWalkable(slot);
    return blocked;
}

// The length of the shortest walk between two nodes on open floor.
double octileLength(const PathNode& from, const PathNode& to)
{
    const int dc = std::abs(from.column() - to.column());
    const int dr = std::abs(from.row() - to.row());
    return 0.5 * (std::max(dc, dr) - std::min(dc, dr) + std::sqrt(2.0) * std::min(dc, dr));
}

struct PathQuery
{
    const PathNode* from = nullptr;
    const PathNode* to = nullptr;
    std::size_t steps = 0;
    double length = 0.0;
    double straight = 0.0;
};

// The query, with the length of its path walked to the destination; none when no path leads there.
std::optional<PathQuery> measured(const WalkMap& walkMap, const PathNode& from, const PathNode& to)
{
    const std::vector<const PathNode*> path = walkMap.findPath(&from, &to);
    if (path.empty())
        return std::nullopt;
    PathQuery query{&from, &to, path.size(), 0.0, octileLength(from, to)};
    for (std::size_t i = 0; i < path.size(); ++i)
        query.length += path[i]->position().distance(i + 1 < path.size() ? path[i + 1]->position() : to.position());
    return query;
}

// Two far corners of the room joined by a path as short as on empty floor: for each pair of
// opposite corners, the nodes within three cells of them, and the pair farthest apart.
std::optional<PathQuery> acrossOpenFloor(const WalkMap& walkMap, const std::vector<const PathNode*>& nodes)
{
    int lastColumn = 0;
    int lastRow = 0;
    for (const PathNode* node : nodes)
    {
        lastColumn = std::max(lastColumn, node->column());
        lastRow = std::max(lastRow, node->row());
    }
    const auto near = [&](int column, int row) {
        std::vector<const PathNode*> around;
        for (const PathNode* node : nodes)
            if (std::abs(node->column() - column) <= 3 && std::abs(node->row() - row) <= 3)
                around.push_back(node);
        return around;
    };
    std::optional<PathQuery> best;
    const std::pair<std::pair<int, int>, std::pair<int, int>> corners[] = {{{0, 0}, {lastColumn, lastRow}},
                                                                          {{0, lastRow}, {lastColumn, 0}}};
    for (const auto& [one, other] : corners)
        for (const PathNode* from : near(one.first, one.second))
            for (const PathNode* to : near(other.first, other.second))
            {
                const std::optional<PathQuery> query = measured(walkMap, *from, *to);
                if (query && query->length < query->straight + 1e-4 && (!best || query->straight > best->straight))
                    best = query;
            }
    return best;
}

// A node and the first node behind the furniture that blocks one of its steps, the straight
// line between them blocked and a path round: the pair whose path goes the longest way round.
std::optional<PathQuery> roundFurniture(const WalkMap& walkMap, const std::vector<const PathNode*>& nodes)
{
    std::optional<PathQuery> best;
    for (const PathNode* from : nodes)
    {
        if (from->isIsolated())
            continue;
        for (int slot = 0; slot < PathNode::slotCount; ++slot)
        {
            const PathNode* blocked = from->neighbour(slot);
            if (blocked == nullptr || from->isWalkable(slot))
                continue;
            const int dc = blocked->column() - from->column();
            const int dr = blocked->row() - from->row();
            for (int k = 1;; ++k)
            {
                const PathNode* to = walkMap.nodeAt(from->room(), from->column() + k * dc, from->row() + k * dr);
                if (to == nullptr)
                    break;
                if (walkMap.isWalkable(from->position(), to->position()))
                    continue;
                if (const std::optional<PathQuery> query = measured(walkMap, *from, *to))
                {
                    if (!best || query->length - query->straight > best->length - best->straight)
                        best = query;
                    break;
                }
            }
        }
    }
    return best;
}

void describe(benchmark::State& state, int room, std::size_t nodes, const PathQuery& query)
{
    state.SetLabel("room " + std::to_string(room) + ", " + query.from->name() + " to " + query.to->name());
    state.counters["room_nodes"] = static_cast<double>(nodes);
    state.counters["path_steps"] = static_cast<double>(query.steps);
    state.counters["path_m"] = query.length;
    state.counters["open_floor_m"] = query.straight;
}

void findPath(benchmark::State& state, const WalkMap& walkMap, const PathQuery& query)
{
    for (auto _ : state)
    {
        std::vector<const PathNode*> path = walkMap.findPath(query.from, query.to);
        if (path.size() != query.steps)
        {
            state.SkipWithError("the path changed between two queries");
            break;
        }
        benchmark::DoNotOptimize(path.data());
    }
}
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try
    {
        static MainLevel& level = *new MainLevel; // never destroyed, like the engine it lives in
        static const std::unique_ptr<WalkMap> walkMap = level.layWalkMap();

        // The room with the most nodes; of rooms as large, the most furnished (most blocked steps).
        const Room* largest = nullptr;
        std::vector<const PathNode*> largestNodes;
        std::size_t totalNodes = 0;
        for (int id = 0; id < level.rooms.roomCount(); ++id)
        {
            const Room* room = level.rooms.findRoom(id);
            if (room == nullptr)
                continue;
            std::vector<const PathNode*> roomNodes = nodesOf(*room, *walkMap);
            totalNodes += roomNodes.size();
            if (largest == nullptr || roomNodes.size() > largestNodes.size() ||
                (roomNodes.size() == largestNodes.size() && blockedSteps(roomNodes) > blockedSteps(largestNodes)))
            {
                largest = room;
                largestNodes = std::move(roomNodes);
            }
        }
        if (largest == nullptr || largestNodes.empty())
            throw std::runtime_error("the main level's rooms lay no walk map");
        const int room = largest->id();
        static const std::vector<const PathNode*> nodes = largestNodes;

        const std::optional<PathQuery> open = acrossOpenFloor(*walkMap, nodes);
        if (!open)
            throw std::runtime_error("no two far corners of room " + std::to_string(room) +
                                     " (the largest) are joined by a path across open floor");
        const std::optional<PathQuery> round = roundFurniture(*walkMap, nodes);
        if (!round)
            throw std::runtime_error("no furniture of room " + std::to_string(room) +
                                     " (the largest) stands between two nodes joined by a path round it");
        static const PathQuery across = *open;
        static const PathQuery behind = *round;

        benchmark::RegisterBenchmark("WalkMap/SetUpMainLevel",
                                     [totalNodes](benchmark::State& state) {
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(level.layWalkMap().get());
                                         state.SetLabel(std::to_string(level.rooms.roomCount()) + " rooms");
                                         state.counters["nodes"] = static_cast<double>(totalNodes);
                                     })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("WalkMap/PathAcrossOpenFloor",
                                     [room](benchmark::State& state) {
                                         findPath(state, *walkMap, across);
                                         describe(state, room, nodes.size(), across);
                                     })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("WalkMap/PathRoundFurniture",
                                     [room](benchmark::State& state) {
                                         findPath(state, *walkMap, behind);
                                         describe(state, room, nodes.size(), behind);
                                     })
            ->Unit(benchmark::kMicrosecond);
    }
    catch (const std::exception& error)
    {
        std::cerr << "quellmark_benchmarks: " << error.what() << std::endl;
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
