#pragma once

#include <string_view>

// One line of the game's trace on standard output.
void trace(std::string_view line);
