// The camera scripts of the menu and end screens as the build installs them: every script the
// game names exists, each line is a cue the timeline reads the way it was meant ("Move t x y z
// w qx qy qz", "Page t", "Sound t file"; single spaces, whole seconds, in time order), sounds
// exist in the screen's sound folder, key frames keep the camera over the table and end on the
// menu's view, and the menu's flight meets its skip point: line 20 at 74 s, after exactly the
// two page turns that open the main menu.
#include "app/MediaCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// QUELLMARK_BUILD_DATA_DIR is the build's data folder. Scripts and sounds are checked where they
// are installed under it.
const fs::path dataDir = QUELLMARK_BUILD_DATA_DIR;
const fs::path scriptFolder = dataDir / "assets" / "scripts";
const fs::path soundRoot = dataDir / "assets" / "sound";
const std::string menuScript = "menu_animation.dat";

// Where the menu jumps when the main-menu spread lies open, and its view of the open book.
constexpr std::size_t skipLine = 20;
constexpr int skipTime = 74;
// Position x y z, then orientation w qx qy qz, in the same order as a Move cue's seven numbers
// after its time. The quaternion's length is 1: 0.7648² + 0.6442² is about 0.585 + 0.415.
constexpr double defaultView[7] = {0, 2000, 1100, 0.76484197, -0.64421803, 0, 0};
// Each Page cue turns one spread on from spread 0, so a script may hold at most this many Page
// cues.
constexpr int lastSpread = 7;
// A page takes about two seconds to turn; a cue during a turn would start it again.
constexpr int secondsBetweenTurns = 3;

// One key frame: its line index, its whole-second time and its seven numbers.
struct Move
{
    std::size_t line;
    int time;
    double values[7];
};

// Empty problems means the script read cleanly. A time is pushed only for a line that passes the
// word and time checks, so times lines up with line indexes only when problems is empty. The
// checks that index times by line run only then.
struct Reading
{
    std::vector<std::string> problems;
    std::vector<std::string> lines;
    std::vector<int> times;
    std::vector<std::size_t> pages; // line indexes of the Page cues
    std::vector<Move> moves;
};

// Splits at every single space and keeps empty words for doubled, leading or trailing spaces;
// "Page  3" gives "Page", "" and "3". npos - start makes the last substr run to the end, and an
// empty line gives one empty word, so the result is never empty.
std::vector<std::string> splitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t space = line.find(' ', start);
        words.push_back(line.substr(start, space - start));
        if (space == std::string::npos)
            return words;
        start = space + 1;
    }
}

bool wholeNumber(const std::string& word)
{
    // At most five digits and no sign, so the later stoi cannot overflow.
    return !word.empty() && word.size() < 6 && word.find_first_not_of("0123456789") == std::string::npos;
}

bool real(const std::string& word, double& value)
{
    // Any e, E, n or N is refused, which rules out exponents as well as nan and inf spellings.
    // strtod must then consume the whole word.
    if (word.empty() || word.find_first_of("eEnN") != std::string::npos)
        return false;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size();
}

