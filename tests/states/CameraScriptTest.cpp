/*
 * Tests CameraScript, which splits a script into lines and reads one cue from each. parse keeps
 * every line in lines with exactly one cue per line, and reports faults as "file:line: …" strings
 * in problems. The table test parses each LineCase as a one-line script and checks every field of
 * its cue and at most one problem. The remaining tests cover word(), which picks the n-th
 * space-separated word counting from 1, and whole scripts with blank, over-long, duplicate and
 * unterminated lines.
 */
#include "states/CameraScript.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
using Kind = CameraScript::Cue::Kind;

// One table row: the line, the cue expected from it, and a piece of text the single reported
// problem must contain.
struct LineCase
{
    std::string line;
    Kind kind;
    int time;
    Ogre::Vector3 position;
    Ogre::Quaternion orientation;
    std::string sound;
    // A piece of the problem reported for the line, or none.
    std::optional<std::string> problem;
};

// The components match the first Move case word for word and already have length 1, so normalising
// leaves them as written.
const Ogre::Quaternion menuTurn(0.76484197f, -0.64421803f, 0.0f, 0.0f);
const Ogre::Vector3 zero = Ogre::Vector3::ZERO;
const Ogre::Quaternion level = Ogre::Quaternion::IDENTITY;

// resize pads with 'x' up to the length, or cuts the line if it is longer. This builds lines of an
// exact length around longestLine.
std::string padded(std::string line, std::size_t length)
{
    line.resize(length, 'x');
    return line;
}
}

TEST(CameraScript, EachLineReadsAsItsCueAndAWordTheLineLacksAsNothing)
{
    const std::optional<std::string> fine;
    // Reading goes on after a fault: the bad value becomes 0, the next words are still read, and
    // only the first fault is reported. A zero-length quaternion becomes identity, while (2,0,0,0)
    // normalises to identity without a problem. In the double-space row the quaternion words are 3
    // 1 0 0, and dividing by √10 gives (0.9486833, 0.3162278). Times must be whole numbers from 0
    // to 86400. Sound takes only word 3. Unknown first words, lowercase "page" included, give
    // Other.
    const LineCase cases[] = {
        {"Move 12 1.5 -2 3e2 0.76484197 -0.64421803 0 0", Kind::Move, 12, {1.5f, -2.0f, 300.0f}, menuTurn, "", fine},
        {"Move 4 1 2 3 2 0 0 0", Kind::Move, 4, {1, 2, 3}, level, "", fine},
        {"Move 3", Kind::Move, 3, zero, level, "", "no x"},
        // Missing words are never read again from the line's start ("Move" is no number).
        {"Move 5 1 2", Kind::Move, 5, {1, 2, 0}, level, "", "no z"},
        {"Move 5 1 2 3 0.5", Kind::Move, 5, {1, 2, 3}, level, "", "no qx"},
        {"Move 4 1 2 3 0 0 0 0", Kind::Move, 4, {1, 2, 3}, level, "", "no length"},
        {"Move 4 nan 2 3 1 0 0 0", Kind::Move, 4, {0, 2, 3}, level, "", "the x 'nan'"},
        {"Move 4 1 -inf 3 1 0 0 0", Kind::Move, 4, {1, 0, 3}, level, "", "the y '-inf'"},
        {"Move 4 1 2 1e9 1 0 0 0", Kind::Move, 4, {1, 2, 0}, level, "", "the z '1e9'"},
        {"Move 4 1 2 3 1 0 zero 0", Kind::Move, 4, {1, 2, 3}, level, "", "the qy 'zero'"},
        {"Move 4 1,5 2 3 1 0 0 0", Kind::Move, 4, {0, 2, 3}, level, "", "the x '1,5'"},
        // A double space leaves word 2 empty: the words after it move one place on.
        {"Move  5 1 2 3 1 0 0 0", Kind::Move, 0, {5, 1, 2}, Ogre::Quaternion(0.9486833f, 0.3162278f, 0, 0), "",
         "no time"},
        {"Page 7", Kind::Page, 7, zero, level, "", fine},
        {"Page", Kind::Page, 0, zero, level, "", "no time"},
        {"Page -3", Kind::Page, 0, zero, level, "", "the time '-3'"},
        {"Page 7.5", Kind::Page, 0, zero, level, "", "the time '7.5'"},
        {"Page 99999999999", Kind::Page, 0, zero, level, "", "the time '99999999999'"},
        {"Page 86401", Kind::Page, 0, zero, level, "", "from 0 to 86400"},
        {"Page 7 and more words", Kind::Page, 7, zero, level, "", fine},
        {"Sound 4 wind.ogg", Kind::Sound, 4, zero, level, "wind.ogg", fine},
        {"Sound 4 two words.ogg", Kind::Sound, 4, zero, level, "two", fine},
        {"Sound 4", Kind::Sound, 4, zero, level, "", "names no file"},
        {"Sound 4 ", Kind::Sound, 4, zero, level, "", "names no file"},
        {"Fade 3 out", Kind::Other, 3, zero, level, "", fine},
        {"Fade later", Kind::Other, 0, zero, level, "", fine},
        {"page 3", Kind::Other, 3, zero, level, "", fine},
        {"", Kind::Other, 0, zero, level, "", fine},
        {padded("Sound 5 ", CameraScript::longestLine), Kind::Sound, 5, zero, level,
         padded("", CameraScript::longestLine - 8), fine},
        {padded("Page 5 ", CameraScript::longestLine + 1), Kind::Other, 0, zero, level, "", "longer than 255 characters"},
    };
    for (const LineCase& c : cases)
    {
        SCOPED_TRACE(c.line);
        const CameraScript script = CameraScript::parse(c.line + "\n", "cues.dat");
        // The trailing "\n" ends the single line without adding an empty one.
        ASSERT_EQ(script.cues.size(), 1u);
        ASSERT_EQ(script.lines, std::vector<std::string>{c.line});
        const CameraScript::Cue& cue = script.cues.front();
        EXPECT_EQ(cue.kind, c.kind);
        EXPECT_EQ(cue.time, c.time);
        EXPECT_TRUE(cue.position.positionEquals(c.position, 1e-4f)) << cue.position;
        EXPECT_TRUE(cue.orientation.equals(c.orientation, Ogre::Degree(0.01f))) << cue.orientation;
        // Whatever the words, the orientation always comes out with length 1.
        EXPECT_NEAR(cue.orientation.Norm(), 1.0f, 1e-5f);
        EXPECT_EQ(cue.sound, c.sound);
        if (c.problem)
        {
            ASSERT_EQ(script.problems.size(), 1u);
            EXPECT_EQ(script.problems.front().rfind("cues.dat:1: ", 0), 0u) << script.problems.front();
            EXPECT_NE(script.problems.front().find(*c.problem), std::string::npos) << script.problems.front();
        }
        else
            EXPECT_EQ(script.problems, std::vector<std::string>{});
    }
}

