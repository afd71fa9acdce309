#include "states/GameState.h"

#include "base/Conversations.h"
#include "base/Environment.h"
#include "base/ObjectiveDisplay.h"
#include "base/Onomatopoeias.h"
#include "level/GameStatistics.h"
#include "siege/ExitRegistry.h"
#include "siege/ExitWindowOneSide.h"
#include "states/GameScreenOverlays.h"
#include "hud/ObjectiveMenu.h"
#include "states/InGameMenu.h"
#include "world/RoomManager.h"

#include <Overlay/OgreOverlayElement.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace siegetest;

namespace
{
// Every registry the frame update reaches, writing into one journal.
struct Journal
{
    std::vector<std::string> lines;
};

// Writes a line per frame update and per clear; after the roster ends the game, "overlays cleared"
// is the only line a frame writes.
struct Overlays : CartoucheJournal
{
    explicit Overlays(Journal& journal) : journal(journal) {}
    void updateAll(const Ogre::FrameEvent&) override { journal.lines.push_back("overlays"); }
    void destroyAll() override { journal.lines.push_back("overlays cleared"); }
    void showCartouche(const std::string& text, const std::string& colour) override
    {
        // Text and colour go in one line, e.g. "cartouche The undead invasion spreads / red" in
        // the frame-order test.
        journal.lines.push_back("cartouche " + text + " / " + colour);
    }
    Journal& journal;
};

struct Sounds : Onomatopoeias
{
    explicit Sounds(Journal& journal) : journal(journal) {}
    void update(const Ogre::FrameEvent&) override { journal.lines.push_back("onomatopoeias"); }
    Journal& journal;
};

// Only the frame update is journaled; the other overrides do nothing, and occupancyChanged reports
// 0.
struct Talks : Conversations
{
    explicit Talks(Journal& journal) : journal(journal) {}
    void resetConversations() override {}
    void updateConversations(const Ogre::FrameEvent&) override { journal.lines.push_back("conversations"); }
    int occupancyChanged(int, int) override { return 0; }
    void startPersuasion(int, int, int) override {}
    void startTalk(int, int, float, int) override {}
    Journal& journal;
};

struct Map : MapStandIn
{
    explicit Map(Journal& journal) : journal(journal) {}
    void update(const Ogre::FrameEvent&) override { journal.lines.push_back("map"); }
    Journal& journal;
};

struct Scripts : ScriptJournal
{
    explicit Scripts(Journal& journal) : journal(journal) {}
    void raiseEvent(const std::string& name, const std::string& text, int survivor) override
    {
        // The survivor is left out, so an ElapsedTime event with text 0.125 becomes "ElapsedTime
        // 0.125".
        journal.lines.push_back(name + " " + text);
    }
    void update() override { journal.lines.push_back("scripts"); }
    void levelSetUp() override { journal.lines.push_back("level set up"); }
    Journal& journal;
};

struct Roster : RosterStandIn
{
    explicit Roster(Journal& journal) : journal(journal) {}
    // Its return is what the game reads as going on: with goesOn false the frame reports
    // GameState::over.
    bool updateAll(const Ogre::FrameEvent&) override
    {
        journal.lines.push_back("roster");
        return goesOn;
    }
    Journal& journal;
    bool goesOn = true;
};

struct Objectives : ObjectiveDisplay
{
    explicit Objectives(Journal& journal) : journal(journal) {}
    // The tutorial test picks out lines starting "objective " to read the order in which cards
    // were shown.
    void show(int objective) override { journal.lines.push_back("objective " + std::to_string(objective)); }
    void setObjectiveLine(Line line, const std::string& text) override
    {
        // Line::Stay gives "stay: "; every other line is written as "escape: ".
        journal.lines.push_back(std::string(line == Line::Stay ? "stay: " : "escape: ") + text);
    }
    Journal& journal;
};

class GameStateTest : public ::testing::Test
{
protected:
    // The stand-ins outlive the game. They go on the environment once the game is made, in
    // place of the registries the game set there for itself; the statistics, which entering
    // the game would make, are the test's.
    explicit GameStateTest(const std::string& level = "scene.scene")
        : sound(soundManager(soundLog)), overlays(journal), onomatopoeias(journal), talks(journal), map(journal),
          scripts(journal), roster(journal), objectives(journal)
    {
        useTemporaryHome();
        statistics = std::make_unique<GameStatistics>();
        // The sound manager alone goes on before makeGame, so the game is built with it already in
        // place.
        environment.setSound(sound.get());
        game = makeGame(level);
        environment.setStatistics(statistics.get());
        environment.setMessages(&overlays);
        environment.setOnomatopoeias(&onomatopoeias);
        environment.setConversations(&talks);
        environment.setMap(&map);
        environment.setScripts(&scripts);
        environment.setRoster(&roster);
        environment.setObjectives(&objectives);
    }

