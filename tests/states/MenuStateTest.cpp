/*
 * Drives a MenuState through scripted mouse clicks, key presses and fixed-length frames, and
 * checks its phase, spread, page turns, camera timeline, overlay textures and recorded sounds. The
 * fixture hands a journaling SoundManager and a Settings object to an Environment before it builds
 * and enters the menu. It then composes events and bounded frame loops, so each test runs the book
 * through the same order. The book starts shut (Waiting), and the first click starts the Flight,
 * whose cues turn it to the main menu (Menu). A chosen game leads through GameChosen to Finished,
 * after which one frame returns the chosen status code.
 */
#include "states/MenuState.h"

#include "app/Settings.h"
#include "app/SoundManager.h"
#include "base/Environment.h"
#include "states/CameraTimeline.h"
#include "states/MenuScreen.h"
#include "states/SettingsAndCredits.h"

#include <OgreAnimationState.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace menuscreen;

namespace
{
// Places on the open book, relative screen units.
constexpr float leftPageX = 0.25f, leftPageY = 0.5f;
constexpr float rightPageX = 0.6f, rightPageY = 0.47f; // the drawing of the house, no entry
constexpr float gameX = 0.6f, gameY = 0.22f;
constexpr float tutorialX = 0.8f, tutorialY = 0.22f;
constexpr float settingsX = 0.81f, settingsY = 0.47f;
constexpr float quitX = 0.56f, quitY = 0.75f;
constexpr float creditsX = 0.78f, creditsY = 0.75f;
// One frame of a thirtieth of a second, so thirty frames make one second of menu time; for
// example, the 45 frames after the right click span 1.5 s.
constexpr float step = 1.0f / 30.0f;

// The SoundManager's backend writes each play, stop and volume into log, which lets tests read
// exactly which files the menu started. The three categories are registered with the counts given
// before the manager is returned.
std::unique_ptr<SoundManager> menuSound(siegetest::SoundJournal::Log& log)
{
    // The journal takes log by reference, so log must outlive the manager; the fixture declares
    // soundLog before sound for that reason.
    auto sound = std::make_unique<SoundManager>(std::make_unique<siegetest::SoundJournal>(log), "assets/sound");
    for (const auto& [category, count] : {std::pair{"Music", 3}, {"Samples", 10}, {"Interface", 4}})
        sound->addCategory(category, count);
    return sound;
}

class MenuStateTest : public ::testing::Test
{
protected:
    // The sound manager and settings go into the environment before the menu is built and entered,
    // so the music that enter() starts is already logged. The first test expects it to be the only
    // logged line.
    MenuStateTest()
    {
        siegetest::useTemporaryHome();
        prepare();
        sound = menuSound(soundLog);
        environment.setSound(sound.get());
        environment.setSettings(&settings);
        menu = std::make_unique<MenuState>(&HeadlessOgre::root());
        menu->enter();
    }

    ~MenuStateTest() override
    {
        // exit() runs while the menu still exists, so it can stop what enter() began before the
        // state is destroyed.
        menu->exit();
        menu.reset();
    }

    // Both the time since the last frame and the time since the last event carry dt, so each call
    // advances the menu by exactly one step and returns its status.
    State::Status frame(float dt = step)
    {
        Ogre::FrameEvent evt{};
        evt.timeSinceLastFrame = dt;
        evt.timeSinceLastEvent = dt;
        return menu->update(evt);
    }

    // Frames until done() holds; false if it did not within that many seconds.
    bool runUntil(const std::function<bool()>& done, float seconds, float dt = step)
    {
        // Checks done before every frame and once more after the last one, so a condition that
        // already holds costs no frames. Ten seconds at the default step is about 300 frames, and
        // 80 s at 0.05 s is about 1600.
        for (float elapsed = 0.0f; elapsed < seconds; elapsed += dt)
        {
            if (done())
                return true;
            frame(dt);
        }
        return done();
    }

