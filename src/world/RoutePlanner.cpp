/*
 * Chooses the route between two rooms whose worst door is lowest, then whose length is shortest.
 * For each rating limit from 0 to 3, a breadth-first search runs backwards from the goal over
 * doors rated at most that limit. The first limit that reaches the start decides, and the route
 * follows falling distances. plan only records the endpoints, so chooseBest must run before
 * bestRoute reflects them.
 */
#include "world/RoutePlanner.h"

#include "app/Trace.h"

#include <algorithm>
#include <deque>
#include <string>

namespace
{
// Ratings are clamped to this value, and the searches try limits 0 to this value.
constexpr int worstRating = 3;
}

RoutePlanner::RoutePlanner(std::vector<std::vector<int>> graph, DoorRating rating)
    : mGraph(std::move(graph)), mRating(std::move(rating))
{
    // After this, every listed neighbour is a valid index into mGraph, which the searches index
    // without checks.
    for (std::vector<int>& neighbours : mGraph)
        std::erase_if(neighbours, [this](int room) { return room < 0 || room >= roomCount(); });
}

void RoutePlanner::plan(int start, int goal)
{
    // bestRoute still returns the previous result until chooseBest runs.
    mStart = start;
    mGoal = goal;
}

int RoutePlanner::doorRating(int a, int b) const
{
    // Without a rating function every door counts as free, and an out-of-range value is clamped,
    // so 7 becomes 3.
    return mRating ? std::clamp(mRating(a, b), 0, worstRating) : 0;
}

int RoutePlanner::rating(const Route& route) const
{
    int worst = 0;
    // A route of zero or one room has no door and rates 0.
    for (std::size_t i = 0; i + 1 < route.size(); ++i)
        worst = std::max(worst, doorRating(route[i], route[i + 1]));
    return worst;
}

std::vector<int> RoutePlanner::distancesToGoal(int limit) const
{
    std::vector<int> distance(mGraph.size(), -1);
    distance[static_cast<std::size_t>(mGoal)] = 0;
    std::deque<int> frontier{mGoal};
    while (!frontier.empty())
    {
        const int room = frontier.front();
        frontier.pop_front();
        // Each room taken from the frontier scans every room's list for a door into it, rated in
        // the walking direction from→room.
        for (int from = 0; from < roomCount(); ++from)
        {
            const std::vector<int>& neighbours = mGraph[static_cast<std::size_t>(from)];
            if (distance[static_cast<std::size_t>(from)] >= 0 ||
                std::find(neighbours.begin(), neighbours.end(), room) == neighbours.end() ||
                doorRating(from, room) > limit)
                continue;
            distance[static_cast<std::size_t>(from)] = distance[static_cast<std::size_t>(room)] + 1;
            frontier.push_back(from);
        }
    }
    return distance;
}

void RoutePlanner::chooseBest()
{
    mBest.clear();
    if (mStart < 0 || mGoal < 0 || mStart >= roomCount() || mGoal >= roomCount())
    {
        trace("No route from room " + std::to_string(mStart) + " to room " + std::to_string(mGoal) +
              ": the building has rooms 0 to " + std::to_string(roomCount() - 1));
        return;
    }
    for (int limit = 0; limit <= worstRating; ++limit)
    {
        const std::vector<int> distance = distancesToGoal(limit);
        // The start cannot be reached at this limit, so a looser one is tried; if none reaches it,
        // mBest stays empty.
        if (distance[static_cast<std::size_t>(mStart)] < 0)
            continue;
        // The first neighbour on a shortest way at each step: the first shortest route in list order.
        mBest = {mStart};
        // The walk always ends, because every reached room other than the goal has a door within
        // the limit to a room one step nearer. For example, if door 0→2 rates 2 while 0→1 and 1→2
        // rate 0, limit 0 already yields 0, 1, 2 over the direct door.
        while (mBest.back() != mGoal)
        {
            const int room = mBest.back();
            for (const int next : mGraph[static_cast<std::size_t>(room)])
                if (distance[static_cast<std::size_t>(next)] == distance[static_cast<std::size_t>(room)] - 1 &&
                    doorRating(room, next) <= limit)
                {
                    mBest.push_back(next);
                    break;
                }
        }
        trace("Better path is " + std::to_string(mBest.size()) + " rooms long with state " + std::to_string(limit));
        return;
    }
}