    // Static, so a test can destroy the game and build a new one for another level, as the
    // tutorial script test does.
    static std::unique_ptr<GameState> makeGame(const std::string& level)
    {
        gamescreen::prepareOverlays();
        // The overlays are shared by every test in the process, so each new game first gets the
        // loading screen shown and the pause menu hidden, whatever the test before left.
        Ogre::OverlayManager::getSingleton().getByName("Overlays/Loading")->show();
        Ogre::OverlayManager::getSingleton().getByName("Overlays/IngameMenu")->hide();
        return std::make_unique<GameState>(&HeadlessOgre::root(), level);
    }

    State::Status frame(float seconds)
    {
        // Only the elapsed time is set; the value-initialised event leaves every other field zero.
        Ogre::FrameEvent evt{};
        evt.timeSinceLastFrame = seconds;
        return game->update(evt);
    }

    void key(OIS::KeyCode code, bool release = false)
    {
        // The tests send Escape as a release and Pause as a press.
        const OIS::KeyEvent evt(nullptr, code, 0);
        if (release)
            game->keyReleased(evt);
        else
            game->keyPressed(evt);
    }

    void clickAt(float x, float y)
    {
        OIS::MouseState state;
        state.width = 1000;
        state.height = 1000;
        state.X.abs = static_cast<int>(x * 1000.0f);
        state.Y.abs = static_cast<int>(y * 1000.0f);
        const OIS::MouseEvent evt(nullptr, state);
        game->mouseMoved(evt);
        game->mousePressed(evt, OIS::MB_Left);
        game->mouseReleased(evt, OIS::MB_Left);
    }

    // Runs frames until the level set-up has run.
    void setUp()
    {
        // Called by the tests themselves, as gtest's SetUp is not overridden. Frames of 0.25 s
        // reach 1.25 s, the first step past one second; the journal is then cleared so a test sees
        // only what follows.
        while (!game->isLevelSetUp())
            frame(0.25f);
        journal.lines.clear();
    }

    Environment environment;
    // Declared before sound, whose initialiser reads it.
    SoundJournal::Log soundLog;
    std::unique_ptr<SoundManager> sound;
    Journal journal;
    std::unique_ptr<GameStatistics> statistics;
    Overlays overlays;
    Sounds onomatopoeias;
    Talks talks;
    Map map;
    Scripts scripts;
    Roster roster;
    Objectives objectives;
    std::unique_ptr<GameState> game;
};

class TutorialStateTest : public GameStateTest
{
protected:
    TutorialStateTest() : GameStateTest("tutorial.scene") {}
};
}