    // An event refers to its state: the pointer's lives in the fixture.
    OIS::MouseEvent pointerAt(float x, float y)
    {
        // A square 1000-unit window turns screen fractions into absolute pixels; for example,
        // leftPageX 0.25 becomes X.abs 250. The cast truncates rather than rounds.
        pointer.width = 1000;
        pointer.height = 1000;
        pointer.X.abs = static_cast<int>(x * 1000.0f);
        pointer.Y.abs = static_cast<int>(y * 1000.0f);
        // The event holds a reference to pointer, which is why pointer is a fixture member and not
        // a local.
        return OIS::MouseEvent(nullptr, pointer);
    }

    void hover(float x, float y) { menu->mouseMoved(pointerAt(x, y)); }

    // The move comes first so the menu sees the pointer over the spot before the button goes down.
    // Press and release then follow at the same position.
    void click(float x, float y, OIS::MouseButtonID button = OIS::MB_Left)
    {
        const OIS::MouseEvent evt = pointerAt(x, y);
        menu->mouseMoved(evt);
        menu->mousePressed(evt, button);
        menu->mouseReleased(evt, button);
    }

    void key(OIS::KeyCode code)
    {
        // The key's text value is 0, so only the key code can matter to the menu.
        const OIS::KeyEvent evt(nullptr, code, 0);
        menu->keyPressed(evt);
        menu->keyReleased(evt);
    }

    bool turnDone()
    {
        return runUntil([&] { return !menu->isTurning(); }, 10.0f);
    }

    // The book open on the main menu the quick way: open it, cut the flight short, turn the
    // two pages by hand.
    void openOnMainMenu()
    {
        // The first click opens the book, and one frame later the right button cuts the flight
        // short. Two more clicks on the right page each turn one page, which brings the book to
        // spread 2 and the Menu phase. A failed ASSERT here returns only from this helper, but
        // gtest still records the failure.
        click(rightPageX, rightPageY);
        frame();
        click(rightPageX, rightPageY, OIS::MB_Right);
        for (int page = 0; page < 2; ++page)
        {
            click(rightPageX, rightPageY);
            ASSERT_TRUE(menu->isTurning());
            ASSERT_TRUE(turnDone());
        }
        ASSERT_EQ(menu->phase(), MenuState::Phase::Menu);
        // Clearing the log means later counts only see sounds caused after the main menu is
        // reached.
        soundLog.played.clear();
    }

    int played(const std::string& file) const
    {
        // rfind(file, 0) == 0 is a prefix test, so a logged line such as "menu/music_menu.ogg
        // loop" counts as one play of "menu/music_menu.ogg".
        return static_cast<int>(std::count_if(soundLog.played.begin(), soundLog.played.end(),
                                              [&](const std::string& line) { return line.rfind(file, 0) == 0; }));
    }

    Ogre::SceneNode* cameraNode() const { return menu->sceneManager()->getSceneNode("camera_node"); }

    Environment environment;
    siegetest::SoundJournal::Log soundLog;
    std::unique_ptr<SoundManager> sound;
    Settings settings;
    OIS::MouseState pointer;
    // Members are destroyed in reverse order of declaration. The menu, declared last, therefore
    // goes before the settings, sound manager and log it reached through the environment.
    std::unique_ptr<MenuState> menu;
};
}

TEST_F(MenuStateTest, EnteringLaysTheClosedBookOnTheTableToTheMusic)
{
    Ogre::SceneManager* scene = menu->sceneManager();
    for (const char* entity : {"table_mesh", "book_mesh", "entity_page_0", "entity_page_15"})
        EXPECT_TRUE(scene->hasEntity(entity)) << entity;
    EXPECT_EQ(scene->getEntity("book_mesh")->getParentSceneNode()->getName(), "book2");
    EXPECT_EQ(scene->getEntity("table_mesh")->getParentSceneNode()->getName(), "node_table");
    EXPECT_TRUE(cameraNode()->getPosition().positionEquals(CameraTimeline::defaultPosition));
    EXPECT_EQ(scene->getCamera("MenuCamera")->getParentSceneNode(), cameraNode());
    EXPECT_EQ(soundLog.played, (std::vector<std::string>{"menu/music_menu.ogg loop"}));
    EXPECT_EQ(soundLog.volume["menu/music_menu.ogg"], 180);
    EXPECT_FALSE(Ogre::OverlayManager::getSingleton().getByName("Overlays/Loading")->isVisible());
    EXPECT_EQ(siegetest::textureOf(
                  Ogre::OverlayManager::getSingleton().getOverlayElement("LoadingPanel")->getMaterial()),
              "loading_map.jpg");

    // Two seconds of frames with no input must leave the book shut, the timeline idle and the
    // spread at 0.
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(frame(), State::Status::Running);
    EXPECT_EQ(menu->phase(), MenuState::Phase::Waiting);
    EXPECT_FALSE(menu->timeline().isPlaying());
    EXPECT_EQ(scene->getEntity("book_mesh")->getAnimationState("open")->getTimePosition(), 0.0f)
        << "the book stays shut until the first click";
    EXPECT_EQ(menu->spread(), 0);
}

