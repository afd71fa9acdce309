#pragma once

// The menu's one option, on until the player turns it off on the settings page.
class Settings
{
public:
    bool option() const { return mOption; }
    void toggle() { mOption = !mOption; }

private:
    bool mOption = true;
};