TEST_F(GameStateTest, FrameUpdateAdvancesEveryPartInItsFixedOrder)
{
    // A fresh scene for the rooms and exits, destroyed at the end since the test made it.
    Ogre::SceneManager* scene = freshScene();
    RoomManager& rooms = environment.rooms();
    ExitRegistry& exits = environment.exits();
    rooms.setSceneManager(scene);
    exits.setSceneManager(scene);
    rooms.createRoom(0, "floor.mesh", "Hall", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    // One room and one window exit, so the frame raises RoomLost 0 and shows the cartouche between
    // the overlays and the onomatopoeias.
    exits.add(std::make_unique<ExitWindowOneSide>(windowRecord(0, 0, Ogre::Vector3(0.0f, 1.0f, 0.0f), 0.0f, true)));

    EXPECT_EQ(frame(0.125f), GameState::playing);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"overlays", "RoomLost 0", "cartouche The undead invasion spreads / red",
                                        "onomatopoeias", "conversations", "map", "scripts", "roster",
                                        "ElapsedTime 0.125", "EveryTime 0.125"}))
        << "the window with no resistance breaks in the exits' update, after the overlays";
    EXPECT_FLOAT_EQ(game->clock(), 0.125f);
    HeadlessOgre::root().destroySceneManager(scene);
}

TEST_F(GameStateTest, AFrameOfFourTenthsOfASecondIsDropped)
{
    const float statisticsClock = statistics->clock();
    // 0.4 s is dropped whole: neither clock moves and nothing is journaled, while 0.39 s counts
    // for both; 2.0 s is dropped too, so the clock stays under one second and the set-up has not
    // run.
    frame(0.4f);
    EXPECT_EQ(game->clock(), 0.0f);
    EXPECT_EQ(statistics->clock(), statisticsClock);
    EXPECT_TRUE(journal.lines.empty());
    frame(0.39f);
    EXPECT_FLOAT_EQ(game->clock(), 0.39f);
    EXPECT_FLOAT_EQ(statistics->clock(), statisticsClock + 0.39f) << "both clocks keep step";
    frame(2.0f);
    EXPECT_FLOAT_EQ(game->clock(), 0.39f);
    EXPECT_FALSE(game->isLevelSetUp());
}

TEST_F(GameStateTest, PauseStopsTheGameAndItsSetUp)
{
    key(OIS::KC_PAUSE);
    ASSERT_TRUE(game->isPaused());
    // Twenty frames of 0.1 s would make two seconds, enough for the set-up had they counted.
    for (int i = 0; i < 20; ++i)
        frame(0.1f);
    EXPECT_EQ(game->clock(), 0.0f);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(game->isLevelSetUp()) << "the clock has not passed one second";
    // Before the set-up a released Escape leaves the menu shut.
    key(OIS::KC_ESCAPE, true);
    EXPECT_FALSE(game->inGameMenu().isOpen()) << "Escape does nothing before the set-up";
    // The Pause key toggles, so a second press resumes and the next frame counts.
    key(OIS::KC_PAUSE);
    EXPECT_FALSE(game->isPaused());
    frame(0.1f);
    EXPECT_FLOAT_EQ(game->clock(), 0.1f);
}

TEST_F(GameStateTest, LevelSetUpRunsOnceTheClockPassesOneSecond)
{
    // Four frames of 0.25 s put the clock at exactly 1.0, which does not yet trigger the set-up.
    for (int i = 0; i < 4; ++i)
        frame(0.25f);
    EXPECT_FALSE(game->isLevelSetUp()) << "exactly one second is not past it";
    journal.lines.clear();
    // Keeps whatever the set-up frame prints out of the test's output.
    testing::internal::CaptureStdout();
    frame(0.25f);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(game->isLevelSetUp());
    EXPECT_FALSE(Ogre::OverlayManager::getSingleton().getByName("Overlays/Loading")->isVisible());
    // The set-up hides the loading overlay and changes its panel's picture.
    EXPECT_EQ(textureOf(Ogre::OverlayManager::getSingleton().getOverlayElement("LoadingPanel")->getMaterial()),
              "loading_map_fully_taken.jpg");
    EXPECT_EQ(journal.lines.back(), "level set up") << "the level's scripts hear of it last, after the walk maps";
    journal.lines.clear();
    frame(0.25f);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "level set up"), 0) << "once";
}

// What a level does as it is set up is its own data: the game adds no script of its own, the
// tutorial's cards included.
TEST_F(TutorialStateTest, TheSetUpAddsNoScriptOfItsOwn)
{
    setUp();
    EXPECT_TRUE(scripts.triggers.empty());
    EXPECT_TRUE(scripts.actions.empty());
    frame(0.25f);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "level set up"), 0);
}

