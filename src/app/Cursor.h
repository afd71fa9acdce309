#pragma once

#include <string>

// The GUI mouse cursor's picture, chosen by name among the "TaharezLook" images. Made with
// the game's GUI and reached through the environment.
class Cursor
{
public:
    // special: the picture is a hover hint that resetCursorIfSpecial() takes back.
    void setCursor(const std::string& imageName, bool special);
    void resetCursor();
    void resetCursorIfSpecial();
    bool isSpecial() const { return mSpecial; }

private:
    bool mSpecial = false;
};
