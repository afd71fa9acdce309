/*
 * Tests EndState, the end screen, through its static reading of escape marks and by driving a live
 * instance with synthetic mouse and key events. The fixture sets up the sound manager and overlays
 * the screen needs. enter() creates the state and returns what it printed, and frame() advances it
 * by one thirtieth of a second. The page constants are pointer positions as fractions of the
 * screen.
 */
#include "states/EndState.h"

#include "app/MaterialPass.h"
#include "app/SoundManager.h"
#include "base/Environment.h"
#include "states/MenuScreen.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTextureUnitState.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

#include <gtest/gtest.h>

#include <functional>

using namespace menuscreen;

namespace
{
constexpr float step = 1.0f / 30.0f;
constexpr float rightPageX = 0.7f, rightPageY = 0.5f;
constexpr float leftPageX = 0.25f, leftPageY = 0.5f;

bool overlayShown(const char* name)
{
    const Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName(name);
    return overlay && overlay->isVisible();
}

// Name of the texture in the first unit of the first pass of the material for book face number
// face, or an empty string when there is no pass or no texture unit.
std::string pagePicture(int face)
{
    const Ogre::Pass* pass = MaterialPass::first(
        Ogre::MaterialManager::getSingleton().getByName("material_page_end_" + std::to_string(face)));
    return pass && pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0)->getTextureName() : "";
}

// The end screen on the menu's set, entered with the marks the game left.
class EndStateTest : public ::testing::Test
{
protected:
    EndStateTest()
    {
        siegetest::useTemporaryHome();
        prepare();
        // Created only when no earlier test left one, since the overlay manager outlives each
        // fixture.
        if (!Ogre::OverlayManager::getSingleton().getByName("Overlays/End"))
            Ogre::OverlayManager::getSingleton().create("Overlays/End");
        sound.addCategory("Music", 3);
        sound.addCategory("Interface", 4);
        environment.setSound(&sound);
    }

    ~EndStateTest() override
    {
        // Leaves the state here only if the test has not already exited it and reset the pointer.
        if (end)
            end->exit();
    }

    std::string enter(const std::string& marks)
    {
        end = std::make_unique<EndState>(&HeadlessOgre::root(), marks);
        ::testing::internal::CaptureStdout();
        end->enter();
        return ::testing::internal::GetCapturedStdout();
    }

    State::Status frame(float dt = step)
    {
        Ogre::FrameEvent evt{};
        evt.timeSinceLastFrame = dt;
        return end->update(evt);
    }

    // Steps whole frames of game time until done holds or the time runs out, then reports done.
    // With a step of 1/30, 60 seconds is at most 1800 frames.
    bool runUntil(const std::function<bool()>& done, float seconds)
    {
        for (float elapsed = 0.0f; elapsed < seconds && !done(); elapsed += step)
            frame();
        return done();
    }

    // A 1000 by 1000 pointer area turns fractions into absolute positions, so 0.7 becomes 700.
    // Each click is a move, a press and a release at one place with the given button.
    void click(float x, float y, OIS::MouseButtonID button = OIS::MB_Left)
    {
        pointer.width = 1000;
        pointer.height = 1000;
        pointer.X.abs = static_cast<int>(x * 1000.0f);
        pointer.Y.abs = static_cast<int>(y * 1000.0f);
        const OIS::MouseEvent evt(nullptr, pointer);
        end->mouseMoved(evt);
        end->mousePressed(evt, button);
        end->mouseReleased(evt, button);
    }

    // Escape is pressed and released, and the status is taken from the frame after.
    State::Status escape()
    {
        const OIS::KeyEvent evt(nullptr, OIS::KC_ESCAPE, 0);
        end->keyPressed(evt);
        end->keyReleased(evt);
        return frame();
    }

    Environment environment;
    siegetest::SoundJournal::Log soundLog;
    SoundManager sound{std::make_unique<siegetest::SoundJournal>(soundLog), "assets/sound"};
    OIS::MouseState pointer;
    std::unique_ptr<EndState> end;
};
}

TEST(EndStateOutcome, SurvivorZeroAndABoardedVehicleMakeAnEscapeNamedByTheFourSurvivors)
{
    // Marks are read by position: the first is survivor 0, the next three the other survivors, the
    // fifth the helicopter and the sixth the bus. Flags are the first four marks, and only when
    // survivor 0 and at least one vehicle are marked. For "101001", survivor 0 and the bus are
    // set, so the flags are "1010".
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"000000", std::nullopt},
        {"", std::nullopt},
        {"100010", "1000"},  // survivor 0 by helicopter
        {"101001", "1010"},  // survivors 0 and 2 by bus
        {"111111", "1111"},
        {"010010", std::nullopt},  // survivor 1 away, survivor 0 not
        {"100000", std::nullopt},  // survivor 0 marked, no vehicle
        {"10001", "1000"},         // the bus mark missing counts as "0"
        {"1", std::nullopt},       // both vehicle marks missing
        {"1x1x01", "1010"},        // a mark other than "1" is "0"
        {"10000011", std::nullopt},  // marks past the sixth are not read
    };
    for (const auto& [marks, flags] : cases)
        EXPECT_EQ(EndState::escapeFlags(marks), flags) << "marks '" << marks << "'";
}

