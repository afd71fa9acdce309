#include "level/NameField.h"

#include <algorithm>
#include <charconv>

std::string NameField::text(const std::string& name, std::size_t first, std::size_t width)
{
    if (first >= name.size())
        return {};
    return name.substr(first, width);
}

std::optional<int> NameField::number(const std::string& name, std::size_t first, std::size_t width)
{
    const std::string field = text(name, first, width);
    const std::size_t at = field.find_first_not_of(" \t");
    if (at == std::string::npos || field[at] < '0' || field[at] > '9')
        return std::nullopt;
    // Fields are at most a few characters wide; nine digits keep any slice inside an int.
    const std::size_t end = std::min(field.size(), at + 9);
    int value = 0;
    std::from_chars(field.data() + at, field.data() + end, value);
    return value;
}