TEST_F(GameStateTest, TheSecondMusicLayerRisesOnceAtTheSecondLostRoom)
{
    sound->play("music/game_1.mp3", "Music", true, true);
    // The looping music starts at volume 0 so a raise to 80 shows.
    sound->setVolume("music/game_1.mp3", "Music", 0);
    RoomManager& rooms = environment.rooms();
    rooms.countLostRoom(0);
    frame(0.1f);
    // One lost room leaves the volume at 0; the second, counted before the next frame, raises it
    // to 80.
    EXPECT_EQ(soundLog.volume["music/game_1.mp3"], 0);
    rooms.countLostRoom(1);
    frame(0.1f);
    EXPECT_EQ(soundLog.volume["music/game_1.mp3"], 80);
    EXPECT_TRUE(game->isMusicLayerRaised());
    // Set by hand to 30, so a second raise would show as 80 again.
    sound->setVolume("music/game_1.mp3", "Music", 30);
    rooms.countLostRoom(2);
    frame(0.1f);
    EXPECT_EQ(soundLog.volume["music/game_1.mp3"], 30) << "a third loss changes nothing";
}

TEST_F(GameStateTest, TheRosterEndsTheGame)
{
    // With goesOn false the roster's update ends the game, the frame returns over, and the
    // overlays are cleared last.
    roster.goesOn = false;
    EXPECT_EQ(frame(0.1f), GameState::over);
    EXPECT_EQ(journal.lines.back(), "overlays cleared");
    journal.lines.clear();
    // Once over, each further frame only clears the overlays again, and the clock stays at 0.1.
    EXPECT_EQ(frame(0.1f), GameState::over);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"overlays cleared"}) << "nothing advances any more";
    EXPECT_FLOAT_EQ(game->clock(), 0.1f);
}

// The screen that leads to the end shows the fallen house only once every room is lost.
TEST_F(GameStateTest, TheWayToAnEscapesEndShowsTheWayOut)
{
    setUp();
    // A console command and then one frame; the loading panel then shows the escape picture.
    game->runConsoleCommand("escape 100001");
    frame(0.1f);
    EXPECT_EQ(textureOf(Ogre::OverlayManager::getSingleton().getOverlayElement("LoadingPanel")->getMaterial()),
              "loading_escape.jpg");
}

TEST_F(GameStateTest, TheWayToALostGamesEndSaysWhyItWasLost)
{
    setUp();
    // Survivor 1 has escaped and the roster ends the game, so the loading panel shows the lost
    // picture and the statistics name the cause.
    statistics->markSurvivorEscaped(1, true);
    roster.goesOn = false;
    frame(0.1f);
    EXPECT_EQ(textureOf(Ogre::OverlayManager::getSingleton().getOverlayElement("LoadingPanel")->getMaterial()),
              "loading_lost.jpg") << "rooms still stand";
    EXPECT_EQ(statistics->lossCause(), "Everyone panicked") << "survivor 0 lives, the rooms stand";
}

TEST_F(GameStateTest, PauseMenuPausesAndItsLeaveEndsTheProgramEvenWhilePaused)
{
    setUp();
    // A released Escape opens the menu, which pauses the game; Resume closes both.
    key(OIS::KC_ESCAPE, true);
    ASSERT_TRUE(game->inGameMenu().isOpen());
    EXPECT_TRUE(game->isPaused());
    clickAt(gamescreen::resumeX, gamescreen::resumeY);
    EXPECT_FALSE(game->inGameMenu().isOpen());
    EXPECT_FALSE(game->isPaused());

    key(OIS::KC_ESCAPE, true);
    key(OIS::KC_ESCAPE, true);
    EXPECT_FALSE(game->isPaused()) << "Escape closes it again";
    key(OIS::KC_ESCAPE, true);
    // How-to shows its page, the back hotspot leaves it, and Leave keeps the game paused yet makes
    // the next frame return left.
    clickAt(gamescreen::howToX, gamescreen::howToY);
    EXPECT_TRUE(game->inGameMenu().isHowToShown());
    clickAt(gamescreen::backX, gamescreen::backY);
    clickAt(gamescreen::leaveX, gamescreen::leaveY);
    EXPECT_TRUE(game->isPaused());
    EXPECT_EQ(frame(0.1f), GameState::left);
}

