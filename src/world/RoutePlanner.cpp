#include "world/RoutePlanner.h"

#include "app/Trace.h"

#include <algorithm>
#include <sstream>

namespace
{
// Simple routes grow fast with the doors of a building: the enumeration stops after this many
// rooms visited, far beyond what a real building needs.
constexpr std::size_t maximumVisits = 200000;
}

RoutePlanner::RoutePlanner(std::vector<std::vector<int>> graph, DoorRating rating)
    : mGraph(std::move(graph)), mRating(std::move(rating))
{
}

void RoutePlanner::plan(int start, int goal)
{
    mRoutes.clear();
    mGoal = goal;
    mVisits = 0;
    if (start < 0 || goal < 0 || start >= roomCount() || goal >= roomCount())
    {
        trace("No route from room " + std::to_string(start) + " to room " + std::to_string(goal) +
              ": the building has rooms 0 to " + std::to_string(roomCount() - 1));
        return;
    }
    visit(start, {});
}

void RoutePlanner::visit(int room, Route route)
{
    if (++mVisits > maximumVisits)
        return;
    route.push_back(room);
    if (room == mGoal)
    {
        mRoutes.push_back(std::move(route));
        return;
    }
    for (const int next : mGraph[static_cast<std::size_t>(room)])
        if (next >= 0 && next < roomCount() && std::find(route.begin(), route.end(), next) == route.end())
            visit(next, route);
}

int RoutePlanner::rating(const Route& route) const
{
    int worst = 0;
    for (std::size_t i = 0; i + 1 < route.size() && worst < 3; ++i)
        worst = std::max(worst, mRating ? mRating(route[i], route[i + 1]) : 0);
    return worst;
}

void RoutePlanner::chooseBest()
{
    mBest.clear();
    if (mRoutes.empty())
        return;
    std::size_t best = 0;
    int bestRating = rating(mRoutes[0]);
    for (std::size_t i = 1; i < mRoutes.size(); ++i)
    {
        const int routeRating = rating(mRoutes[i]);
        if (routeRating < bestRating || (routeRating == bestRating && mRoutes[i].size() < mRoutes[best].size()))
        {
            best = i;
            bestRating = routeRating;
        }
    }
    std::ostringstream line;
    line << "Better path is " << best << " with state " << bestRating << " (" << mRoutes.size() << " paths found)";
    trace(line.str());
    mBest = mRoutes[best];
}
