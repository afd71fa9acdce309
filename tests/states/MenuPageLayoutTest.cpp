/*
 * Tests MenuPageLayout's static hit tests in relative screen units (0..1). entryAt maps a point to
 * the menu entry printed there, and the page tests tell which half of the open book a point lies
 * on.
 */
#include "states/MenuPageLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Entry = MenuPageLayout::Entry;

// The point where the screen is probed, the entry expected there, and a description printed when
// the check fails.
struct Point
{
    float x;
    float y;
    Entry entry;
    const char* where;
};
}

TEST(MenuPageLayoutTest, EachPointSelectsTheEntryPrintedThere)
{
    // The pairs 0.5127 and 0.5126 bracket New game's left edge, so a point exactly on an edge must
    // count as outside. A spot inside the book with no entry printed must give None.
    const std::vector<Point> points = {
        {0.60f, 0.22f, Entry::Game, "middle of New game"},
        {0.5127f, 0.1126f, Entry::Game, "just inside New game's top left corner"},
        {0.80f, 0.22f, Entry::Tutorial, "middle of Tutorial"},
        {0.81f, 0.47f, Entry::Settings, "middle of Settings"},
        {0.56f, 0.75f, Entry::Quit, "middle of Quit"},
        {0.78f, 0.75f, Entry::Credits, "middle of Credits"},
        {0.9320f, 0.8870f, Entry::Credits, "just inside Credits' bottom right corner"},
        {0.60f, 0.47f, Entry::None, "the drawing of the house, where a third entry would be"},
        {0.0f, 0.0f, Entry::None, "the corner where the empty rectangle lies"},
        {0.703f, 0.22f, Entry::None, "between New game and Tutorial"},
        {0.62f, 0.75f, Entry::None, "between Quit and Credits"},
        {0.5126f, 0.22f, Entry::None, "on New game's left edge: edges are outside"},
        {0.60f, 0.3361f, Entry::None, "on New game's bottom edge"},
        {0.30f, 0.40f, Entry::None, "the left page"},
        {0.80f, 0.95f, Entry::None, "below the book"},
    };
    for (const Point& point : points)
        EXPECT_EQ(MenuPageLayout::entryAt(point.x, point.y), point.entry) << point.where;
}

TEST(MenuPageLayoutTest, PagesAreTheTwoHalvesOfTheOpenBook)
{
    struct Case
    {
        float x;
        float y;
        bool left;
        bool right;
        const char* where;
    };
    // The left page reaches higher than the right one: at y = 0.10 only isOnLeftPage holds. At the
    // spine, x = 0.503, neither page test may hold.
    const std::vector<Case> cases = {
        {0.25f, 0.5f, true, false, "middle of the left page"},
        {0.75f, 0.5f, false, true, "middle of the right page"},
        {0.503f, 0.5f, false, false, "the spine"},
        {0.25f, 0.10f, true, false, "top of the left page, which starts higher"},
        {0.75f, 0.10f, false, false, "above the right page"},
        {0.02f, 0.5f, false, false, "left of the book"},
        {0.97f, 0.5f, false, false, "right of the book"},
        {0.75f, 0.93f, false, false, "below the book"},
    };
    for (const Case& point : cases)
    {
        EXPECT_EQ(MenuPageLayout::isOnLeftPage(point.x, point.y), point.left) << point.where;
        EXPECT_EQ(MenuPageLayout::isOnRightPage(point.x, point.y), point.right) << point.where;
    }
}
