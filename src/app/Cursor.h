#pragma once

#include <string>

namespace OIS
{
class MouseEvent;
}

// The GUI mouse cursor's picture, chosen by name among the "TaharezLook" images.
class Cursor
{
public:
    // special: the picture is a hover hint that resetCursorIfSpecial() takes back.
    static void setCursor(const std::string& imageName, bool special);
    static void resetCursor();
    static void resetCursorIfSpecial();
    static bool isSpecial();

    // Called by the game on every mouse move and press; the cursor has nothing to do there yet.
    static void onMouseMoved(const OIS::MouseEvent& evt);
    static void onMousePressed(const OIS::MouseEvent& evt);
};
