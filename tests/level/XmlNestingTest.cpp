/*
 * Tests the nesting-depth check that refuses XML before it is parsed. measure counts only open
 * elements against XmlNesting::limit and reports the line where the limit is passed. The scene
 * loader and TextTable::load both turn a too-deep file into an unreadable result with that line in
 * the message.
 */
#include "level/TextTable.h"
#include "level/XmlNesting.h"

#include "LevelTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Writes all the opening tags and then all the closing tags, so the deepest point is exactly
// levels elements.
std::string nested(int levels, const std::string& open, const std::string& close)
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += open;
    for (int i = 0; i < levels; ++i)
        text += close;
    return text;
}
}

TEST(XmlNesting, CountsOnlyOpenElements)
{
    const int limit = XmlNesting::limit;
    // Exactly limit open elements pass; one more is too deep.
    EXPECT_FALSE(XmlNesting::measure(nested(limit, "<a>", "</a>")).tooDeep);
    EXPECT_TRUE(XmlNesting::measure(nested(limit + 1, "<a>", "</a>")).tooDeep);
    // Siblings, empty elements, comments, CDATA, declarations and quoted '>' add no depth.
    std::string flat = "<?xml version=\"1.0\"?><!DOCTYPE x><root>";
    for (int i = 0; i < 2 * limit; ++i)
        flat += "<a b=\"x>y\"></a><c/><!-- <d> --><![CDATA[<e><f>]]>";
    flat += "</root>";
    EXPECT_FALSE(XmlNesting::measure(flat).tooDeep);
    // Truncated text does not read past its end.
    EXPECT_FALSE(XmlNesting::measure("<a b=\"").tooDeep);
    EXPECT_FALSE(XmlNesting::measure("<!--").tooDeep);
    EXPECT_FALSE(XmlNesting::measure("<").tooDeep);

    const XmlNesting::Depth deep = XmlNesting::measure("<a>\n\n" + nested(limit, "<b>", "</b>"));
    EXPECT_TRUE(deep.tooDeep);
    EXPECT_EQ(deep.line, 3);
}

TEST(XmlNesting, DeepFilesAreRefusedBeforeParsing)
{
    const LevelTest::LoadedFixture level("deep.scene");
    const auto unreadable = level.sink.problemsOf(LevelProblem::Kind::Unreadable);
    ASSERT_EQ(unreadable.size(), 1u);
    // In this message the limit reads as 500.
    EXPECT_EQ(unreadable[0].message, "elements are nested deeper than 500 levels at line 3");

    TextTable table;
    const TextTable::LoadResult texts = table.load(QUELLMARK_TEST_FIXTURES "/level/texts_deep.xml");
    EXPECT_FALSE(texts.readable);
    ASSERT_EQ(texts.problems.size(), 1u);
    EXPECT_NE(texts.problems[0].find("nested deeper than 500 levels at line 2"), std::string::npos);
    // The refused file adds nothing, so survivor 16 has no sentences.
    EXPECT_EQ(table.sentenceCount(16), 0);
}
