#include "app/StateManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
// A screen that finishes with a given code after a given number of updates and writes
// everything that happens to it into a shared journal.
class FakeState : public State
{
public:
    FakeState(std::string name, std::vector<std::string>& journal, int updatesBeforeFinish, int code)
        : mName(std::move(name)), mJournal(journal), mUpdatesLeft(updatesBeforeFinish), mCode(code)
    {
    }

    void enter() override { mJournal.push_back(mName + " enter"); }
    void exit() override { mJournal.push_back(mName + " exit"); }
    std::string getName() const override { return mName; }
    int update(const Ogre::FrameEvent&) override
    {
        mJournal.push_back(mName + " update");
        return --mUpdatesLeft > 0 ? State::running : mCode;
    }
    bool isQuitRequested() const override { return false; }
    bool mouseMoved(const OIS::MouseEvent&) override { return true; }
    bool mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool keyPressed(const OIS::KeyEvent& evt) override
    {
        mJournal.push_back(mName + " keyPressed " + std::to_string(evt.key));
        return true;
    }
    bool keyReleased(const OIS::KeyEvent& evt) override
    {
        mJournal.push_back(mName + " keyReleased " + std::to_string(evt.key));
        return true;
    }

private:
    std::string mName;
    std::vector<std::string>& mJournal;
    int mUpdatesLeft;
    int mCode;
};

class StateManagerTest : public ::testing::Test
{
protected:
    StateManager makeManager()
    {
        return StateManager(nullptr,
                            [this](const std::string& name, const std::string& scene) -> std::unique_ptr<State> {
                                const auto code = codes.find(name);
                                if (code == codes.end())
                                    return nullptr;
                                if (name == "Game")
                                    journal.push_back("Game scene " + scene);
                                return std::make_unique<FakeState>(name, journal, 1, code->second);
                            });
    }

    // Runs frames until the stack empties; the number of frames it took.
    int runToEnd(StateManager& states)
    {
        const Ogre::FrameEvent evt{};
        int frames = 0;
        while (states.frame(evt) && frames < 10000)
            ++frames;
        return frames;
    }

    std::vector<std::string> journal;
    std::map<std::string, int> codes = {{"Intro", 0}, {"Menu", 0}, {"Game", 0}, {"End", 0}};
};

std::vector<std::string> without(const std::vector<std::string>& journal, const std::string& word)
{
    std::vector<std::string> kept;
    for (const std::string& line : journal)
        if (line.find(word) == std::string::npos)
            kept.push_back(line);
    return kept;
}
}

TEST_F(StateManagerTest, FinishedStateIsHeldForALoadingScreenThenReplacedInOrder)
{
    StateManager states = makeManager();
    states.changeState("Intro");
    const Ogre::FrameEvent evt{};
    EXPECT_TRUE(states.frame(evt));
    EXPECT_EQ(states.status(), 0);
    for (int hold = 0; hold < StateManager::loadingFrames; ++hold)
    {
        EXPECT_TRUE(states.frame(evt));
        EXPECT_EQ(states.topName(), "Intro") << "held frame " << hold;
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"Intro enter", "Intro update"}));
    EXPECT_TRUE(states.frame(evt));
    EXPECT_EQ(states.topName(), "Menu");
    EXPECT_EQ(journal, (std::vector<std::string>{"Intro enter", "Intro update", "Intro exit", "Menu enter"}));
    EXPECT_EQ(states.status(), State::running);
}

TEST_F(StateManagerTest, WholeSequenceAndTheMenusChoiceOfLevel)
{
    const std::vector<std::pair<int, std::string>> choices = {
        {2, "Game scene tutorial.scene"}, {0, "Game scene scene.scene"}, {5, "Game scene scene.scene"}};
    for (const auto& [menuCode, scene] : choices)
    {
        journal.clear();
        codes["Menu"] = menuCode;
        StateManager states = makeManager();
        states.changeState("Intro");
        runToEnd(states);
        EXPECT_EQ(without(journal, "update"),
                  (std::vector<std::string>{"Intro enter", "Intro exit", "Menu enter", "Menu exit", scene,
                                            "Game enter", "Game exit", "End enter", "End exit"}))
            << menuCode;
        EXPECT_TRUE(states.isEmpty());
    }
}