// Reads a script's text; soundFolder is the folder its "Sound" cues play from.
Reading readScript(const std::string& text, const fs::path& soundFolder)
{
    Reading reading;
    // getline drops the '\n' but keeps a '\r', which the word check reports as a bad separator.
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line))
        reading.lines.push_back(line);
    // Empty text, including the text of a file that could not be opened, gives no lines at all.
    if (reading.lines.empty())
        reading.problems.push_back("no cue");

    int previous = 0;
    for (std::size_t index = 0; index < reading.lines.size(); ++index)
    {
        const std::string& line = reading.lines[index];
        const std::string where = "line " + std::to_string(index) + " \"" + line + "\": ";
        const auto problem = [&](const std::string& what) { reading.problems.push_back(where + what); };
        if (line.size() > 255)
            problem("longer than 255 characters");
        const std::vector<std::string> words = splitWords(line);
        for (const std::string& word : words)
            if (word.empty() || word.find_first_of("\t\r") != std::string::npos)
            {
                // break reports a line's separator problem once, however many words are bad.
                problem("words must be separated by single spaces");
                break;
            }
        // words always holds at least one word, so an empty line reaches here and is reported as
        // the unknown cue "".
        const std::string& kind = words[0];
        // The counts include the cue name: Move has name, time and seven numbers (9), Sound has
        // name, time and file (3), Page has name and time (2).
        const std::size_t expected = kind == "Move" ? 9 : kind == "Sound" ? 3 : kind == "Page" ? 2 : 0;
        if (expected == 0)
        {
            problem("unknown cue " + kind);
            continue;
        }
        if (words.size() != expected)
        {
            problem(kind + " takes " + std::to_string(expected) + " words, not " + std::to_string(words.size()));
            continue;
        }
        if (!wholeNumber(words[1]))
        {
            problem("the time is not a whole number of seconds");
            continue;
        }
        const int time = std::stoi(words[1]);
        // previous keeps the largest time so far, so every later line is compared with that
        // maximum. For "Page 5\nPage 4" the report is "goes back from 5".
        if (time < previous)
            problem("the time goes back from " + std::to_string(previous));
        previous = std::max(previous, time);
        reading.times.push_back(time);

        if (kind == "Page")
            reading.pages.push_back(index);
        else if (kind == "Sound")
        {
            if (!fs::is_regular_file(soundFolder / words[2]))
                problem("no sound " + (soundFolder / words[2]).string());
        }
        else
        {
            Move move{index, time, {}};
            bool numbers = true;
            // real is called before the && so all seven words are parsed even after one fails.
            for (int k = 0; k < 7; ++k)
                numbers = real(words[k + 2], move.values[k]) && numbers;
            if (!numbers)
            {
                problem("a key frame number does not read as a plain decimal");
                continue;
            }
            const double norm = std::sqrt(move.values[3] * move.values[3] + move.values[4] * move.values[4] +
                                          move.values[5] * move.values[5] + move.values[6] * move.values[6]);
            // The orientation must be a unit quaternion within 1e-4.
            if (std::abs(norm - 1) > 1e-4)
                problem("the orientation is not a unit quaternion (length " + std::to_string(norm) + ")");
            // The second coordinate is the one held to at least 300; the default view has 2000
            // there.
            if (move.values[1] < 300)
                problem("the camera is not above the table and the book");
            // With times in order, equal key-frame times sit next to each other, so comparing with
            // the previous key frame is enough.
            if (!reading.moves.empty() && reading.moves.back().time == time)
                problem("two key frames at the same time");
            reading.moves.push_back(move);
        }
    }
    // Whole-script checks run only on a script with no line problems, since they index times by
    // line.
    if (reading.problems.empty())
    {
        // The timeline never plays line 0 as a cue: it must be the flight's first key frame.
        if (reading.lines[0].rfind("Move 0 ", 0) != 0)
            reading.problems.push_back("line 0 is not a key frame at 0 s");
        // Consecutive Page cues must be at least 3 s apart; Page 3 then Page 4 is 1 s and is
        // reported.
        for (std::size_t k = 1; k < reading.pages.size(); ++k)
            if (reading.times[reading.pages[k]] - reading.times[reading.pages[k - 1]] < secondsBetweenTurns)
                reading.problems.push_back("the Page cues of lines " + std::to_string(reading.pages[k - 1]) + " and " +
                                           std::to_string(reading.pages[k]) + " come while a page still turns");
        if (reading.pages.size() > lastSpread)
            reading.problems.push_back("more Page cues than spreads");
        if (reading.moves.empty())
            reading.problems.push_back("no key frame");
        else
        {
            const Move& last = reading.moves.back();
            const double dx = last.values[0] - defaultView[0], dy = last.values[1] - defaultView[1],
                         dz = last.values[2] - defaultView[2];
            double dot = 0;
            for (int k = 3; k < 7; ++k)
                dot += last.values[k] * defaultView[k];
            // The last key frame must be within 50 units of the default position. Its orientation
            // needs |dot| of at least 0.999 with the default one, taken as an absolute value
            // because q and -q are the same rotation.
            if (std::sqrt(dx * dx + dy * dy + dz * dz) > 50 || std::abs(dot) < 0.999)
                reading.problems.push_back("the last key frame is not the menu's view of the book");
        }
    }
    return reading;
}

