/*
 * Checks that ObjectiveMenu writes the two objective lines into the pause-menu overlay captions.
 * When the caption element of one line has been destroyed, setting that line twice throws nothing,
 * and the log names the element exactly once. The other line still updates. LogLines listens to
 * the default Ogre log only while it exists, so only messages logged after it is built are
 * counted.
 */
#include "hud/ObjectiveMenu.h"

#include "hud/HudStage.h"

#include <OgreLog.h>
#include <OgreLogManager.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Listening is tied to scope: the constructor registers with the default log and the destructor
// unregisters. Otherwise the log would keep calling a destroyed listener.
struct LogLines : Ogre::LogListener
{
    LogLines() { Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this); }
    ~LogLines() override { Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(this); }
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        // Only the message text is kept; the level, debug flag and log name are ignored, because
        // the test only searches the text.
        lines.push_back(message);
    }
    std::vector<std::string> lines;
};
}

// The pause menu's lines are rewritten through the objective display; a line the media lack is
// named once in the log and the game goes on.
TEST(ObjectiveMenu, ObjectiveLinesRewriteThePauseMenuAndAMissingOneIsNamedOnce)
{
    hudtest::loadGameMedia();
    ObjectiveMenu menu(nullptr);
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    menu.setObjectiveLine(ObjectiveDisplay::Line::Stay, "Get in the chopper!");
    menu.setObjectiveLine(ObjectiveDisplay::Line::Escape, "Get in the bus!");
    EXPECT_EQ(overlays.getOverlayElement("IngameMenuObjectiveStay")->getCaption(), "Get in the chopper!");
    EXPECT_EQ(overlays.getOverlayElement("IngameMenuObjectiveLeave")->getCaption(), "Get in the bus!");

    Ogre::OverlayElement* leave = overlays.getOverlayElement("IngameMenuObjectiveLeave");
    Ogre::OverlayContainer* parent = leave->getParent();
    ASSERT_NE(parent, nullptr);
    // The element is detached from its container before it is destroyed, so the container holds no
    // pointer to a destroyed child.
    parent->removeChild(leave->getName());
    overlays.destroyOverlayElement(leave);
    // Built after the element is gone, so the two successful calls above add nothing to the count.
    const LogLines log;
    EXPECT_NO_THROW(menu.setObjectiveLine(ObjectiveDisplay::Line::Escape, "Run"));
    EXPECT_NO_THROW(menu.setObjectiveLine(ObjectiveDisplay::Line::Escape, "Run again"));
    menu.setObjectiveLine(ObjectiveDisplay::Line::Stay, "Hold on");
    EXPECT_EQ(overlays.getOverlayElement("IngameMenuObjectiveStay")->getCaption(), "Hold on");
    // Counts lines that name the quoted element. A total of 1 over two failed calls shows the
    // second failure logs nothing.
    const auto named = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("'IngameMenuObjectiveLeave'") != std::string::npos;
    });
    EXPECT_EQ(named, 1);
    // Puts an element of the same name back under the same parent, so the shared overlay state has
    // it again for whatever runs next in this process.
    parent->addChild(overlays.createOverlayElement("TextArea", "IngameMenuObjectiveLeave"));
}
