#include "world/WalkMap.h"

#include "world/PathNode.h"

#include <OgreLogManager.h>
#include <OgreMovableObject.h>
#include <OgreRay.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSceneQuery.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <queue>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
// (column, row) offsets of the eight neighbour slots, in slot order.
constexpr std::array<std::pair<int, int>, PathNode::slotCount> slotOffsets = {
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

// Objects whose name starts with this are survivors: they never block a step.
constexpr std::string_view survivorPrefix = "character";

void note(const std::string& line)
{
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
        logs->logMessage(line);
}

// A length on the grid, straight + diagonal·√2 steps, compared exactly.
struct GridLength
{
    int straight = 0;
    int diagonal = 0;

    GridLength operator+(const GridLength& other) const
    {
        return {straight + other.straight, diagonal + other.diagonal};
    }
};

// The sign of a − b. √2 being irrational, two lengths are equal only when both counts are.
int compare(const GridLength& a, const GridLength& b)
{
    const std::int64_t s = std::int64_t{a.straight} - b.straight;
    const std::int64_t d = std::int64_t{a.diagonal} - b.diagonal;
    if (s >= 0 && d >= 0)
        return s > 0 || d > 0 ? 1 : 0;
    if (s <= 0 && d <= 0)
        return -1;
    // Opposite signs: s + d·√2 > 0 exactly when s² > 2d² (s > 0), or 2d² > s² (d > 0).
    const std::int64_t straightSquare = s * s;
    const std::int64_t diagonalSquare = 2 * d * d;
    return (s > 0) == (straightSquare > diagonalSquare) ? 1 : -1;
}

// The octile distance: the length of the shortest walk between two cells on an open grid.
GridLength octile(const PathNode& from, const PathNode& to)
{
    const int dc = std::abs(from.column() - to.column());
    const int dr = std::abs(from.row() - to.row());
    return {std::max(dc, dr) - std::min(dc, dr), std::min(dc, dr)};
}

struct QueryRemover
{
    Ogre::SceneManager* scene;
    void operator()(Ogre::RaySceneQuery* query) const { scene->destroyQuery(query); }
};
using RayQuery = std::unique_ptr<Ogre::RaySceneQuery, QueryRemover>;

RayQuery makeQuery(Ogre::SceneManager& scene)
{
    RayQuery query(scene.createRayQuery(Ogre::Ray(), 0xFFFFFFFF), QueryRemover{&scene});
    query->setSortByDistance(true, 0);
    // Things stand in the way, not the frusta of cameras nor the bounds of lights and effects.
    query->setQueryTypeMask(Ogre::SceneManager::ENTITY_TYPE_MASK);
    return query;
}

// The step from one point to the other is free when the first object hit, the room's box around
// the origin and survivors aside, lies beyond the target. The ray is horizontal and its direction
// is the step itself, not normalised: the engine's ray-box test gives distances in multiples of
// the direction, so 1 is the target.
bool stepIsFree(Ogre::RaySceneQuery& query, const Ogre::Vector3& from, const Ogre::Vector3& to)
{
    const Ogre::Vector3 step(to.x - from.x, 0.0f, to.z - from.z);
    if (step.isZeroLength())
        return true;
    query.setRay(Ogre::Ray(from, step));
    for (const Ogre::RaySceneQueryResultEntry& hit : query.execute())
    {
        if (hit.distance <= 0.0f)
            continue;
        if (hit.movable != nullptr && hit.movable->getName().starts_with(survivorPrefix))
            continue;
        return hit.distance > 1.0f;
    }
    return true;
}
}

// The nodes of one room: in registration order, and on a dense grid of their columns and rows
// (column-major) that grows to hold every node given.
struct WalkMap::RoomGrid
{
    std::vector<std::unique_ptr<PathNode>> nodes;
    int firstColumn = 0;
    int firstRow = 0;
    int columns = 0;
    int rows = 0;
    std::vector<PathNode*> cells;

    // The cell's index, or -1 outside the grid.
    int cellOf(int column, int row) const
    {
        const int c = column - firstColumn;
        const int r = row - firstRow;
        if (c < 0 || c >= columns || r < 0 || r >= rows)
            return -1;
        return c * rows + r;
    }

    int cellOf(const PathNode& node) const { return cellOf(node.column(), node.row()); }

    PathNode* at(int column, int row) const
    {
        const int cell = cellOf(column, row);
        return cell < 0 ? nullptr : cells[static_cast<std::size_t>(cell)];
    }

