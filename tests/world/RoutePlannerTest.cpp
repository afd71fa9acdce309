/*
 * Checks that RoutePlanner chooses among routes by the ratings of their doors, then by length,
 * then by the order in which neighbours are listed. Each test builds a planner over an adjacency
 * list of rooms, with a rating function looked up from a map of (from, to) pairs. It then asks for
 * a best route through plan, chooseBest and bestRoute, in that order. Rooms outside the list,
 * rooms with no connection between them, and a fully joined building each get a test of their own.
 */
#include "world/RoutePlanner.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using Route = RoutePlanner::Route;

// Door ratings by (from, to); unlisted doors are free.
RoutePlanner planner(std::vector<std::vector<int>> graph, std::map<std::pair<int, int>, int> ratings = {})
{
    // The lambda captures ratings by value, so the map lives as long as the planner. A pair absent
    // from the map rates 0. The pair is looked up exactly as (a, b), which is why a rating on (3,
    // 1) leaves the step from 1 to 3 free.
    return RoutePlanner(std::move(graph), [ratings](int a, int b) {
        const auto found = ratings.find({a, b});
        return found == ratings.end() ? 0 : found->second;
    });
}

// The three calls run in this order on the same planner, so each call to best replans from scratch
// for the new start and goal.
Route best(RoutePlanner& routes, int start, int goal)
{
    routes.plan(start, goal);
    routes.chooseBest();
    return routes.bestRoute();
}

// 0 - 1 - 3 and 0 - 2 - 4 - 3: a short way and a long way from 0 to 3.
const std::vector<std::vector<int>> ring = {{1, 2}, {0, 3}, {0, 4}, {1, 4}, {2, 3}};

TEST(RoutePlannerTest, TheSafestRouteWinsThenTheShortestThenTheFirstFound)
{
    struct Case
    {
        const char* what;
        std::map<std::pair<int, int>, int> ratings;
        Route expected;
    };
    // With 1 to 3 rated 3, the expected route is 0, 2, 4, 3. With 0 to 2 also rated 3, each way
    // carries one door rated 3, and the shorter 0, 1, 3 is expected.
    const Case cases[] = {
        {"all doors free: the shortest", {}, {0, 1, 3}},
        {"a door under attack on the short way: the long way", {{{1, 3}, 3}}, {0, 2, 4, 3}},
        {"barricaded on the far side (2) loses to near side (1)", {{{1, 3}, 2}, {{2, 4}, 1}}, {0, 2, 4, 3}},
        {"near-side barricade loses to free doors", {{{0, 1}, 1}}, {0, 2, 4, 3}},
        {"every way attacked: the shortest still", {{{1, 3}, 3}, {{0, 2}, 3}}, {0, 1, 3}},
        {"a door rated from the other side only does not count", {{{3, 1}, 3}}, {0, 1, 3}},
    };
    for (const Case& c : cases)
    {
        // A fresh planner for each case, so no planned routes carry over from one rating map to
        // the next.
        RoutePlanner routes = planner(ring, c.ratings);
        EXPECT_EQ(best(routes, 0, 3), c.expected) << c.what;
    }
}

TEST(RoutePlannerTest, EqualRoutesKeepTheOrderOfTheNeighbours)
{
    // 0 reaches 3 through 1 or through 2, listed 2 first.
    RoutePlanner routes = planner({{2, 1}, {0, 3}, {0, 3}, {1, 2}});
    // Routes 0, 2, 3 and 0, 1, 3 are equal in length and rating; room 0 lists 2 first, and that
    // route is expected.
    EXPECT_EQ(best(routes, 0, 3), (Route{0, 2, 3}));
}

TEST(RoutePlannerTest, OneRoomRoutesAndRoomsOutsideTheBuilding)
{
    RoutePlanner routes = planner(ring);
    EXPECT_EQ(best(routes, 2, 2), (Route{2}));
    EXPECT_EQ(routes.rating(Route{2}), 0);
    // The ring has rooms 0 to 4, so 5, -1 and 15 each lie outside it and give an empty route.
    EXPECT_TRUE(best(routes, 0, 5).empty());
    EXPECT_TRUE(best(routes, -1, 3).empty());
    EXPECT_TRUE(best(routes, 15, 0).empty());

    RoutePlanner apart = planner({{1}, {0}, {3}, {2}});
    EXPECT_TRUE(best(apart, 0, 3).empty()) << "no door joins the two halves";
}

TEST(RoutePlannerTest, PlanningStaysBoundedOnADenseBuilding)
{
    // Every room joined to every other: far more simple routes than any building has.
    std::vector<std::vector<int>> all(14);
    // 14 rooms each joined to all 13 others; the expected answer is the direct door 0 to 13.
    for (int a = 0; a < 14; ++a)
        for (int b = 0; b < 14; ++b)
            if (a != b)
                all[static_cast<std::size_t>(a)].push_back(b);
    RoutePlanner routes = planner(all);
    EXPECT_EQ(best(routes, 0, 13), (Route{0, 13}));
}
}