TEST(CameraScript, WordsAreSplitAtSingleSpacesAndTheLastRunsToTheLineEnd)
{
    EXPECT_EQ(CameraScript::word("Sound 4 wind.ogg", 1), "Sound");
    EXPECT_EQ(CameraScript::word("Sound 4 wind.ogg", 3), "wind.ogg");
    EXPECT_EQ(CameraScript::word("Sound 4 wind.ogg", 4), "");
    EXPECT_EQ(CameraScript::word("Sound 4 wind.ogg", 40), "");
    EXPECT_EQ(CameraScript::word("Sound 4 wind.ogg", 0), "");
    // Two spaces enclose an empty word, so "b" is word 3, not word 2.
    EXPECT_EQ(CameraScript::word("a  b", 2), "");
    EXPECT_EQ(CameraScript::word("a  b", 3), "b");
    EXPECT_EQ(CameraScript::word("", 1), "");
    EXPECT_EQ(CameraScript::word("", 2), "");
}

TEST(CameraScript, LinesKeepTheirPlacesWhateverTheyHold)
{
    // Holds CRLF endings, a blank line, a 300-character line, two key frames at 6 s and a last
    // line without a newline.
    const std::string text = "Move 0 0 0 0 1 0 0 0\r\n\nPage 3\r\n" + padded("Page 4 ", 300) +
                             "\nMove 6 1 1 1 1 0 0 0\nMove 6 2 2 2 1 0 0 0\nPage 9";
    const CameraScript script = CameraScript::parse(text, "flight.dat");
    ASSERT_EQ(script.lines.size(), 7u) << "the last line needs no new line; a carriage return is dropped";
    ASSERT_EQ(script.cues.size(), 7u);
    EXPECT_EQ(script.lines[0], "Move 0 0 0 0 1 0 0 0");
    EXPECT_EQ(script.lines[1], "");
    EXPECT_EQ(script.cues[2].kind, Kind::Page);
    // The over-long line still holds its place and gets an Other cue, so later cues keep their
    // line numbers.
    EXPECT_EQ(script.cues[3].kind, Kind::Other);
    EXPECT_EQ(script.cues[6].time, 9);
    // 9 here is the time of the last cue, Page 9.
    EXPECT_EQ(script.length(), 9);
    EXPECT_EQ(script.problems, (std::vector<std::string>{
                                   "flight.dat:4: longer than 255 characters: ignored",
                                   "flight.dat:6: a second key frame at 6 s: it replaces line 5's",
                               }));

    EXPECT_TRUE(CameraScript::parse("", "none.dat").lines.empty());
    EXPECT_EQ(CameraScript::parse("", "none.dat").length(), 0);
    EXPECT_EQ(CameraScript::parse("\n", "one.dat").lines.size(), 1u);
    // The NUL does not end the line, so word 2 is "2", a NUL and "Page", which is no number, and
    // the time stays 0.
    EXPECT_EQ(CameraScript::parse(std::string("Page 2\0Page 3", 13), "nul.dat").cues.front().time, 0)
        << "a NUL byte is part of the word";
}
