#pragma once

#include <functional>
#include <vector>

// The rooms a survivor walks through from one room to another. Every simple route of the room
// graph is rated by its worst door (0 free, 1 barricaded on the near side, 2 barricaded on the
// far side, 3 under attack or broken); the best is the safest, then the shortest, then the
// first found.
class RoutePlanner
{
public:
    // The rating of the door from room a to room b, 0 to 3.
    using DoorRating = std::function<int(int a, int b)>;
    using Route = std::vector<int>;

    // graph[r] lists the rooms joined to room r, in the order routes are tried.
    RoutePlanner(std::vector<std::vector<int>> graph, DoorRating rating);

    // Replaces the routes with every simple route from start to goal; none when either room is
    // outside the graph.
    void plan(int start, int goal);
    void chooseBest();
    // Empty when no route was found.
    const Route& bestRoute() const { return mBest; }
    const std::vector<Route>& routes() const { return mRoutes; }
    // The worst door of the route, 0 to 3.
    int rating(const Route& route) const;

    int roomCount() const { return static_cast<int>(mGraph.size()); }

private:
    void visit(int room, Route route);

    std::vector<std::vector<int>> mGraph;
    DoorRating mRating;
    std::vector<Route> mRoutes;
    Route mBest;
    int mGoal = -1;
    std::size_t mVisits = 0;
};