// The menu's flight: skipping lands on line 20 at 74.001 s, so that line holds the menu's
// view at 74 s, exactly two pages turn before it (spreads 0 to 2, the main menu), and after
// a choice (the menu turns to spread 3 itself) the cues turn the rest up to the last spread.
std::vector<std::string> menuProblems(const Reading& reading)
{
    std::vector<std::string> problems;
    if (!reading.problems.empty() || reading.lines.size() <= skipLine)
        return {"the script does not read as a menu flight"};
    const int skipLineTime = reading.times[skipLine];
    if (skipLineTime > skipTime || skipLineTime < skipTime - 2)
        problems.push_back("line 20 is at " + std::to_string(skipLineTime) + " s, not about 74 s");
    bool heldView = false;
    for (const Move& move : reading.moves)
        if (move.line == skipLine)
        {
            heldView = true;
            for (int k = 0; k < 7; ++k)
                heldView = heldView && std::abs(move.values[k] - defaultView[k]) < 1e-3;
        }
    if (!heldView)
        problems.push_back("line 20 is not a key frame on the menu's view");
    int before = 0, after = 0, firstAfter = -1;
    for (const std::size_t page : reading.pages)
    {
        if (page < skipLine)
            ++before;
        else
        {
            ++after;
            if (firstAfter < 0)
                firstAfter = reading.times[page];
        }
    }
    if (before != 2)
        problems.push_back(std::to_string(before) + " Page cues before line 20, not the two that open the main menu");
    if (2 + 1 + after != lastSpread)
        problems.push_back("after a choice the pages end on spread " + std::to_string(3 + after) + ", not " +
                           std::to_string(lastSpread));
    if (firstAfter >= 0 && firstAfter - skipTime < secondsBetweenTurns)
        problems.push_back("the first Page cue after a choice comes while the chosen page still turns");
    return problems;
}

std::string joined(const std::vector<std::string>& problems)
{
    std::string text;
    for (const std::string& problem : problems)
        text += "\n  " + problem;
    return text;
}

std::string fileText(const fs::path& path)
{
    // Binary mode keeps every byte, including '\r'. A missing file gives empty text, which reads
    // as "no cue".
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

fs::path soundFolderOf(const std::string& script)
{
    // Scripts named with the end_animation_ prefix use the end sound folder; every other script
    // uses the menu folder.
    return soundRoot / (script.rfind("end_animation_", 0) == 0 ? "end" : "menu");
}

std::string validMenu()
{
    return fileText(scriptFolder / menuScript);
}
}

TEST(CameraScripts, EveryScriptTheGameNamesIsInstalledAndReadsCleanly)
{
    int scripts = 0;
    for (const MediaCatalogue::Entry& entry : MediaCatalogue::entries())
    {
        if (entry.kind != MediaCatalogue::Kind::CameraScript)
            continue;
        ++scripts;
        const fs::path path = scriptFolder / entry.name;
        // ASSERT stops the test at the first missing script instead of reading an empty text.
        ASSERT_TRUE(fs::is_regular_file(path)) << "no camera script " << path;
        const Reading reading = readScript(fileText(path), soundFolderOf(entry.name));
        EXPECT_TRUE(reading.problems.empty()) << entry.name << ":" << joined(reading.problems);
        EXPECT_FALSE(reading.pages.empty()) << entry.name << " turns no page";
    }
    // The catalogue must name one camera script more than there are escape flags.
    EXPECT_EQ(scripts, 1 + static_cast<int>(MediaCatalogue::escapeFlags().size()));
}

