/*
 * Parses a camera script line by line into cues of kind Move, Page, Sound or Other, keeping every
 * line's text beside its cue. A field that cannot be read is taken as 0, or as no turn for the
 * orientation, and the line still yields its cue; the first such problem of each line is kept as
 * "name:line: text". Two Move cues at one time are reported, the later line naming the earlier.
 */
#include "states/CameraScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace
{
using Kind = CameraScript::Cue::Kind;

// Case matters; any other first word gives Other.
Kind kindOf(std::string_view word)
{
    if (word == "Move")
        return Kind::Move;
    if (word == "Page")
        return Kind::Page;
    if (word == "Sound")
        return Kind::Sound;
    return Kind::Other;
}

template <typename Number>
std::optional<Number> number(std::string_view text)
{
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be the number: "12s", "+3" and an empty word are all refused.
    if (text.empty() || error != std::errc() || stop != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string quoted(std::string_view text)
{
    constexpr std::size_t shown = 24;
    // At most 24 characters are shown, with "..." when the word is longer.
    return "'" + std::string(text.substr(0, shown)) + (text.size() > shown ? "...'" : "'");
}

// Reads one line's cue; the first thing wrong with it, if anything, goes to problem.
class LineReader
{
public:
    explicit LineReader(std::string_view line) : mLine(line) {}

    CameraScript::Cue read()
    {
        CameraScript::Cue cue;
        // An overlong line yields the cue as default-made, none of its words read.
        if (mLine.size() > CameraScript::longestLine)
        {
            complain("longer than " + std::to_string(CameraScript::longestLine) + " characters: ignored");
            return cue;
        }
        cue.kind = kindOf(CameraScript::word(mLine, 1));
        // Only cues of a known kind complain about their time; an Other line without one is
        // quietly 0.
        cue.time = time(cue.kind != Kind::Other);
        if (cue.kind == Kind::Move)
        {
            // A Move line reads "Move <time> x y z w qx qy qz", words 3 to 9.
            cue.position = {coordinate(3, "x"), coordinate(4, "y"), coordinate(5, "z")};
            cue.orientation = orientation();
        }
        else if (cue.kind == Kind::Sound)
        {
            cue.sound = std::string(CameraScript::word(mLine, 3));
            if (cue.sound.empty())
                complain("the Sound cue names no file: it plays nothing");
        }
        return cue;
    }

    std::string problem;

private:
    void complain(const std::string& text)
    {
        // Only the first problem is kept.
        if (problem.empty())
            problem = text;
    }

    int time(bool told)
    {
        const std::string_view text = CameraScript::word(mLine, 2);
        const auto value = number<int>(text);
        // Times run from 0 to latestTime whole seconds; "-1" is read as 0 with a complaint.
        if (value && *value >= 0 && *value <= CameraScript::latestTime)
            return *value;
        if (told)
            complain(text.empty() ? "no time: read as 0 s"
                                  : "the time " + quoted(text) + " is not a whole number of seconds from 0 to " +
                                        std::to_string(CameraScript::latestTime) + ": read as 0 s");
        return 0;
    }

    float coordinate(std::size_t n, const char* name)
    {
        const std::string_view text = CameraScript::word(mLine, n);
        const auto value = number<float>(text);
        if (value && std::isfinite(*value) && std::abs(*value) <= CameraScript::farthestCoordinate)
            return *value;
        complain(text.empty() ? std::string("no ") + name + ": read as 0"
                              : std::string("the ") + name + " " + quoted(text) + " is not a number within " +
                                    std::to_string(static_cast<long>(CameraScript::farthestCoordinate)) + ": read as 0");
        return 0.0f;
    }

    Ogre::Quaternion orientation()
    {
        const char* const names[4] = {"w", "qx", "qy", "qz"};
        double parts[4];
        for (std::size_t i = 0; i < 4; ++i)
        {
            const std::string_view text = CameraScript::word(mLine, 6 + i);
            const auto value = number<double>(text);
            // Each part is bounded so that the squares summed below stay finite.
            const bool readable = value && std::isfinite(*value) && std::abs(*value) <= 1.0e6;
            parts[i] = readable ? *value : 0.0;
            if (!readable)
                complain(text.empty() ? std::string("no ") + names[i] + ": read as 0"
                                      : std::string("the ") + names[i] + " " + quoted(text) + " is not a number: read as 0");
        }
        // Dividing by the length normalises: "2 0 0 0" gives the identity (1, 0, 0, 0); all parts
        // zero leaves the camera unturned.
        const double norm = std::sqrt(parts[0] * parts[0] + parts[1] * parts[1] + parts[2] * parts[2] + parts[3] * parts[3]);
        if (!(norm > 1.0e-6))
        {
            complain("the orientation has no length: the camera is not turned");
            return Ogre::Quaternion::IDENTITY;
        }
        return Ogre::Quaternion(static_cast<float>(parts[0] / norm), static_cast<float>(parts[1] / norm),
                                static_cast<float>(parts[2] / norm), static_cast<float>(parts[3] / norm));
    }

    std::string_view mLine;
};
}

std::string_view CameraScript::word(std::string_view line, std::size_t n)
{
    // Words are 1-based and split at single spaces, so two spaces in a row make an empty word; in
    // "Move 5 1 2" word 2 is "5", and words 5 and 0 are empty.
    if (n == 0)
        return {};
    std::size_t start = 0;
    for (std::size_t i = 1; i < n; ++i)
    {
        const std::size_t space = line.find(' ', start);
        if (space == std::string_view::npos)
            return {};
        start = space + 1;
    }
    const std::size_t end = line.find(' ', start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

CameraScript CameraScript::parse(std::string_view text, const std::string& name)
{
    CameraScript script;
    std::map<int, std::size_t> keyFrameLines;
    std::size_t start = 0;
    // Lines end at "\n" with a trailing "\r" dropped; text ending in a newline makes no empty last
    // line, and empty text makes no lines.
    while (start < text.size())
    {
        const std::size_t newline = text.find('\n', start);
        std::string_view line = text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        start = newline == std::string_view::npos ? text.size() : newline + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        // 1-based, as each pass stores one line.
        const std::size_t number = script.lines.size() + 1;
        LineReader reader(line);
        Cue cue = reader.read();
        if (cue.kind == Cue::Kind::Move)
        {
            // The duplicate is reported only when the line has no other problem; the map then
            // points at this line, so a third key frame at that time names the second.
            const auto [earlier, first] = keyFrameLines.emplace(cue.time, number);
            if (!first && reader.problem.empty())
                reader.problem = "a second key frame at " + std::to_string(cue.time) + " s: it replaces line " +
                                 std::to_string(earlier->second) + "'s";
            earlier->second = number;
        }
        if (!reader.problem.empty())
            script.problems.push_back(name + ":" + std::to_string(number) + ": " + reader.problem);
        // Every line is kept, even a faulty one, so lines and cues stay paired by index.
        script.lines.emplace_back(line);
        script.cues.push_back(std::move(cue));
    }
    return script;
}

// The latest cue time, in whatever line it stands; 0 with no cues.
int CameraScript::length() const
{
    int longest = 0;
    for (const Cue& cue : cues)
        longest = std::max(longest, cue.time);
    return longest;
}
