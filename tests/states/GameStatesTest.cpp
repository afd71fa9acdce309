/*
 * Tests GameStates, which picks the screen that follows a finished screen from that screen's name
 * and exit status. It is used both directly through next and through a StateManager that runs
 * screens frame by frame. The fixture's factory makes a screen only for names present in endings,
 * so erasing a name simulates a screen the game cannot build. Because the factory reads endings
 * each time it is called, a test can change endings before or after making a manager. The journal
 * records enter, exit and update events, plus the level handed to each Game.
 */
#include "states/GameStates.h"

#include "app/ScreenStage.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
// The game's order of screens over stand-ins: each screen the test lists ends with its status
// after its first update, and a "Game" notes its level in the journal.
class GameStatesTest : public ::testing::Test
{
protected:
    // A name missing from endings yields nullptr, which GameStates must treat as a screen it
    // cannot make. For "Game", the level line is written when the screen is created, before its
    // enter.
    std::shared_ptr<const GameStates> flow()
    {
        return std::make_shared<const GameStates>(
            [this](const std::string& name, const std::string& level) -> std::unique_ptr<State> {
                const auto ending = endings.find(name);
                if (ending == endings.end())
                    return nullptr;
                if (name == "Game")
                    journal.push_back("Game scene " + level);
                return std::make_unique<stage::JournalScreen>(name, journal, 1, ending->second);
            });
    }

    // A new flow is made for each manager, but it shares this fixture's journal and endings.
    StateManager makeManager() { return StateManager(nullptr, flow()); }

    // Runs frames until the stack empties; the number of frames it took.
    static int runToEnd(StateManager& states)
    {
        // The 10000-frame cap stops a test whose stack never empties. The result counts only the
        // frames for which frame returned true.
        const Ogre::FrameEvent evt{};
        int frames = 0;
        while (states.frame(evt) && frames < 10000)
            ++frames;
        return frames;
    }

    std::vector<std::string> journal;
    std::map<std::string, State::Status> endings = {{"Intro", State::Status::Over},
                                                    {"Menu", State::Status::Over},
                                                    {"Game", State::Status::Over},
                                                    {"End", State::Status::Over}};
};
}

TEST_F(GameStatesTest, EachEndedScreenLeadsToItsSuccessorOnItsLevel)
{
    using Status = State::Status;
    struct Case
    {
        // Name of the screen that just ended.
        const char* ended;
        Status status;
        std::optional<std::string> successor;
        // The first journal entry after the successor's enter; for a Game this is the level line
        // written when it was made.
        std::string journal;
        // The text that next reports when no successor can be made, or empty when none is
        // expected.
        std::string missing;
    };
    // Menu's three endings all lead to Game, but only TutorialChosen swaps scene.scene for
    // tutorial.scene. Game's Left ending ends the program with no message, while Over leads to
    // End.
    const std::vector<Case> cases = {
        {"Intro", Status::Over, "Menu", "Menu enter", "Unknown state"},
        {"Menu", Status::Over, "Game", "Game scene scene.scene", "Unknown state"},
        {"Menu", Status::TutorialChosen, "Game", "Game scene tutorial.scene", "Unknown state"},
        {"Menu", Status::Left, "Game", "Game scene scene.scene", "Unknown state"},
        {"Game", Status::Over, "End", "End enter", "No end screen: the program ends"},
        {"Game", Status::Left, std::nullopt, "", ""},
        {"End", Status::Over, std::nullopt, "", ""},
        {"Nowhere", Status::Over, std::nullopt, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.ended) + " " + std::to_string(static_cast<int>(c.status)));
        // Cleared for each case so that journal.front is the entry this case's successor wrote.
        journal.clear();
        ScreenFlow::Successor next = flow()->next(c.ended, c.status);
        EXPECT_EQ(next.missing, c.missing);
        ASSERT_EQ(next.state != nullptr, c.successor.has_value());
        if (!next.state)
            continue;
        EXPECT_EQ(next.state->getName(), *c.successor);
        next.state->enter();
        EXPECT_EQ(journal.front(), c.journal);
    }
}