TEST_F(StateManagerTest, LeavingTheGameThroughItsMenuSkipsTheEndScreen)
{
    codes["Game"] = -1;
    StateManager states = makeManager();
    states.changeState("Game");
    runToEnd(states);
    EXPECT_EQ(without(journal, "update"),
              (std::vector<std::string>{"Game scene scene.scene", "Game enter", "Game exit"}));
}

TEST_F(StateManagerTest, AStateTheFactoryDoesNotMakeIsPassedOver)
{
    codes.erase("Menu");
    codes.erase("End");
    StateManager states = makeManager();
    states.changeState("Intro");
    testing::internal::CaptureStdout();
    runToEnd(states);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(without(journal, "update"),
              (std::vector<std::string>{"Intro enter", "Intro exit", "Game scene scene.scene", "Game enter",
                                        "Game exit"}))
        << "no menu: the intro leads to the game; no end screen: the finished game ends the program";
    EXPECT_TRUE(states.isEmpty());
    EXPECT_EQ(trace.find("Unknown state"), std::string::npos) << trace;
}

TEST_F(StateManagerTest, SkipIntroEntersTheMenuOrElseTheGame)
{
    StateManager withMenu = makeManager();
    withMenu.skipIntro();
    EXPECT_EQ(withMenu.topName(), "Menu");

    codes.erase("Menu");
    StateManager withoutMenu = makeManager();
    withoutMenu.skipIntro();
    EXPECT_EQ(withoutMenu.topName(), "Game");
    EXPECT_EQ(journal, (std::vector<std::string>{"Menu enter", "Game scene scene.scene", "Game enter"}));
}

TEST_F(StateManagerTest, UnknownSuccessorEmptiesTheStackAndEndsTheProgram)
{
    codes = {{"Intro", 0}};
    StateManager states = makeManager();
    states.changeState("Intro");
    testing::internal::CaptureStdout();
    EXPECT_EQ(runToEnd(states), 1 + StateManager::loadingFrames + 1) << "update, held frames, transition";
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unknown state\n"), std::string::npos)
        << "neither a menu nor a game follows the intro";
    EXPECT_TRUE(states.isEmpty());
    EXPECT_FALSE(states.frame(Ogre::FrameEvent{}));

    testing::internal::CaptureStdout();
    states.changeState("Nowhere");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unknown state\n"), std::string::npos);
    EXPECT_TRUE(states.isEmpty());
}

TEST_F(StateManagerTest, EscapeReachesTheTopStateAsPressOnRelease)
{
    codes["Intro"] = 1;
    StateManager states = makeManager();
    states.changeState("Intro");
    OIS::KeyEvent escape(nullptr, OIS::KC_ESCAPE, 0);
    states.keyPressed(escape);
    states.keyReleased(escape);
    OIS::KeyEvent space(nullptr, OIS::KC_SPACE, 0);
    states.keyReleased(space);
    EXPECT_EQ(journal, (std::vector<std::string>{"Intro enter", "Intro keyPressed 1", "Intro keyPressed 1",
                                                 "Intro keyReleased 1", "Intro keyReleased 57"}));
}

TEST_F(StateManagerTest, EscapeReleasedOnTheEndScreenRetiresItAtOnce)
{
    codes["End"] = 1;
    StateManager states = makeManager();
    states.changeState("End");
    states.keyReleased(OIS::KeyEvent(nullptr, OIS::KC_ESCAPE, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"End enter", "End exit"}));
    EXPECT_TRUE(states.isEmpty());
    EXPECT_FALSE(states.frame(Ogre::FrameEvent{}));
}