TEST_F(GameStateTest, AnObjectiveCardPausesTheGameUntilItsBackButtonIsClicked)
{
    setUp();
    ObjectiveMenu& card = game->objectiveMenu();
    environment.setObjectives(&card);
    const float clock = game->clock();
    environment.objectives().show(12);
    EXPECT_TRUE(game->isPaused());
    // The number is written with two digits in the picture's name: 12 gives objective12.jpg and 9
    // gives objective09.jpg.
    EXPECT_EQ(card.backgroundTexture(), "objective12.jpg");
    environment.objectives().show(9);
    EXPECT_EQ(card.backgroundTexture(), "objective09.jpg") << "a second card replaces the first";
    // A frame while the card is shown leaves the clock as it was.
    frame(0.1f);
    EXPECT_EQ(game->clock(), clock);

    clickAt(gamescreen::nowhereX, gamescreen::nowhereY);
    EXPECT_TRUE(card.isVisible()) << "only its back button closes it";
    OIS::MouseState state;
    state.width = 1000;
    state.height = 1000;
    state.X.abs = static_cast<int>(gamescreen::cardBackX * 1000.0f);
    state.Y.abs = static_cast<int>(gamescreen::cardBackY * 1000.0f);
    // A move alone over the back button swaps the picture to its _ok version without closing the
    // card.
    game->mouseMoved(OIS::MouseEvent(nullptr, state));
    EXPECT_EQ(card.backgroundTexture(), "objective09_ok.jpg");
    clickAt(gamescreen::cardBackX, gamescreen::cardBackY);
    EXPECT_FALSE(card.isVisible()) << "one click closes both";
    EXPECT_FALSE(game->isPaused());
    frame(0.1f);
    EXPECT_FLOAT_EQ(game->clock(), clock + 0.1f);
}

// A card due while the left button is held waits for the release, which stays the gesture's;
// another button's release that calls the gesture off lets it show too.
TEST_F(GameStateTest, ACardDueDuringAGestureWaitsForItsEnd)
{
    setUp();
    ObjectiveMenu& card = game->objectiveMenu();
    environment.setObjectives(&card);
    OIS::MouseState state;
    state.width = 1000;
    state.height = 1000;
    state.X.abs = static_cast<int>(gamescreen::nowhereX * 1000.0f);
    state.Y.abs = static_cast<int>(gamescreen::nowhereY * 1000.0f);
    const OIS::MouseEvent evt(nullptr, state);
    // The same pass runs twice: once ended by the left button's own release, once by the middle
    // button's.
    for (const OIS::MouseButtonID ending : {OIS::MB_Left, OIS::MB_Middle})
    {
        game->mousePressed(evt, OIS::MB_Left);
        // A card due while left is held stays hidden, and the game keeps running until a release.
        environment.objectives().show(12);
        EXPECT_FALSE(card.isVisible());
        EXPECT_FALSE(game->isPaused());
        frame(0.1f);
        game->mouseReleased(evt, ending);
        EXPECT_TRUE(card.isVisible()) << ending;
        EXPECT_TRUE(game->isPaused());
        EXPECT_EQ(card.backgroundTexture(), "objective12.jpg");
        // Closed directly, not by a click, so no further press reaches the game.
        card.close();
        // After the middle release the left press is still open, and it is released here so the
        // next pass starts with no button held.
        if (ending != OIS::MB_Left)
            game->mouseReleased(evt, OIS::MB_Left);
    }
}