    // Whether the node is this grid's own.
    bool holds(const PathNode& node) const { return at(node.column(), node.row()) == &node; }

    void add(std::unique_ptr<PathNode> node)
    {
        const int column = node->column();
        const int row = node->row();
        if (cellOf(column, row) < 0)
            growTo(column, row);
        cells[static_cast<std::size_t>(cellOf(column, row))] = node.get();
        nodes.push_back(std::move(node));
    }

    void growTo(int column, int row)
    {
        const int newFirstColumn = columns == 0 ? column : std::min(firstColumn, column);
        const int newFirstRow = rows == 0 ? row : std::min(firstRow, row);
        const int newColumns = (columns == 0 ? column : std::max(firstColumn + columns - 1, column)) - newFirstColumn + 1;
        const int newRows = (rows == 0 ? row : std::max(firstRow + rows - 1, row)) - newFirstRow + 1;
        std::vector<PathNode*> grown(static_cast<std::size_t>(newColumns) * static_cast<std::size_t>(newRows), nullptr);
        for (const auto& node : nodes)
            grown[static_cast<std::size_t>((node->column() - newFirstColumn) * newRows + node->row() - newFirstRow)] =
                node.get();
        firstColumn = newFirstColumn;
        firstRow = newFirstRow;
        columns = newColumns;
        rows = newRows;
        cells = std::move(grown);
    }
};

WalkMap::WalkMap(Ogre::SceneManager* sceneManager) : mSceneManager(sceneManager)
{
    if (mSceneManager == nullptr)
        throw std::invalid_argument("The walk map needs the scene its rays are cast in");
}

WalkMap::~WalkMap() = default;

void WalkMap::createNode(const Ogre::Vector3& floor, int room, int column, int row)
{
    std::unique_ptr<RoomGrid>& grid = mRooms[room];
    if (!grid)
        grid = std::make_unique<RoomGrid>();
    if (grid->at(column, row) != nullptr)
        return;
    grid->add(std::make_unique<PathNode>(floor, room, column, row));
}

void WalkMap::linkRoom(int room)
{
    const RoomGrid* grid = roomGrid(room);
    if (grid == nullptr || grid->nodes.empty())
        return;
    // Rays meet the objects' bounds as last computed: bring them up to date with the scene as it
    // stands, which no frame may have drawn yet.
    mSceneManager->getRootSceneNode()->_update(true, false);
    const RayQuery query = makeQuery(*mSceneManager);
    for (const auto& node : grid->nodes)
        for (int slot = 0; slot < PathNode::slotCount; ++slot)
        {
            const auto [dc, dr] = slotOffsets[static_cast<std::size_t>(slot)];
            PathNode* neighbour = grid->at(node->column() + dc, node->row() + dr);
            node->link(slot, neighbour,
                       neighbour != nullptr && stepIsFree(*query, node->position(), neighbour->position()));
        }
}

PathNode* WalkMap::nodeAt(int room, int column, int row) const
{
    const RoomGrid* grid = roomGrid(room);
    return grid == nullptr ? nullptr : grid->at(column, row);
}

PathNode* WalkMap::nearestNode(int room, const Ogre::Vector3& point) const
{
    const RoomGrid* grid = roomGrid(room);
    if (grid == nullptr)
        return nullptr;
    PathNode* nearest = nullptr;
    float best = 1000.0f;
    for (const auto& node : grid->nodes)
    {
        const float distance = node->position().distance(point);
        if (distance < best)
        {
            best = distance;
            nearest = node.get();
        }
    }
    return nearest;
}

const PathNode* WalkMap::nearestReachableNode(const PathNode& start, const Ogre::Vector3& point) const
{
    const RoomGrid* grid = roomGrid(start.room());
    if (grid == nullptr || !grid->holds(start))
        return &start;
    std::vector<std::uint8_t> reached(grid->cells.size(), 0);
    std::vector<const PathNode*> frontier = {&start};
    reached[static_cast<std::size_t>(grid->cellOf(start))] = 1;
    const PathNode* nearest = &start;
    for (std::size_t next = 0; next < frontier.size(); ++next)
    {
        const PathNode& node = *frontier[next];
        if (node.position().distance(point) < nearest->position().distance(point))
            nearest = &node;
        for (int slot = 0; slot < PathNode::slotCount; ++slot)
        {
            const PathNode* neighbour = node.neighbour(slot);
            if (neighbour == nullptr || !node.isWalkable(slot) || !grid->holds(*neighbour))
                continue;
            auto& seen = reached[static_cast<std::size_t>(grid->cellOf(*neighbour))];
            if (seen)
                continue;
            seen = 1;
            frontier.push_back(neighbour);
        }
    }
    return nearest;
}

