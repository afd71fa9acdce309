/*
 * Tests the table of character texts loaded from XML fixtures. It covers lookups by survivor id
 * and key, random choice among alternatives, what loading logs, and how unreadable files and
 * elements are reported. Every test uses one process-wide table through sharedTexts. loadTexts
 * loads texts.xml into it at most once, and tests that load texts_twice.xml append to the same
 * lists. Counts that later loads may change are therefore read before loading and compared by
 * difference.
 */
#include "level/TextTable.h"

#include "base/Environment.h"

#include "LevelTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// The table every test reads: loading appends, so texts.xml is loaded once per process.
TextTable& sharedTexts()
{
    // A function-local static, built on the first call and kept until the process ends, so every
    // test sees what earlier tests loaded.
    static TextTable table;
    return table;
}

// QUELLMARK_TEST_FIXTURES must expand to a string literal, since it is joined with "/level/" by
// literal concatenation.
const std::string fixtures = QUELLMARK_TEST_FIXTURES "/level/";

// Loads texts.xml once per process: loading appends, and every test reads the same lists.
const TextTable::LoadResult& loadTexts()
{
    // The static is initialised on the first call only, so the load runs once however many tests
    // call this. The kept result lets later tests inspect its problems.
    static const TextTable::LoadResult result = sharedTexts().load(fixtures + "texts.xml");
    return result;
}
}

TEST(TextTable, LooksUpEachListByItsKeys)
{
    LevelTest::prepareEngine();
    ASSERT_TRUE(loadTexts().readable);
    // In the random test, this environment's random() is the source the texts draw from, and a
    // fresh one starts like RandomSource(1).
    const Environment environment;
    // Each fixture text spells out its own keys, so a wrong lookup shows which key was misread.
    // For the answer lookups the second argument picks yes (1) or no (0).
    EXPECT_EQ(sharedTexts().autoSentence(11, 1), "auto 11 1");
    EXPECT_EQ(sharedTexts().autoAnswer(11, 1), "auto yes 11");
    EXPECT_EQ(sharedTexts().autoAnswer(11, 0), "auto no 11");
    // The third argument picks the friendly (0) or harsh (1) variant of a belief sentence.
    EXPECT_EQ(sharedTexts().beliefSentence(11, 2, 0), "belief 11 2 friendly");
    EXPECT_EQ(sharedTexts().beliefSentence(11, 2, 1), "belief 11 2 harsh");
    EXPECT_EQ(sharedTexts().beliefAnswer(11, 1), "belief yes 11");
    EXPECT_EQ(sharedTexts().beliefAnswer(11, 0), "belief no 11");
    EXPECT_EQ(sharedTexts().socialSentence(11, 1), "harsh 11");
    EXPECT_EQ(sharedTexts().socialAnswer(11, 1), "social yes 11");
    // A string without value is empty text; nothing matching is empty text too.
    EXPECT_EQ(sharedTexts().socialAnswer(11, 0), "");
    // Variant 3 has no entry, and survivor 12 has no auto sentence with key 0.
    EXPECT_EQ(sharedTexts().beliefSentence(11, 3, 0), "");
    EXPECT_EQ(sharedTexts().autoSentence(12, 0), "");
    // The first misc text of a type, from a survivor element of any name.
    EXPECT_EQ(sharedTexts().miscText(11, "characterRefusal"), "I won't.");
    EXPECT_EQ(sharedTexts().miscText(11, "characterWait"), "Wait for me.");
    EXPECT_EQ(sharedTexts().miscText(12, "characterRoomFull"), "Room full.");
    // Survivor 12 has a characterRoomFull text but no characterWait one.
    EXPECT_EQ(sharedTexts().miscText(12, "characterWait"), "");
}

TEST(TextTable, LoadingLogsTheSurvivorsAndMiscTexts)
{
    LevelTest::prepareEngine();
    const LevelTest::LogCapture log;
    // This load appends to the shared table. The log shows the loading line once and survivor 14
    // twice, once per listing.
    ASSERT_TRUE(sharedTexts().load(fixtures + "texts_twice.xml").readable);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Characters string loading"), 1);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "14"), 2);
}