// Each reason holds the game still on its own: play resumes when none is left.
TEST_F(GameStateTest, ThePauseKeyThePauseMenuAndACardEachHoldThePause)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> steps;
        bool pausedAfter;
    };
    // Cases run one after another on the same game. In "Resume while a card shows" the card pauses
    // the game, the menu adds its own hold, and Resume drops only the menu's, so the game stays
    // paused.
    const std::vector<Case> cases = {
        {"a card closed after the Pause key", {"pause", "card", "close card"}, true},
        {"the Pause key pressed again after", {"pause", "card", "close card", "pause"}, false},
        {"Resume while a card shows", {"card", "menu", "resume"}, true},
        {"the card closed after Resume", {"card", "menu", "resume", "close card"}, false},
        {"the menu left with Escape over a card", {"card", "menu", "escape"}, true},
    };
    setUp();
    environment.setObjectives(&game->objectiveMenu());
    for (const Case& test : cases)
    {
        for (const std::string& step : test.steps)
            if (step == "pause")
                key(OIS::KC_PAUSE);
            else if (step == "card")
                environment.objectives().show(1);
            else if (step == "close card")
                clickAt(gamescreen::cardBackX, gamescreen::cardBackY);
            else if (step == "menu" || step == "escape")
                key(OIS::KC_ESCAPE, true);
            else if (step == "resume")
                clickAt(gamescreen::resumeX, gamescreen::resumeY);
        EXPECT_EQ(game->isPaused(), test.pausedAfter) << test.what;
        // Each reason still in force is undone, so every case starts from a running game.
        if (game->inGameMenu().isOpen())
            key(OIS::KC_ESCAPE, true);
        if (game->objectiveMenu().isVisible())
            clickAt(gamescreen::cardBackX, gamescreen::cardBackY);
        // The Pause key toggles, so it is pressed only while the game is still paused.
        if (game->isPaused())
            key(OIS::KC_PAUSE);
        ASSERT_FALSE(game->isPaused()) << test.what;
    }
}

// A button event carries the pointer's place: pressed and released in the frame the pointer
// came there, the button reaches the game before the move does.
TEST_F(GameStateTest, AButtonCountsWhereThePointerIsBeforeItsMoveArrives)
{
    // An event holds its state by reference: the states outlive the events.
    const auto at = [](float x, float y) {
        OIS::MouseState state;
        state.width = 1000;
        state.height = 1000;
        state.X.abs = static_cast<int>(x * 1000.0f);
        state.Y.abs = static_cast<int>(y * 1000.0f);
        return state;
    };
    const OIS::MouseState nowhere = at(gamescreen::nowhereX, gamescreen::nowhereY);
    const OIS::MouseState resume = at(gamescreen::resumeX, gamescreen::resumeY);
    setUp();
    key(OIS::KC_ESCAPE, true);
    ASSERT_TRUE(game->inGameMenu().isOpen());
    // The move to the resume point arrives only after the press and release, which carry the
    // resume point themselves; the menu closing shows that the button used its own event's place,
    // not the last move's.
    game->mouseMoved(OIS::MouseEvent(nullptr, nowhere));
    game->mousePressed(OIS::MouseEvent(nullptr, resume), OIS::MB_Left);
    game->mouseReleased(OIS::MouseEvent(nullptr, resume), OIS::MB_Left);
    game->mouseMoved(OIS::MouseEvent(nullptr, resume));
    EXPECT_FALSE(game->inGameMenu().isOpen());
    EXPECT_FALSE(game->isPaused());
}

TEST_F(GameStateTest, ConsoleCommandsReachTheSelectedSurvivorAndTheCameras)
{
    roster.selected = 2;
    game->runConsoleCommand("panic");
    game->runConsoleCommand("panic now");
    game->runConsoleCommand("pani");
    game->runConsoleCommand("camera_change");
    game->runConsoleCommand("camera_change 07");
    // Of the five commands, two entries reach the stress list; the first is for survivor 2, with
    // 90 added and not held.
    ASSERT_EQ(roster.stressAdded.size(), 2u);
    EXPECT_EQ(roster.stressAdded[0].index, 2);
    EXPECT_EQ(roster.stressAdded[0].delta, 90.0f);
    EXPECT_FALSE(roster.stressAdded[0].held) << "panic must be reachable";
    // Return and Delete with no console open type nothing, so the list stays at two.
    key(OIS::KC_RETURN);
    key(OIS::KC_DELETE);
    EXPECT_EQ(roster.stressAdded.size(), 2u) << "no console, nothing typed";
}

