#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Numbers written at fixed character positions of a scene entity's name ("Door_01_02_00").
class NameField
{
public:
    // The characters [first, first + width) cut at the end of the name; empty past its end.
    static std::string text(const std::string& name, std::size_t first, std::size_t width);
    // Leading blanks skipped, then decimal digits up to the first other character ("7_" is 7).
    // None when the name ends before the field or the field does not start with a digit.
    static std::optional<int> number(const std::string& name, std::size_t first, std::size_t width);
};
