#pragma once

// Where the open book lies on screen once the menu's camera has settled, in fractions of the
// window (0 to 1 across and down): its two pages and the entries printed on the main-menu page.
class MenuPageLayout
{
public:
    // The entries by the number their lit picture carries ("main_menu_highlight" + number).
    enum class Entry
    {
        None = 0,
        Game = 1,
        Tutorial = 2,
        Settings = 4,
        Quit = 5,
        Credits = 6
    };

    // The last entry whose rectangle strictly holds the point.
    static Entry entryAt(float x, float y);
    static bool isOnLeftPage(float x, float y);
    static bool isOnRightPage(float x, float y);
};