TEST_F(MenuStateTest, TheFirstClickOpensTheBookAndTheFlightsCuesTurnItToTheMainMenu)
{
    click(rightPageX, rightPageY);
    EXPECT_EQ(menu->phase(), MenuState::Phase::Flight);
    EXPECT_FALSE(menu->isTurning()) << "the click that opens the book does nothing else";
    EXPECT_TRUE(menu->timeline().isPlaying());
    frame();
    frame();
    const Ogre::AnimationState* opening = menu->sceneManager()->getEntity("book_mesh")->getAnimationState("open");
    EXPECT_TRUE(opening->getEnabled());
    EXPECT_GT(opening->getTimePosition(), 0.0f);

    std::vector<int> spreads;
    // The lambda records each spread only when it changes, so {0, 1, 2} proves the cues turned the
    // pages one at a time with none skipped. The limit is 80 s in 0.05 s frames.
    ASSERT_TRUE(runUntil(
        [&] {
            if (spreads.empty() || spreads.back() != menu->spread())
                spreads.push_back(menu->spread());
            return menu->phase() == MenuState::Phase::Menu;
        },
        80.0f, 0.05f));
    EXPECT_EQ(spreads, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(menu->isFlightDone());
    EXPECT_FALSE(menu->timeline().isPlaying());
    EXPECT_EQ(played("menu/turn_page.ogg"), 2);
    EXPECT_EQ(played("menu/detective_message.ogg"), 1);
    EXPECT_EQ(played("menu/book_open.ogg"), 1) << "the script's sounds play";
    EXPECT_TRUE(cameraNode()->getPosition().positionEquals(CameraTimeline::defaultPosition, 1.0f))
        << "the flight settles on the menu's view";
    // Five more seconds of frames must not turn a page or move the camera away from its default
    // position.
    for (int i = 0; i < 100; ++i)
        frame(0.05f);
    EXPECT_EQ(menu->spread(), 2) << "the menu waits for a choice";
    EXPECT_TRUE(cameraNode()->getPosition().positionEquals(CameraTimeline::defaultPosition, 1.0f));
}

TEST_F(MenuStateTest, TheRightButtonCutsTheFlightShortAndThePagesTurnByHand)
{
    click(rightPageX, rightPageY);
    // One second into the flight, so the book-open sound has begun and the right click has
    // something to stop.
    for (int i = 0; i < 30; ++i)
        frame();
    ASSERT_EQ(played("menu/book_open.ogg"), 1);
    click(rightPageX, rightPageY, OIS::MB_Right);
    EXPECT_TRUE(menu->isFlightDone());
    EXPECT_FALSE(menu->timeline().isPlaying());
    EXPECT_NE(std::find(soundLog.stopped.begin(), soundLog.stopped.end(), "menu/book_open.ogg"), soundLog.stopped.end())
        << "the flight's sounds stop with it";
    for (int i = 0; i < 45; ++i)
        frame();
    EXPECT_TRUE(cameraNode()->getPosition().positionEquals(CameraTimeline::defaultPosition, 1.0f))
        << "the camera flies back to the menu's view in a second";

    // At spread 0 a click on the left page has nothing to turn back to. The following right-page
    // clicks turn by hand, and the phase becomes Menu only at spread 2.
    click(leftPageX, leftPageY);
    EXPECT_FALSE(menu->isTurning()) << "nothing to turn back on the first spread";
    click(rightPageX, rightPageY);
    ASSERT_TRUE(menu->isTurning());
    ASSERT_TRUE(turnDone());
    EXPECT_EQ(menu->spread(), 1);
    EXPECT_EQ(menu->phase(), MenuState::Phase::Flight);
    click(rightPageX, rightPageY);
    ASSERT_TRUE(turnDone());
    EXPECT_EQ(menu->phase(), MenuState::Phase::Menu);
    EXPECT_EQ(played("menu/detective_message.ogg"), 1);
}

TEST_F(MenuStateTest, ClicksOnTheBookWhileAPageTurnsAreIgnored)
{
    struct Click
    {
        float x;
        float y;
        const char* where;
    };
    const std::vector<Click> clicks = {{rightPageX, rightPageY, "the right page"},
                                       {leftPageX, leftPageY, "the left page"},
                                       {tutorialX, tutorialY, "the Tutorial entry"},
                                       {quitX, quitY, "the Quit entry"}};
    // The sequence opens the book, cuts the flight short and starts one turn. The click after the
    // frame lands while that page still turns, so the book ends on spread 1, not 2.
    click(rightPageX, rightPageY);
    click(rightPageX, rightPageY, OIS::MB_Right);
    click(rightPageX, rightPageY);
    frame();
    click(rightPageX, rightPageY);
    ASSERT_TRUE(turnDone());
    ASSERT_EQ(menu->spread(), 1) << "the second click came while the first page turned";

    // A second turn starts here. Each click in the list lands mid-turn and must change neither the
    // spread nor the chosen entry.
    click(rightPageX, rightPageY);
    frame();
    for (const Click& during : clicks)
    {
        click(during.x, during.y);
        frame();
        EXPECT_EQ(menu->spread(), 1) << during.where;
    }
    ASSERT_TRUE(turnDone());
    EXPECT_EQ(menu->spread(), 2);
    EXPECT_FALSE(menu->isQuitRequested());
    EXPECT_FALSE(menu->isTutorialChosen());
    EXPECT_EQ(menu->phase(), MenuState::Phase::Menu);
    EXPECT_EQ(played("menu/turn_page.ogg"), 2);
}

TEST_F(MenuStateTest, HoverLightsTheEntryUnderThePointerOnlyOnTheMainMenu)
{
    hover(gameX, gameY);
    // While the book is shut, hovering an entry's place keeps the plain menu texture.
    EXPECT_EQ(menu->mainMenuTexture(), "main_menu.jpg") << "the book is shut";
    openOnMainMenu();

    struct Hover
    {
        float x;
        float y;
        const char* texture;
    };
    const std::vector<Hover> hovers = {{gameX, gameY, "main_menu_highlight1.jpg"},
                                       {tutorialX, tutorialY, "main_menu_highlight2.jpg"},
                                       {settingsX, settingsY, "main_menu_highlight4.jpg"},
                                       {quitX, quitY, "main_menu_highlight5.jpg"},
                                       {creditsX, creditsY, "main_menu_highlight6.jpg"},
                                       {rightPageX, rightPageY, "main_menu.jpg"},
                                       {leftPageX, leftPageY, "main_menu.jpg"}};
    for (const Hover& at : hovers)
    {
        hover(at.x, at.y);
        EXPECT_EQ(menu->mainMenuTexture(), at.texture);
    }
    // Five roll-over sounds play, one for each entry; the two page spots outside the entries light
    // nothing and play nothing.
    EXPECT_EQ(played("menu/roll_over.ogg"), 5);
    // Moving from the left page onto Credits plays the sixth sound. The nudge of 0.01 stays on the
    // same entry, so no seventh sound plays.
    hover(creditsX, creditsY);
    hover(creditsX + 0.01f, creditsY);
    EXPECT_EQ(played("menu/roll_over.ogg"), 6) << "once as the pointer comes onto an entry";

    // Once a left-page click has started a turn, hovering no longer lights entries.
    click(leftPageX, leftPageY);
    hover(gameX, gameY);
    EXPECT_EQ(menu->mainMenuTexture(), "main_menu.jpg") << "the page is turning away";
}

TEST_F(MenuStateTest, TheMainMenuEntriesOpenTheirPagesOrQuit)
{
    openOnMainMenu();
    click(settingsX, settingsY);
    EXPECT_TRUE(menu->isSettingsShown());
    EXPECT_EQ(played("menu/validate.ogg"), 1);
    // settingsBackX, creditsBackX and optionX come from the included headers, not from this file's
    // list of places.
    click(settingsBackX, settingsBackY);
    EXPECT_FALSE(menu->isSettingsShown());

    click(creditsX, creditsY);
    EXPECT_TRUE(menu->isCreditsShown());
    EXPECT_FALSE(menu->isQuitRequested());
    click(creditsBackX, creditsBackY);
    EXPECT_FALSE(menu->isCreditsShown());

    click(quitX, quitY);
    EXPECT_TRUE(menu->isQuitRequested());
    // Three validate sounds play: one each for Settings, Credits and Quit; the back buttons add
    // none.
    EXPECT_EQ(played("menu/validate.ogg"), 3);
    EXPECT_EQ(frame(), State::Status::Running) << "quitting stops the program, not the menu";
}

TEST_F(MenuStateTest, TheSettingsPageTogglesTheOptionAndLightsWhatIsHovered)
{
    openOnMainMenu();
    ASSERT_TRUE(settings.option());
    click(settingsX, settingsY);
    // With the option on, settings_0 is plain and settings_1 has the back button lit. With it off,
    // the pair is settings_2 and settings_3. Hovering the option itself shows the plain texture.
    EXPECT_EQ(menu->overlays().settingsTexture(), "settings_0.png");
    hover(settingsBackX, settingsBackY);
    EXPECT_EQ(menu->overlays().settingsTexture(), "settings_1.png");
    hover(optionX, optionY);
    EXPECT_EQ(menu->overlays().settingsTexture(), "settings_0.png");

    click(optionX, optionY);
    EXPECT_FALSE(settings.option());
    EXPECT_EQ(menu->overlays().settingsTexture(), "settings_2.png");
    hover(settingsBackX, settingsBackY);
    EXPECT_EQ(menu->overlays().settingsTexture(), "settings_3.png");
    // A click on the left page while Settings is shown neither hides the page nor turns the book.
    click(leftPageX, 0.3f);
    EXPECT_TRUE(menu->isSettingsShown());
    EXPECT_FALSE(menu->isTurning()) << "the book lies under the page";
    click(optionX, optionY);
    EXPECT_TRUE(settings.option());
    EXPECT_EQ(menu->overlays().settingsTexture(), "settings_0.png");

    click(settingsBackX, settingsBackY);
    EXPECT_FALSE(menu->isSettingsShown());
    click(settingsX, settingsY);
    // Reopening Settings after the option was switched back on shows the plain texture again.
    EXPECT_EQ(menu->overlays().settingsTexture(), "settings_0.png");
}

TEST_F(MenuStateTest, TheCreditsLightTheirBackButtonAndHideOnlyThroughIt)
{
    openOnMainMenu();
    click(creditsX, creditsY);
    EXPECT_EQ(menu->overlays().creditsTexture(), "credits.jpg");
    hover(creditsBackX, creditsBackY);
    EXPECT_EQ(menu->overlays().creditsTexture(), "credits_hl.jpg");
    hover(0.5f, 0.5f);
    EXPECT_EQ(menu->overlays().creditsTexture(), "credits.jpg");
    click(quitX, quitY);
    EXPECT_TRUE(menu->isCreditsShown());
    EXPECT_FALSE(menu->isQuitRequested()) << "the entries lie under the credits";
    click(creditsBackX, creditsBackY);
    EXPECT_FALSE(menu->isCreditsShown());
    EXPECT_EQ(menu->phase(), MenuState::Phase::Menu);
}

TEST_F(MenuStateTest, AChosenGameTurnsThePagesToTheLastSpreadWhereAClickStartsIt)
{
    struct Choice
    {
        float x;
        float y;
        State::Status code;
        const char* entry;
    };
    for (const Choice& choice : {Choice{gameX, gameY, MenuState::mainLevel, "New game"},
                                 Choice{tutorialX, tutorialY, MenuState::tutorial, "Tutorial"}})
    {
        SCOPED_TRACE(choice.entry);
        // Each choice gets a fresh menu, exited and rebuilt, while the fixture's sound log and
        // settings carry over. openOnMainMenu clears the log, so the detective message counted
        // below comes from the choice itself.
        menu->exit();
        menu = std::make_unique<MenuState>(&HeadlessOgre::root());
        menu->enter();
        openOnMainMenu();
        click(choice.x, choice.y);
        EXPECT_EQ(menu->phase(), MenuState::Phase::GameChosen);
        EXPECT_TRUE(menu->isTurning());
        EXPECT_TRUE(menu->timeline().isPlaying());
        EXPECT_EQ(played("menu/detective_message.ogg"), 1);
        ASSERT_TRUE(turnDone());
        EXPECT_EQ(menu->spread(), 3);

        // From spread 3 the left page cannot go back to the main menu; the flight alone carries
        // the book on through spreads 4 to 7.
        click(leftPageX, leftPageY);
        EXPECT_FALSE(menu->isTurning()) << "no way back to the main menu";
        std::vector<int> spreads;
        ASSERT_TRUE(runUntil(
            [&] {
                if (spreads.empty() || spreads.back() != menu->spread())
                    spreads.push_back(menu->spread());
                return menu->isFlightDone();
            },
            40.0f));
        EXPECT_EQ(spreads, (std::vector<int>{3, 4, 5, 6, 7}));
        ASSERT_TRUE(turnDone());
        for (int i = 0; i < 60; ++i)
            EXPECT_EQ(frame(), State::Status::Running) << "the game waits for the last page to be clicked";
        EXPECT_EQ(menu->spread(), 7);
        // At the last spread the pages still turn back and forth by hand. A right click at spread
        // 7 turns nothing and finishes the menu, and the next frame returns the chosen entry's
        // code.
        click(leftPageX, leftPageY);
        ASSERT_TRUE(turnDone());
        EXPECT_EQ(menu->spread(), 6);
        click(rightPageX, rightPageY);
        ASSERT_TRUE(turnDone());
        EXPECT_EQ(menu->spread(), 7);
        click(rightPageX, rightPageY);
        EXPECT_FALSE(menu->isTurning()) << "no page lies past the last spread";
        EXPECT_EQ(menu->phase(), MenuState::Phase::Finished);
        EXPECT_EQ(frame(), choice.code);
        EXPECT_EQ(menu->spread(), 7);
    }
}

TEST_F(MenuStateTest, EscapeStartsTheChosenGameAtOnce)
{
    struct Case
    {
        std::function<void()> before;
        State::Status code;
        const char* when;
    };
    // The first case presses Escape with the book shut, the second on the main menu and the third
    // after Tutorial is chosen. Escape finishes the menu at once with mainLevel unless the
    // tutorial was chosen.
    const std::vector<Case> cases = {
        {[] {}, MenuState::mainLevel, "with the book still shut"},
        {[&] { openOnMainMenu(); }, MenuState::mainLevel, "on the main menu before any choice"},
        {[&] {
             openOnMainMenu();
             click(tutorialX, tutorialY);
         },
         MenuState::tutorial, "once the tutorial is chosen"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.when);
        menu->exit();
        menu = std::make_unique<MenuState>(&HeadlessOgre::root());
        menu->enter();
        c.before();
        key(OIS::KC_ESCAPE);
        EXPECT_EQ(menu->phase(), MenuState::Phase::Finished);
        EXPECT_EQ(frame(), c.code);
        // Once Finished, a click on the Quit entry must no longer request quitting.
        click(quitX, quitY);
        EXPECT_FALSE(menu->isQuitRequested()) << "a finished menu takes no more clicks";
    }
}