TEST(CameraScripts, MenuFlightMeetsTheSkipPointAfterOpeningTheMainMenu)
{
    const Reading reading = readScript(validMenu(), soundFolderOf(menuScript));
    ASSERT_TRUE(reading.problems.empty()) << joined(reading.problems);
    const std::vector<std::string> problems = menuProblems(reading);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(CameraScripts, BrokenScriptsAreFound)
{
    // start is a valid first key frame at 0 s, and end is the menu's view at 9 s. Each case puts
    // one faulty line between them, at times from 3 to 5, so its problem is the one expected.
    const std::string start = "Move 0 0 3000 4000 1 0 0 0\n";
    const std::string end = "Move 9 0 2000 1100 0.76484197 -0.64421803 0 0\n";
    const struct
    {
        std::string text;
        std::string problem;
    } cases[] = {
        {start + "Page  3\n" + end, "single spaces"},
        {start + "Page 3\r\n" + end, "single spaces"},
        {start + "Page 3 4\n" + end, "Page takes 2 words, not 3"},
        {start + "Move 3 0 2000 1100 1 0 0\n" + end, "Move takes 9 words, not 8"},
        {start + "Sound 3\n" + end, "Sound takes 3 words, not 2"},
        {start + "Sound 3 no_such_sound.ogg\n" + end, "no sound"},
        {start + "Jump 3\n" + end, "unknown cue Jump"},
        {start + "Page 3.5\n" + end, "not a whole number"},
        {start + "Page 5\nPage 4\n" + end, "the time goes back from 5"},
        {start + "Move 3 0 2000 1100 0.5 0.5 0 0\n" + end, "not a unit quaternion"},
        {start + "Move 3 0 2000 1100 1e0 0 0 0\n" + end, "plain decimal"},
        {start + "Move 3 0 -40 1100 1 0 0 0\n" + end, "not above the table"},
        {start + "Move 0 0 2000 1100 1 0 0 0\n" + end, "two key frames at the same time"},
        {"Page 0\n" + start + end, "line 0 is not a key frame"},
        {start + "Page 3\nPage 4\n" + end, "while a page still turns"},
        {start + "Move 9 0 2000 1100 1 0 0 0\n", "not the menu's view"},
        {start + std::string(250, ' ') + end, "longer than 255"},
    };
    for (const auto& [text, problem] : cases)
    {
        // Each case only needs its expected text among all the problems reported, not to be the
        // only one.
        const Reading reading = readScript(text, soundFolderOf(menuScript));
        EXPECT_NE(joined(reading.problems).find(problem), std::string::npos)
            << "expected \"" << problem << "\" for:\n" << text << "found:" << joined(reading.problems);
    }

    // The menu's own script, each time with one fault of its flight.
    const std::vector<std::string> lines = readScript(validMenu(), soundFolderOf(menuScript)).lines;
    ASSERT_GT(lines.size(), skipLine + 1);
    // Dropping one line moves every later line up one index, which changes which line sits at 20.
    const auto without = [&](std::size_t skipped) {
        std::string text;
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (k != skipped)
                text += lines[k] + "\n";
        return text;
    };
    // A sound of the flight played twice: the line the skip lands on is no longer the held view.
    const auto withSoundTwice = [&] {
        std::string text;
        bool doubled = false;
        for (std::size_t k = 0; k < lines.size(); ++k)
        {
            text += lines[k] + "\n";
            if (!doubled && k < skipLine && lines[k].rfind("Sound ", 0) == 0)
            {
                text += lines[k] + "\n";
                doubled = true;
            }
        }
        return text;
    };
    std::size_t firstPage = 0;
    while (firstPage < lines.size() && lines[firstPage].rfind("Page ", 0) != 0)
        ++firstPage;
    // Removing the last Page cue leaves the pages on spread 6, reported as "not 7".
    std::size_t lastPage = lines.size() - 1;
    while (lastPage > 0 && lines[lastPage].rfind("Page ", 0) != 0)
        --lastPage;
    const struct
    {
        std::string text;
        std::string problem;
    } menuCases[] = {
        {without(firstPage), "1 Page cues before line 20"},
        {withSoundTwice(), "line 20 is"},
        {without(lastPage), "not 7"},
    };
    for (const auto& [text, problem] : menuCases)
    {
        const std::vector<std::string> problems = menuProblems(readScript(text, soundFolderOf(menuScript)));
        EXPECT_NE(joined(problems).find(problem), std::string::npos)
            << "expected \"" << problem << "\", found:" << joined(problems);
    }
}
