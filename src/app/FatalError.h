#pragma once

#include <string>

// Tells the player the game has to stop: always on standard error, and in a message box
// when a display exists and someone may be there to read it.
class FatalError
{
public:
    static constexpr const char* title = "An exception has occured!";

    static void show(const std::string& description, bool interactive);
};
