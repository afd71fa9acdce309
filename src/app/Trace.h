#pragma once

#include <string_view>

// One line of the game's trace on standard output, flushed at once for whoever watches it.
void trace(std::string_view line);
