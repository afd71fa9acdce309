/*
 * Tests InGameMenu, the pause menu drawn with overlays. toggle opens and closes it, and hover
 * picks the background picture for the point under the cursor. release returns the choice made on
 * the main page or switches between the main and how-to pages. The button coordinates come from
 * gamescreen, and visibility is checked on the overlay elements themselves.
 */
#include "states/InGameMenu.h"

#include "states/GameScreenOverlays.h"

#include <Overlay/OgreOverlayElement.h>

#include <gtest/gtest.h>

using namespace gamescreen;

namespace
{
class InGameMenuTest : public ::testing::Test
{
protected:
    // The overlay manager is a shared singleton, so the menu overlay is hidden here to keep one
    // test's open menu from leaking into the next.
    InGameMenuTest()
    {
        prepareOverlays();
        Ogre::OverlayManager::getSingleton().getByName("Overlays/IngameMenu")->hide();
    }

    // Looks the element up by name, so the test sees the state of the overlays rather than the
    // menu's own flags.
    static bool shown(const char* element)
    {
        return Ogre::OverlayManager::getSingleton().getOverlayElement(element)->isVisible();
    }
};
}

TEST_F(InGameMenuTest, EscapeOpensAndClosesOnTheMainPage)
{
    InGameMenu menu;
    EXPECT_TRUE(menu.toggle());
    EXPECT_TRUE(menu.isOpen());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.backgroundTexture(), "menu_ingame_0.png");
    menu.release(howToX, howToY);
    ASSERT_TRUE(menu.isHowToShown());
    // Closing while the how-to page is shown must reset the menu to its main page and show the
    // objectives again.
    EXPECT_FALSE(menu.toggle());
    EXPECT_FALSE(menu.isOpen());
    EXPECT_FALSE(menu.isHowToShown()) << "a closed menu opens again on its main page";
    EXPECT_EQ(menu.backgroundTexture(), "menu_ingame_0.png");
    EXPECT_TRUE(menu.toggle());
    EXPECT_TRUE(shown("IngameMenuObjectiveStay")) << "with the objectives the how-to page hid";
    EXPECT_TRUE(shown("IngameMenuObjectiveLeave"));
}

TEST_F(InGameMenuTest, HoverPicturesOfBothPages)
{
    InGameMenu menu;
    menu.toggle();
    const std::vector<std::tuple<float, float, std::string>> mainPage = {
        {resumeX, resumeY, "menu_ingame_1.png"},
        {howToX, howToY, "menu_ingame_2.png"},
        {leaveX, leaveY, "menu_ingame_3.png"},
        {backX, backY, "menu_ingame_0.png"},
        {nowhereX, nowhereY, "menu_ingame_0.png"},
    };
    for (const auto& [x, y, texture] : mainPage)
    {
        menu.hover(x, y);
        EXPECT_EQ(menu.backgroundTexture(), texture) << x << ", " << y;
    }
    // Opens the how-to page, which has its own pictures: only its back button has a hover picture,
    // and the resume spot shows the page's plain picture.
    menu.release(howToX, howToY);
    EXPECT_EQ(menu.backgroundTexture(), "menu_ingame_4.png");
    const std::vector<std::tuple<float, float, std::string>> howToPage = {
        {backX, backY, "menu_ingame_5.png"},
        {resumeX, resumeY, "menu_ingame_4.png"},
        {nowhereX, nowhereY, "menu_ingame_4.png"},
    };
    for (const auto& [x, y, texture] : howToPage)
    {
        menu.hover(x, y);
        EXPECT_EQ(menu.backgroundTexture(), texture) << x << ", " << y;
    }
}

TEST_F(InGameMenuTest, HowToPageHidesTheObjectivesUntilBack)
{
    InGameMenu menu;
    menu.toggle();
    EXPECT_EQ(menu.release(howToX, howToY), InGameMenu::Choice::None);
    EXPECT_TRUE(menu.isHowToShown());
    EXPECT_FALSE(shown("IngameMenuObjectiveStay"));
    EXPECT_FALSE(shown("IngameMenuObjectiveLeave"));
    // On the how-to page, the main page's button spots return None and leave the menu open.
    EXPECT_EQ(menu.release(resumeX, resumeY), InGameMenu::Choice::None) << "the main page's buttons are gone";
    EXPECT_EQ(menu.release(leaveX, leaveY), InGameMenu::Choice::None);
    EXPECT_TRUE(menu.isOpen());

    EXPECT_EQ(menu.release(backX, backY), InGameMenu::Choice::None);
    EXPECT_FALSE(menu.isHowToShown());
    EXPECT_TRUE(shown("IngameMenuObjectiveStay"));
    EXPECT_TRUE(shown("IngameMenuObjectiveLeave"));
    EXPECT_EQ(menu.backgroundTexture(), "menu_ingame_0.png");
}

TEST_F(InGameMenuTest, ResumeClosesAndLeaveAsksToLeave)
{
    InGameMenu menu;
    menu.toggle();
    EXPECT_EQ(menu.release(nowhereX, nowhereY), InGameMenu::Choice::None);
    // Leave only reports the choice and keeps the menu open; it is up to the caller to act on it.
    // Resume closes and hides the menu itself.
    EXPECT_EQ(menu.release(leaveX, leaveY), InGameMenu::Choice::Leave);
    EXPECT_TRUE(menu.isOpen());
    EXPECT_EQ(menu.release(resumeX, resumeY), InGameMenu::Choice::Resume);
    EXPECT_FALSE(menu.isOpen());
    EXPECT_FALSE(menu.isVisible());
}
