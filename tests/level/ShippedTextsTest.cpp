#include "level/TextTable.h"

#include "base/Environment.h"

#include "LevelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The survivors' texts as the game ships them: every lookup the game makes finds something,
// in every situation there is more than one thing to say, and every line fits a speech bubble.
namespace
{
// The table of the shipped texts, loaded once per process.
TextTable& shippedTable()
{
    static TextTable table;
    return table;
}

const std::string shippedTexts = QUELLMARK_TEST_FIXTURES "/../../media/texts/texts.xml";

// The beliefs the shipped levels give survivors (at the start and through their scripts).
const std::vector<int> levelBeliefs = {0, 1, 2};
// The stress states a survivor moves between: cool, normal, stress, panic.
const int stressStates = 4;
// A bubble is 0.2 of the screen wide; longer lines run out of it.
const std::size_t bubbleLineLength = 24;
const std::size_t bubbleLines = 3;
// Draws per lookup: enough to meet every alternative of a situation.
const int draws = 200;

const TextTable::LoadResult& loadShipped()
{
    static const TextTable::LoadResult result = shippedTable().load(shippedTexts);
    return result;
}

struct Situation
{
    std::string name;
    std::function<std::string()> lookup;
};

// Every random lookup the conversations make, for one survivor.
std::vector<Situation> situationsOf(int c)
{
    std::vector<Situation> situations;
    const std::string who = "survivor " + std::to_string(c);
    for (const int belief : levelBeliefs)
    {
        situations.push_back({who + " auto belief " + std::to_string(belief),
                              [=] { return shippedTable().autoSentence(c, belief); }});
        for (const int manner : {0, 1})
            situations.push_back({who + " persuasion belief " + std::to_string(belief) + " manner " +
                                      std::to_string(manner),
                                  [=] { return shippedTable().beliefSentence(c, belief, manner); }});
    }
    for (const int answer : {0, 1})
    {
        const std::string a = std::to_string(answer);
        situations.push_back({who + " auto answer " + a, [=] { return shippedTable().autoAnswer(c, answer); }});
        situations.push_back({who + " persuasion answer " + a, [=] { return shippedTable().beliefAnswer(c, answer); }});
        situations.push_back({who + " talk answer " + a, [=] { return shippedTable().socialAnswer(c, answer); }});
    }
    for (const int manner : {0, 1})
        situations.push_back({who + " talk manner " + std::to_string(manner),
                              [=] { return shippedTable().socialSentence(c, manner); }});
    return situations;
}

std::set<std::string> drawAll(const Situation& situation)
{
    std::set<std::string> seen;
    for (int i = 0; i < draws; ++i)
        seen.insert(situation.lookup());
    return seen;
}

std::vector<std::string> miscTypes()
{
    std::vector<std::string> types = {"characterRefusal",      "characterWait",     "characterRoomFull",
                                      "refusalNoPath",         "refusalDoorAttacked", "refusalDoorBroken",
                                      "refusalDoorBarricaded", "refusalPanic",      "refusalCarryBelief",
                                      "refusalItemHeld",       "refusalItemGone",   "refusalExitBroken",
                                      "refusalExitAttackedBeyond", "refusalBusOnBricks", "refusalBusBattery",
                                      "refusalBusArmourBare", "refusalBusArmourHalf", "refusalBusArmourAlmost",
                                      "refusalHelicopterFull", "refusalHelicopterAway"};
    for (int from = 0; from < stressStates; ++from)
        for (int to = 0; to < stressStates; ++to)
            if (from != to)
                types.push_back("characterState" + std::to_string(from) + std::to_string(to));
    return types;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}
}

TEST(ShippedTexts, LoadWithoutProblems)
{
    LevelTest::prepareEngine();
    const TextTable::LoadResult& result = loadShipped();
    ASSERT_TRUE(result.readable) << shippedTexts;
    for (const std::string& problem : result.problems)
        ADD_FAILURE() << problem;
}

TEST(ShippedTexts, EverySituationHasSeveralThingsToSay)
{
    LevelTest::prepareEngine();
    // Lookups draw from the game's random source.
    const Environment environment;
    ASSERT_TRUE(loadShipped().readable);
    for (int c = 0; c < 4; ++c)
        for (const Situation& situation : situationsOf(c))
        {
            const std::set<std::string> seen = drawAll(situation);
            EXPECT_EQ(seen.count(""), 0u) << situation.name << " finds nothing";
            EXPECT_GE(seen.size(), 3u) << situation.name;
        }
}

TEST(ShippedTexts, EveryMiscTextTheGameAsksForExists)
{
    LevelTest::prepareEngine();
    ASSERT_TRUE(loadShipped().readable);
    for (int c = 0; c < 4; ++c)
        for (const std::string& type : miscTypes())
            EXPECT_NE(shippedTable().miscText(c, type), "") << "survivor " << c << " " << type;
}

TEST(ShippedTexts, EveryLineFitsASpeechBubble)
{
    LevelTest::prepareEngine();
    // Lookups draw from the game's random source.
    const Environment environment;
    ASSERT_TRUE(loadShipped().readable);
    std::set<std::string> texts;
    for (int c = 0; c < 4; ++c)
    {
        for (const Situation& situation : situationsOf(c))
            texts.merge(drawAll(situation));
        for (const std::string& type : miscTypes())
            texts.insert(shippedTable().miscText(c, type));
    }
    for (const std::string& text : texts)
    {
        const std::vector<std::string> lines = linesOf(text);
        EXPECT_LE(lines.size(), bubbleLines) << text;
        for (const std::string& line : lines)
        {
            EXPECT_LE(line.size(), bubbleLineLength) << "\"" << line << "\" in \"" << text << "\"";
            EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << "\"" << text << "\"";
        }
    }
}

// Each survivor speaks in a voice of its own: no opening line is shared by two of them.
TEST(ShippedTexts, NoTwoSurvivorsShareAnOpeningLine)
{
    LevelTest::prepareEngine();
    // Lookups draw from the game's random source.
    const Environment environment;
    ASSERT_TRUE(loadShipped().readable);
    std::map<std::string, int> speaker;
    for (int c = 0; c < 4; ++c)
        for (const Situation& situation : situationsOf(c))
        {
            if (situation.name.find("answer") != std::string::npos)
                continue;
            for (const std::string& text : drawAll(situation))
            {
                const auto [it, fresh] = speaker.emplace(text, c);
                EXPECT_TRUE(fresh || it->second == c)
                    << "\"" << text << "\" is said by survivors " << it->second << " and " << c;
            }
        }
}
