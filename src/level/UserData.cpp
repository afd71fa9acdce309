/*
 * Reads settings from the first text child of a scene entity element. Every read splits that text
 * into lines again and tests each line against the key as a prefix. Integer and real reads take
 * the first matching line and parse it leniently. Text reads take the last matching line, and flag
 * reads take the first. `matchingLines` reports every match with its line index.
 */
#include "level/UserData.h"

#include <tinyxml.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace
{
std::string textOf(const TiXmlElement* userData)
{
    // Only the first child is read, and only when it is a text node. A comment or element before
    // the text makes every key read its default.
    if (userData == nullptr)
        return {};
    const TiXmlNode* first = userData->FirstChild();
    if (first == nullptr || first->ToText() == nullptr)
        return {};
    return first->ValueStr();
}

// Lines end with CR LF; a bare LF ends a line too, so a file saved with Unix line ends reads
// the same. The last line is ended as if the text finished with a line end.
std::vector<std::string_view> linesOf(const std::string& text)
{
    // The views point into text, which must outlive the returned vector. Empty lines in the middle
    // are kept, so line indices count them. A final line end adds no empty last line, because the
    // loop stops when start reaches the end.
    std::vector<std::string_view> lines;
    const std::string_view all(text);
    std::size_t start = 0;
    while (start < all.size())
    {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            end = all.size();
        std::string_view line = all.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool matches(std::string_view line, const std::string& key)
{
    // The line must be strictly longer than the key, so a bare "key" line with no separator never
    // matches.
    return line.size() > key.size() && line.substr(0, key.size()) == key;
}

// Everything after the key and its separator.
std::optional<std::string> firstValue(const std::string& text, const std::string& key)
{
    // Returns at the first match. Example: key "count" on "count=12;" gives "12;", and the integer
    // reader then stops at the ";".
    for (const std::string_view line : linesOf(text))
        if (matches(line, key))
            return std::string(line.substr(key.size() + 1));
    return std::nullopt;
}

// After the separator, without the trailing character.
std::string slice(std::string_view line, const std::string& key)
{
    // Example: "name=hall;" with key "name" gives "hall". A line exactly one character longer than
    // the key gives an empty string.
    const std::size_t first = key.size() + 1;
    if (line.size() <= first)
        return {};
    return std::string(line.substr(first, line.size() - first - 1));
}

std::string_view afterBlanks(const std::string& text)
{
    std::string_view rest(text);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    return rest;
}
}

int UserData::leadingInteger(const std::string& text)
{
    // from_chars accepts no plus sign, so one is dropped first. Parsing into long and
    // range-checking turns values beyond int into 0, and so does text that starts with no digits,
    // such as "abc".
    std::string_view rest = afterBlanks(text);
    if (!rest.empty() && rest.front() == '+')
        rest.remove_prefix(1);
    long value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc() || value < INT_MIN || value > INT_MAX)
        return 0;
    return static_cast<int>(value);
}

float UserData::leadingReal(const std::string& text)
{
    std::string_view rest = afterBlanks(text);
    if (!rest.empty() && rest.front() == '+')
        rest.remove_prefix(1);
    float value = 0.0f;
    // from_chars accepts "inf" and "nan", and `isfinite` turns them into 0, as it does any
    // out-of-range result.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc() || !std::isfinite(value))
        return 0.0f;
    return value;
}

std::string UserData::readUserText(const TiXmlElement* userData, const std::string& key,
                                   const std::string& defaultValue)
{
    const std::string text = textOf(userData);
    std::string value;
    // Keeps overwriting the value, so the last matching line wins.
    for (const std::string_view line : linesOf(text))
        if (matches(line, key))
            value = slice(line, key);
    return value.empty() ? defaultValue : value;
}

int UserData::readUserInteger(const TiXmlElement* userData, const std::string& key, int defaultValue)
{
    const auto value = firstValue(textOf(userData), key);
    return value ? leadingInteger(*value) : defaultValue;
}

float UserData::readUserReal(const TiXmlElement* userData, const std::string& key, float defaultValue)
{
    const auto value = firstValue(textOf(userData), key);
    return value ? leadingReal(*value) : defaultValue;
}

bool UserData::readUserFlag(const TiXmlElement* userData, const std::string& key, bool defaultValue)
{
    const std::string text = textOf(userData);
    // The first matching line decides; the lines after it are not looked at.
    for (const std::string_view line : linesOf(text))
        if (matches(line, key))
            return slice(line, key) == "true";
    return defaultValue;
}

bool UserData::hasKey(const TiXmlElement* userData, const std::string& key)
{
    return firstValue(textOf(userData), key).has_value();
}

std::vector<UserData::Line> UserData::matchingLines(const TiXmlElement* userData, const std::string& key)
{
    const std::string text = textOf(userData);
    std::vector<Line> matching;
    // index counts every line, empty ones included, so it matches the position that `linesOf`
    // gives.
    int index = 0;
    for (const std::string_view line : linesOf(text))
    {
        if (matches(line, key))
            matching.push_back({index, slice(line, key)});
        ++index;
    }
    return matching;
}
