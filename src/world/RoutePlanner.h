#pragma once

#include <functional>
#include <vector>

// The rooms a survivor walks through from one room to another. A route is rated by its worst
// door (0 free, 1 barricaded on the near side, 2 barricaded on the far side, 3 under attack
// or broken); the best route is the safest, then the shortest, then the first in the order of
// the room graph's lists. Found by breadth-first searches over the doors rated at most 0, 1,
// 2 and 3 in turn, so planning stays cheap whatever the number of routes.
class RoutePlanner
{
public:
    // The rating of the door from room a to room b, 0 to 3.
    using DoorRating = std::function<int(int a, int b)>;
    using Route = std::vector<int>;

    // graph[r] lists the rooms joined to room r, in the order routes are tried.
    RoutePlanner(std::vector<std::vector<int>> graph, DoorRating rating);

    void plan(int start, int goal);
    // The best route of the last plan; none when either room is outside the graph or no route joins them.
    void chooseBest();
    const Route& bestRoute() const { return mBest; }
    // The worst door of the route, 0 to 3.
    int rating(const Route& route) const;

    int roomCount() const { return static_cast<int>(mGraph.size()); }

private:
    int doorRating(int a, int b) const;
    // For each room, the fewest doors rated at most limit to the goal; -1 when it cannot be reached.
    std::vector<int> distancesToGoal(int limit) const;

    std::vector<std::vector<int>> mGraph;
    DoorRating mRating;
    Route mBest;
    int mStart = -1;
    int mGoal = -1;
};