TEST_F(EndStateTest, ALostGameShowsTheTakenHouseUntilEscape)
{
    EXPECT_NE(enter("010010").find("End: lost"), std::string::npos);
    EXPECT_TRUE(end->isLost());
    EXPECT_TRUE(overlayShown("Overlays/Loading"));
    EXPECT_TRUE(overlayShown("Overlays/End"));
    EXPECT_EQ(end->sceneManager()->hasEntity("book_mesh"), false) << "no book for a lost game";

    click(rightPageX, rightPageY);
    // A lost game ignores the click and keeps running until Escape.
    for (int frames = 0; frames < 100; ++frames)
        ASSERT_EQ(frame(), State::Status::Running);
    EXPECT_EQ(escape(), State::Status::Over);

    // Exiting and dropping the state here keeps the destructor from exiting it again, and lets the
    // overlays be checked after the exit.
    end->exit();
    end.reset();
    EXPECT_FALSE(overlayShown("Overlays/End"));
    EXPECT_FALSE(overlayShown("Overlays/Loading"));
}

TEST_F(EndStateTest, AnEscapeFliesToTheBookWhoseCuesTurnToTheOutcomeThenClicksReadOn)
{
    EXPECT_NE(enter("101001").find("End: 1010"), std::string::npos);
    EXPECT_FALSE(end->isLost());
    EXPECT_FALSE(overlayShown("Overlays/End"));
    EXPECT_TRUE(end->sceneManager()->hasEntity("book_mesh"));
    EXPECT_TRUE(end->sceneManager()->hasSceneNode("end_book_pages"));
    EXPECT_EQ(pagePicture(5), "end_1010.jpg");
    EXPECT_EQ(pagePicture(0), "map_left.jpg");
    EXPECT_EQ(pagePicture(3), "map_right.jpg");
    EXPECT_EQ(soundLog.played.front(), "menu/music_menu.ogg loop");

    click(rightPageX, rightPageY);
    EXPECT_EQ(end->spread(), 0) << "no turn by hand during the flight";
    // The flight, with the turns its cues make, ends with the book open at the outcome spread.
    ASSERT_TRUE(runUntil([&] { return end->isFlightDone() && !end->isTurning(); }, 60.0f));
    EXPECT_EQ(end->spread(), EndState::outcomeSpread);

    click(leftPageX, leftPageY);
    ASSERT_TRUE(end->isTurning());
    click(leftPageX, leftPageY);
    ASSERT_TRUE(runUntil([&] { return !end->isTurning(); }, 10.0f));
    // The second click came while the first turn was still running, so the book is only one spread
    // back.
    EXPECT_EQ(end->spread(), EndState::outcomeSpread - 1) << "the click during the turn was ignored";

    // Each spread shows two faces, so spreads run from 0 to this one.
    const int lastSpread = EndState::faceCount / 2 - 1;
    while (end->spread() < lastSpread)
    {
        const int before = end->spread();
        click(rightPageX, rightPageY);
        ASSERT_TRUE(runUntil([&] { return !end->isTurning(); }, 10.0f));
        ASSERT_EQ(end->spread(), before + 1);
        ASSERT_EQ(frame(), State::Status::Running);
    }
    click(rightPageX, rightPageY);
    EXPECT_EQ(frame(), State::Status::Over) << "a click on the last right-hand page ends the screen";
    EXPECT_EQ(end->spread(), lastSpread);
}

TEST_F(EndStateTest, TheRightButtonCutsTheFlightShortAndEscapeEndsTheScreen)
{
    enter("100010");
    frame();
    click(rightPageX, rightPageY, OIS::MB_Right);
    EXPECT_TRUE(end->isFlightDone());
    ASSERT_TRUE(runUntil([&] { return !end->isTurning(); }, 10.0f));
    const int spread = end->spread();
    for (int frames = 0; frames < 200; ++frames)
        frame();
    // Once the flight is cut short, no more automatic turns happen; only clicks turn pages.
    EXPECT_EQ(end->spread(), spread) << "no cue turns a page once the flight is over";
    click(rightPageX, rightPageY);
    EXPECT_TRUE(end->isTurning());
    EXPECT_EQ(escape(), State::Status::Over);
}