TEST(TextTable, RandomChoiceFollowsTheGamesRandomSource)
{
    LevelTest::prepareEngine();
    ASSERT_TRUE(loadTexts().readable);
    Environment environment;
    const std::vector<std::string> friendly = {"friendly one", "friendly two", "friendly three"};

    // A separate source seeded with 1 replays the sequence the fresh environment's source starts
    // with, and below(3) turns each draw into an index into friendly.
    RandomSource same(1);
    std::vector<std::string> expected;
    for (int i = 0; i < 30; ++i)
        expected.push_back(friendly[same.below(friendly.size())]);
    std::vector<std::string> drawn;
    for (int i = 0; i < 30; ++i)
        drawn.push_back(sharedTexts().socialSentence(11, 0));
    EXPECT_EQ(drawn, expected);

    std::map<std::string, int> counts;
    // Over 3000 draws each of three texts expects 1000. The standard deviation is sqrt(3000 * 1/3
    // * 2/3), about 26, so the 150 margin is nearly six deviations.
    for (int i = 0; i < 3000; ++i)
        ++counts[sharedTexts().socialSentence(11, 0)];
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [text, count] : counts)
        EXPECT_NEAR(count, 1000, 150) << text;

    // No match draws nothing: the sequence is not advanced.
    environment.random().reseed(7);
    // A fresh source seeded with 7 gives the first value after reseeding; the failed lookup must
    // leave that value for the next draw.
    const int next = RandomSource(7).draw();
    EXPECT_EQ(sharedTexts().autoSentence(99, 0), "");
    EXPECT_EQ(environment.random().draw(), next);
}

TEST(TextTable, ElementsThatCannotBeReadAreReported)
{
    LevelTest::prepareEngine();
    const TextTable::LoadResult& result = loadTexts();
    ASSERT_TRUE(result.readable);
    // The one bad element gives exactly one problem, and the load stays readable, so survivor 11
    // still gets all its other sentences.
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_NE(result.problems[0].find("texts.xml line 54: the survivor element noId needs a whole number id"),
              std::string::npos)
        << result.problems[0];
    EXPECT_EQ(sharedTexts().sentenceCount(11), 18);
}

TEST(TextTable, UnreadableFilesLeaveTheListsAsTheyWere)
{
    LevelTest::prepareEngine();
    const LevelTest::LogCapture log;
    // texts_cut_character.xml ends in the middle of a two-byte character: the parser must not
    // read past the end of the text.
    for (const char* file : {"texts_truncated.xml", "no_such_texts.xml", "texts_cut_character.xml"})
    {
        // The three files are truncated XML, a missing file and text cut inside a character. Each
        // must fail with exactly one problem.
        const TextTable::LoadResult result = sharedTexts().load(fixtures + file);
        EXPECT_FALSE(result.readable) << file;
        ASSERT_EQ(result.problems.size(), 1u);
        // rfind at position 0 returning 0 is a starts-with test: the problem begins with the error
        // prefix and the full path.
        EXPECT_EQ(result.problems[0].rfind("Characters string loading error: " + fixtures + file, 0), 0u)
            << result.problems[0];
    }
    // None of the failed loads added anything for survivor 13.
    EXPECT_EQ(sharedTexts().sentenceCount(13), 0);
    // The error line is logged once per failed file.
    EXPECT_EQ(log.count("Characters string loading error"), 3);
}

TEST(TextTable, ASurvivorListedTwiceDoublesItsAlternatives)
{
    LevelTest::prepareEngine();
    const Environment environment;
    // Earlier tests may already have loaded texts_twice.xml into the shared table, so only the
    // growth from this load is checked: two more alternatives for survivor 14.
    const int before = sharedTexts().sentenceCount(14);
    ASSERT_TRUE(sharedTexts().load(fixtures + "texts_twice.xml").readable);
    EXPECT_EQ(sharedTexts().sentenceCount(14), before + 2);
    EXPECT_EQ(sharedTexts().socialSentence(14, 1), "harsh 14");
}
