#include "level/NameField.h"
#include "level/UserData.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace
{
// A userData element whose CDATA text is the given lines, joined as the level editor does.
struct UserDataElement
{
    explicit UserDataElement(const std::string& text)
    {
        document.Parse(("<userData><![CDATA[" + text + "]]></userData>").c_str());
    }
    const TiXmlElement* element() const { return document.RootElement(); }

    TiXmlDocument document;
};
}

TEST(UserData, TextTakesTheLastLineAndDropsTheTrailingCharacter)
{
    const UserDataElement data("name=First;\r\nname=Second;\r\nicon=;\r\nmesh=x");
    EXPECT_EQ(UserData::readUserText(data.element(), "name", "none"), "Second");
    // "icon=;" is empty and "mesh=x" loses its only character: both give the default.
    EXPECT_EQ(UserData::readUserText(data.element(), "icon", "default"), "default");
    EXPECT_EQ(UserData::readUserText(data.element(), "mesh", "NoMesh"), "NoMesh");
    EXPECT_EQ(UserData::readUserText(data.element(), "missing", "fallback"), "fallback");
}

TEST(UserData, NumbersTakeTheFirstLine)
{
    const UserDataElement data("stress=30\r\nstress=99\r\nspeed=2.5x\r\nblank=\r\nword=abc\r\nneg= -4");
    EXPECT_EQ(UserData::readUserInteger(data.element(), "stress", 25), 30);
    EXPECT_FLOAT_EQ(UserData::readUserReal(data.element(), "speed", 1.0f), 2.5f);
    // A matching line that holds no number reads 0, not the default.
    EXPECT_EQ(UserData::readUserInteger(data.element(), "word", 7), 0);
    EXPECT_EQ(UserData::readUserInteger(data.element(), "neg", 7), -4);
    EXPECT_EQ(UserData::readUserInteger(data.element(), "absent", 7), 7);
    EXPECT_FLOAT_EQ(UserData::readUserReal(data.element(), "absent", 1.25f), 1.25f);
    // "blank=" is longer than the key and matches; its value is empty.
    EXPECT_EQ(UserData::readUserInteger(data.element(), "blank", 7), 0);
}

TEST(UserData, KeysMatchByPrefix)
{
    // The line of a longer key matches a shorter key that begins it: order decides.
    const UserDataElement typeFirst("barricade_type=1\r\nbarricade=true;");
    EXPECT_FALSE(UserData::readUserFlag(typeFirst.element(), "barricade", false));
    const UserDataElement barricadeFirst("barricade=true;\r\nbarricade_type=1");
    EXPECT_TRUE(UserData::readUserFlag(barricadeFirst.element(), "barricade", false));
    EXPECT_EQ(UserData::readUserInteger(barricadeFirst.element(), "barricade_type", 3), 1);

    // The survivor's "stress" reads a stress_loss_speed line written before it: "loss_speed=2" is 0.
    const UserDataElement survivor("stress_loss_speed=2\r\nstress=30");
    EXPECT_EQ(UserData::readUserInteger(survivor.element(), "stress", 25), 0);

    // A line exactly as long as the key does not match it.
    const UserDataElement bare("usable\r\nrotation");
    EXPECT_TRUE(UserData::readUserFlag(bare.element(), "usable", true));
    EXPECT_EQ(UserData::readUserInteger(bare.element(), "rotation", 5), 5);
}

TEST(UserData, FlagsCompareTheSliceWithTrue)
{
    const struct
    {
        const char* text;
        bool expected;
    } cases[] = {
        {"usable=true;", true},  {"usable=true", false}, {"usable=True;", false},
        {"usable=false;", false}, {"usable=;", false},    {"usable=truex;", false},
        {"usable=trues", true},
        {"usable:true!", true},
    };
    for (const auto& test : cases)
    {
        const UserDataElement data(test.text);
        EXPECT_EQ(UserData::readUserFlag(data.element(), "usable", !test.expected), test.expected) << test.text;
    }
}

TEST(UserData, LineEnds)
{
    // CR LF as written by the editor, bare LF from other tools, and a last line without end.
    for (const char* text : {"a=1\r\nname=Hall;\r\nb=2", "a=1\nname=Hall;\nb=2", "a=1\r\nb=2\r\nname=Hall;"})
    {
        const UserDataElement data(text);
        EXPECT_EQ(UserData::readUserText(data.element(), "name", ""), "Hall") << text;
        EXPECT_EQ(UserData::readUserInteger(data.element(), "b", 0), 2) << text;
    }
}

TEST(UserData, AbsentOrEmptyElementGivesDefaults)
{
    EXPECT_EQ(UserData::readUserText(nullptr, "name", "UNNAMED"), "UNNAMED");
    EXPECT_EQ(UserData::readUserInteger(nullptr, "panic", 50), 50);
    EXPECT_FLOAT_EQ(UserData::readUserReal(nullptr, "initial_stress", 50.0f), 50.0f);
    EXPECT_TRUE(UserData::readUserFlag(nullptr, "attack", true));

    TiXmlDocument withElementChild;
    withElementChild.Parse("<userData><inner/></userData>");
    EXPECT_EQ(UserData::readUserInteger(withElementChild.RootElement(), "inner", 3), 3);
    TiXmlDocument plainText;
    plainText.Parse("<userData>rotation=90</userData>");
    EXPECT_EQ(UserData::readUserInteger(plainText.RootElement(), "rotation", 0), 90);
}

TEST(UserData, NumbersThatDoNotFit)
{
    EXPECT_EQ(UserData::leadingInteger("99999999999"), 0);
    EXPECT_EQ(UserData::leadingInteger("  +12abc"), 12);
    EXPECT_FLOAT_EQ(UserData::leadingReal("1e999"), 0.0f);
    EXPECT_FLOAT_EQ(UserData::leadingReal("nan"), 0.0f);
    EXPECT_FLOAT_EQ(UserData::leadingReal(" 0.1250"), 0.125f);
}

TEST(NameField, ReadsDigitsAtFixedPositions)
{
    const struct
    {
        const char* name;
        std::size_t first;
        std::size_t width;
        std::optional<int> expected;
    } cases[] = {
        {"Door_07_12_03", 5, 2, 7},  {"Door_07_12_03", 8, 2, 12}, {"Door_07_12_03", 11, 2, 3},
        {"Floor_7", 6, 2, 7},        {"Door_7__12", 5, 2, 7},      {"Door_ 7_12", 5, 2, 7},
        {"Door_07", 8, 2, std::nullopt}, {"Door_x7_12", 5, 2, std::nullopt}, {"Door_-1_12", 5, 2, std::nullopt},
        {"Item_052", 5, 3, 52},      {"Item_", 5, 3, std::nullopt},
    };
    for (const auto& test : cases)
        EXPECT_EQ(NameField::number(test.name, test.first, test.width), test.expected)
            << test.name << " at " << test.first;
    EXPECT_EQ(NameField::text("Floor_7", 6, 2), "7");
    EXPECT_EQ(NameField::text("Floor_", 6, 2), "");
}