TEST_F(GameStatesTest, WholeSequenceAndTheMenusChoiceOfLevel)
{
    const std::vector<std::pair<State::Status, std::string>> choices = {
        {State::Status::TutorialChosen, "Game scene tutorial.scene"},
        {State::Status::Over, "Game scene scene.scene"},
        {State::Status::Left, "Game scene scene.scene"}};
    for (const auto& [menuEnding, scene] : choices)
    {
        journal.clear();
        // Set before the manager is made; the Menu screen is created during the run, and the
        // factory reads this value then.
        endings["Menu"] = menuEnding;
        StateManager states = makeManager();
        states.changeState("Intro");
        runToEnd(states);
        // The update entries are left out, so only the order of the screens, their level lines and
        // their enter and exit events is compared.
        EXPECT_EQ(stage::without(journal, "update"),
                  (std::vector<std::string>{"Intro enter", "Intro exit", "Menu enter", "Menu exit", scene,
                                            "Game enter", "Game exit", "End enter", "End exit"}))
            << scene;
        EXPECT_TRUE(states.isEmpty());
    }
}

TEST_F(GameStatesTest, LeavingTheGameThroughItsMenuSkipsTheEndScreen)
{
    endings["Game"] = State::Status::Left;
    StateManager states = makeManager();
    states.changeState("Game");
    runToEnd(states);
    EXPECT_EQ(stage::without(journal, "update"),
              (std::vector<std::string>{"Game scene scene.scene", "Game enter", "Game exit"}));
}

TEST_F(GameStatesTest, AGivenLevelIsTheOneTheGamePlays)
{
    StateManager states = makeManager();
    states.changeState("Game", "levels/mine.scene");
    EXPECT_EQ(journal, (std::vector<std::string>{"Game scene levels/mine.scene", "Game enter"}));
}

TEST_F(GameStatesTest, AStateTheFactoryDoesNotMakeIsPassedOver)
{
    // With Menu and End unmade, the flow must fall through to Game after Intro, and end the
    // program after Game, instead of reporting an unknown state.
    endings.erase("Menu");
    endings.erase("End");
    StateManager states = makeManager();
    states.changeState("Intro");
    testing::internal::CaptureStdout();
    runToEnd(states);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(stage::without(journal, "update"),
              (std::vector<std::string>{"Intro enter", "Intro exit", "Game scene scene.scene", "Game enter",
                                        "Game exit"}))
        << "no menu: the intro leads to the game; no end screen: the finished game ends the program";
    EXPECT_TRUE(states.isEmpty());
    EXPECT_EQ(trace.find("Unknown state"), std::string::npos) << trace;
    EXPECT_NE(trace.find("No end screen: the program ends\n"), std::string::npos) << trace;
}

TEST_F(GameStatesTest, SkipIntroEntersTheMenuOrElseTheGame)
{
    // When Menu can be made, skipIntro puts it on top directly; once it is erased, skipIntro goes
    // straight to Game.
    StateManager withMenu = makeManager();
    withMenu.skipIntro();
    EXPECT_EQ(withMenu.topName(), "Menu");

    endings.erase("Menu");
    StateManager withoutMenu = makeManager();
    withoutMenu.skipIntro();
    EXPECT_EQ(withoutMenu.topName(), "Game");
    // The journal spans both managers because they share the fixture's journal.
    EXPECT_EQ(journal, (std::vector<std::string>{"Menu enter", "Game scene scene.scene", "Game enter"}));
}

TEST_F(GameStatesTest, UnknownSuccessorEmptiesTheStackAndEndsTheProgram)
{
    endings = {{"Intro", State::Status::Over}};
    StateManager states = makeManager();
    states.changeState("Intro");
    testing::internal::CaptureStdout();
    // One frame for the intro's first update, which ends it, then the held loading frames, then
    // the frame of the failed transition.
    EXPECT_EQ(runToEnd(states), 1 + StateManager::loadingFrames + 1) << "update, held frames, transition";
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unknown state\n"), std::string::npos)
        << "neither a menu nor a game follows the intro";
    EXPECT_TRUE(states.isEmpty());
    // An empty stack makes frame return false, which is what ends runToEnd's loop.
    EXPECT_FALSE(states.frame(Ogre::FrameEvent{}));

    testing::internal::CaptureStdout();
    // changeState itself reports the unmade name and pushes nothing.
    states.changeState("Nowhere");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unknown state\n"), std::string::npos);
    EXPECT_TRUE(states.isEmpty());
}

TEST_F(GameStatesTest, EscapeReleasedOnTheEndScreenRetiresItAtOnce)
{
    // Running keeps End from ending on its own, so only the released Escape can retire it.
    endings["End"] = State::Status::Running;
    StateManager states = makeManager();
    states.changeState("End");
    // No frame is run, so End must exit within keyReleased itself.
    states.keyReleased(OIS::KeyEvent(nullptr, OIS::KC_ESCAPE, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"End enter", "End exit"}));
    EXPECT_TRUE(states.isEmpty());
    EXPECT_FALSE(states.frame(Ogre::FrameEvent{}));
}
