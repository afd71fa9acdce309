/*
 * Hit-tests a point against fixed rectangles of the open book, given in window fractions. The
 * bounds are strict, so a point exactly on an edge counts as outside.
 */
#include "states/MenuPageLayout.h"

#include <array>

namespace
{
struct Area
{
    float left;
    float right;
    float top;
    float bottom;

    bool holds(float x, float y) const { return x > left && x < right && y > top && y < bottom; }
};

struct EntryArea
{
    MenuPageLayout::Entry entry;
    Area area;
};

// In the order they are tested; the third, where the page shows a drawing, holds no point.
constexpr std::array<EntryArea, 6> entryAreas = {{
    {MenuPageLayout::Entry::Game, {0.5126f, 0.7005f, 0.1125f, 0.3361f}},
    {MenuPageLayout::Entry::Tutorial, {0.706f, 0.9002f, 0.1153f, 0.332f}},
    {MenuPageLayout::Entry::None, {0.0f, 0.0f, 0.0f, 0.0f}},
    {MenuPageLayout::Entry::Settings, {0.7138f, 0.9097f, 0.3583f, 0.593f}},
    {MenuPageLayout::Entry::Quit, {0.5134f, 0.6164f, 0.6208f, 0.8889f}},
    {MenuPageLayout::Entry::Credits, {0.6266f, 0.9324f, 0.6236f, 0.8875f}},
}};

constexpr Area leftPage = {0.0359f, 0.5023f, 0.0964f, 0.921f};
constexpr Area rightPage = {0.5039f, 0.9539f, 0.1084f, 0.921f};
}

MenuPageLayout::Entry MenuPageLayout::entryAt(float x, float y)
{
    // Every area is tried, and a later hit overrides an earlier one, so an overlap goes to the
    // area lower in the table. The point (0.6, 0.2) falls only in Game's rectangle and gives Game.
    // The zero-sized None row never matches.
    Entry hit = Entry::None;
    for (const EntryArea& candidate : entryAreas)
        if (candidate.area.holds(x, y))
            hit = candidate.entry;
    return hit;
}

bool MenuPageLayout::isOnLeftPage(float x, float y)
{
    return leftPage.holds(x, y);
}

bool MenuPageLayout::isOnRightPage(float x, float y)
{
    return rightPage.holds(x, y);
}
