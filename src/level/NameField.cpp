#include "level/NameField.h"

std::string NameField::text(const std::string& name, std::size_t first, std::size_t width)
{
    if (first >= name.size())
        return {};
    return name.substr(first, width);
}

std::optional<int> NameField::number(const std::string& name, std::size_t first, std::size_t width)
{
    const std::string field = text(name, first, width);
    std::size_t at = field.find_first_not_of(" \t");
    if (at == std::string::npos || field[at] < '0' || field[at] > '9')
        return std::nullopt;
    int value = 0;
    // Fields are at most a few characters wide; nine digits keep any slice inside an int.
    for (int digits = 0; at < field.size() && field[at] >= '0' && field[at] <= '9' && digits < 9; ++at, ++digits)
        value = value * 10 + (field[at] - '0');
    return value;
}