TEST_F(GameStateTest, TabsSitInTheFourCorners)
{
    // Top-left, top-right, bottom-left, bottom-right, as x and y fractions; compared exactly, so a
    // changed literal fails.
    const std::array<std::pair<float, float>, 4> corners = {
        std::pair{0.016f, 0.031f}, {0.685f, 0.031f}, {0.016f, 0.802f}, {0.685f, 0.802f}};
    for (std::size_t i = 0; i < corners.size(); ++i)
    {
        EXPECT_EQ(game->tabZones()[i].xFraction, corners[i].first);
        EXPECT_EQ(game->tabZones()[i].yFraction, corners[i].second);
    }
    EXPECT_EQ(game->getName(), "Game");
    EXPECT_FALSE(game->isQuitRequested());
}

// The game makes its own script registry and takes it away with it. The tutorial's objective
// cards come from triggers of its file that are armed at the set-up: 1 at one second, 10, 11,
// then 12 and 9, each the frame after its time has passed and the set-up has run, never in the
// set-up's frame, which has heard the clock already.
TEST_F(TutorialStateTest, TheGamesOwnScriptsShowTheTutorialsObjectiveCards)
{
    // Destroying the game removes the script registry it made; building a new one gives the
    // environment a fresh registry.
    game.reset();
    EXPECT_FALSE(environment.hasScripts());
    game = makeGame("tutorial.scene");
    ASSERT_TRUE(environment.hasScripts());
    environment.setStatistics(statistics.get());
    environment.setMessages(&overlays);
    environment.setOnomatopoeias(&onomatopoeias);
    environment.setConversations(&talks);
    environment.setMap(&map);
    environment.setRoster(&roster);
    environment.setObjectives(&objectives);

    // Four elapsed-time triggers, at 1 to 4 s, all armed at set-up.
    for (const auto& [id, seconds] : {std::pair{650, 1.0f}, {651, 2.0f}, {652, 3.0f}, {653, 4.0f}})
    {
        ScriptTriggerRecord trigger;
        trigger.kind = ScriptTriggerRecord::Kind::ElapsedTime;
        trigger.id = id;
        trigger.time = seconds;
        trigger.armedAtSetUp = true;
        environment.scripts().addTrigger(trigger);
    }
    // Trigger 653 carries two actions, added 12 then 9, and they show in that order.
    for (const auto& [triggerId, objective] : {std::pair{650, 1}, {651, 10}, {652, 11}, {653, 12}, {653, 9}})
    {
        ScriptActionRecord action;
        action.kind = ScriptActionRecord::Kind::DisplayObjectiveMenu;
        action.trigger = triggerId;
        action.objectiveMenu = objective;
        environment.scripts().addAction(action);
    }

    // Ends at 1.25 s, the first step past one second.
    while (!game->isLevelSetUp())
        frame(0.25f);
    EXPECT_FLOAT_EQ(game->clock(), 1.25f);
    EXPECT_TRUE(std::none_of(journal.lines.begin(), journal.lines.end(),
                             [](const std::string& line) { return line.starts_with("objective "); }))
        << "deaf before the set-up, though one second has passed";
    frame(0.25f);
    EXPECT_EQ(journal.lines.back(), "objective 1") << "the frame after the set-up";
    // Sixteen more frames bring the clock from 1.5 s to 5.5 s, past every trigger's time.
    for (int i = 0; i < 16; ++i)
        frame(0.25f);
    std::vector<std::string> cards;
    std::copy_if(journal.lines.begin(), journal.lines.end(), std::back_inserter(cards),
                 [](const std::string& line) { return line.starts_with("objective "); });
    EXPECT_EQ(cards, (std::vector<std::string>{"objective 1", "objective 10", "objective 11", "objective 12",
                                               "objective 9"}));
}