// A* over the free steps, cost and estimate the octile length. Among open cells of equal
// estimated total the one nearer the destination goes first, then the one opened first
// (neighbours are opened in slot order), so a path is always the same for the same map.
std::vector<const PathNode*> WalkMap::findPath(const PathNode* start, const PathNode* destination) const
{
    if (start == nullptr || destination == nullptr || start->room() != destination->room())
        return {};
    const RoomGrid* grid = roomGrid(start->room());
    if (grid == nullptr || !grid->holds(*start) || !grid->holds(*destination))
        return {};
    if (destination->isIsolated())
    {
        note("Destination isolated");
        return {};
    }
    note("Destination reachable");
    if (start == destination)
    {
        note("Path found");
        return {};
    }

    struct Open
    {
        GridLength total;
        GridLength remaining;
        std::uint32_t order;
        int cell;
    };
    const auto later = [](const Open& a, const Open& b) {
        if (const int byTotal = compare(a.total, b.total); byTotal != 0)
            return byTotal > 0;
        if (const int byRemaining = compare(a.remaining, b.remaining); byRemaining != 0)
            return byRemaining > 0;
        return a.order > b.order;
    };
    std::priority_queue<Open, std::vector<Open>, decltype(later)> open(later);

    const std::size_t cellCount = grid->cells.size();
    std::vector<GridLength> walked(cellCount);
    std::vector<int> cameFrom(cellCount, -1);
    std::vector<std::uint8_t> reached(cellCount, 0);
    std::vector<std::uint8_t> closed(cellCount, 0);
    std::uint32_t order = 0;

    const int startCell = grid->cellOf(*start);
    const int destinationCell = grid->cellOf(*destination);
    reached[static_cast<std::size_t>(startCell)] = 1;
    open.push({octile(*start, *destination), octile(*start, *destination), order++, startCell});
    bool found = false;
    while (!open.empty())
    {
        const Open top = open.top();
        open.pop();
        const auto cell = static_cast<std::size_t>(top.cell);
        if (closed[cell])
            continue;
        closed[cell] = 1;
        if (top.cell == destinationCell)
        {
            found = true;
            break;
        }
        const PathNode& node = *grid->cells[cell];
        for (int slot = 0; slot < PathNode::slotCount; ++slot)
        {
            const PathNode* neighbour = node.neighbour(slot);
            if (neighbour == nullptr || !node.isWalkable(slot))
                continue;
            const int next = grid->cellOf(*neighbour);
            const auto nextIndex = static_cast<std::size_t>(next);
            if (closed[nextIndex])
                continue;
            const auto [dc, dr] = slotOffsets[static_cast<std::size_t>(slot)];
            const GridLength length = walked[cell] + (dc != 0 && dr != 0 ? GridLength{0, 1} : GridLength{1, 0});
            if (reached[nextIndex] && compare(length, walked[nextIndex]) >= 0)
                continue;
            reached[nextIndex] = 1;
            walked[nextIndex] = length;
            cameFrom[nextIndex] = top.cell;
            const GridLength remaining = octile(*neighbour, *destination);
            open.push({length + remaining, remaining, order++, next});
        }
    }
    if (!found)
        return {};
    note("Path found");

    std::vector<const PathNode*> path;
    for (int cell = cameFrom[static_cast<std::size_t>(destinationCell)]; cell >= 0;
         cell = cameFrom[static_cast<std::size_t>(cell)])
        path.push_back(grid->cells[static_cast<std::size_t>(cell)]);
    return {path.rbegin(), path.rend()};
}

bool WalkMap::isWalkable(const Ogre::Vector3& from, const Ogre::Vector3& to) const
{
    const RayQuery query = makeQuery(*mSceneManager);
    return stepIsFree(*query, from, to);
}

std::size_t WalkMap::nodeCount(int room) const
{
    const RoomGrid* grid = roomGrid(room);
    return grid == nullptr ? 0 : grid->nodes.size();
}

const WalkMap::RoomGrid* WalkMap::roomGrid(int room) const
{
    const auto found = mRooms.find(room);
    return found == mRooms.end() ? nullptr : found->second.get();
}
