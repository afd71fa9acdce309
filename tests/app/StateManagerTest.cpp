/*
 * Tests StateManager with a scripted ScreenFlow, RowOfScreens, whose screens write each lifecycle
 * step into a shared journal, so tests compare the exact order of enter, update, exit, creation
 * and release. The fixture holds the journal and the refused name as members that the flow refers
 * to, so a test can change refused after the manager is built. The tests cover holding a finished
 * screen for loadingFrames frames, when a successor is made relative to the ended screen's exit
 * and destruction, tracing of the flow's line when no successor comes, and how keys are forwarded.
 */
#include "app/StateManager.h"

#include "app/ScreenStage.h"
#include "app/TraceLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A journal screen that also notes its release.
class ReleasedScreen : public stage::JournalScreen
{
public:
    ReleasedScreen(const std::string& name, std::vector<std::string>& journal)
        : JournalScreen(name, journal, 1, Status::Over), mName(name), mJournal(journal)
    {
    }
    // Adds "<name> released" when the manager destroys the screen, which places destruction in the
    // journal relative to exit and to the successor's creation.
    ~ReleasedScreen() override { mJournal.push_back(mName + " released"); }

private:
    std::string mName;
    std::vector<std::string>& mJournal;
};

// Screens in a row: each leads to the next one, the last to nothing, and every one ends after
// its first update. A screen named refused is never made; the flow's line for it is "No " and
// its name.
class RowOfScreens : public ScreenFlow
{
public:
    RowOfScreens(std::vector<std::string> row, std::vector<std::string>& journal, const std::string& refused)
        : mRow(std::move(row)), mJournal(journal), mRefused(refused)
    {
    }

    // Returns nullptr for the refused name or any name outside the row, which the manager traces
    // as an unknown state; the second parameter is ignored.
    std::unique_ptr<State> start(const std::string& name, const std::string&) const override
    {
        if (name == mRefused || std::find(mRow.begin(), mRow.end(), name) == mRow.end())
            return nullptr;
        return std::make_unique<ReleasedScreen>(name, mJournal);
    }
    std::unique_ptr<State> startWithoutIntro() const override { return nullptr; }
    // Returns an empty Successor for the last or an unknown screen; otherwise it makes the next
    // screen, journals "made" only when that succeeds, and pairs the result with the "No " line,
    // which the manager traces only when no screen came.
    Successor next(const std::string& ended, State::Status) const override
    {
        const auto place = std::find(mRow.begin(), mRow.end(), ended);
        if (place == mRow.end() || place + 1 == mRow.end())
            return {};
        std::unique_ptr<State> successor = start(*(place + 1), "");
        if (successor)
            mJournal.push_back(*(place + 1) + " made");
        return {std::move(successor), "No " + *(place + 1)};
    }
    bool retiresOnEscape(const std::string&) const override { return false; }

private:
    std::vector<std::string> mRow;
    std::vector<std::string>& mJournal;
    // A reference to the fixture's string, so setting refused after the manager is built still
    // takes effect, as the third test does.
    const std::string& mRefused;
};

class StateManagerTest : public ::testing::Test
{
protected:
    StateManager makeManager(std::vector<std::string> row)
    {
        // The flow shares the fixture's journal and refused name, so both must outlive the
        // manager.
        return StateManager(nullptr, std::make_shared<RowOfScreens>(std::move(row), journal, refused));
    }

    std::vector<std::string> journal;
    std::string refused;
};
}

TEST_F(StateManagerTest, FinishedStateIsHeldForALoadingScreenThenReplacedInOrder)
{
    StateManager states = makeManager({"Intro", "Menu"});
    states.changeState("Intro");
    const Ogre::FrameEvent evt{};
    // The first frame updates Intro, which ends at once, so the status reads Over.
    EXPECT_TRUE(states.frame(evt));
    EXPECT_EQ(states.status(), State::Status::Over);
    // Held frames neither update Intro nor make it exit, so the journal gains nothing while it
    // waits.
    for (int hold = 0; hold < StateManager::loadingFrames; ++hold)
    {
        EXPECT_TRUE(states.frame(evt));
        EXPECT_EQ(states.topName(), "Intro") << "held frame " << hold;
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"Intro enter", "Intro update"}));
    // Only on the frame after the hold does Intro exit, Menu get made, Intro get destroyed, and
    // Menu enter.
    EXPECT_TRUE(states.frame(evt));
    EXPECT_EQ(states.topName(), "Menu");
    EXPECT_EQ(journal, (std::vector<std::string>{"Intro enter", "Intro update", "Intro exit", "Menu made",
                                                 "Intro released", "Menu enter"}));
    EXPECT_EQ(states.status(), State::Status::Running);
}

TEST_F(StateManagerTest, TheSuccessorIsMadeBetweenTheEndedScreensExitAndItsRelease)
{
    StateManager states = makeManager({"Game", "End"});
    states.changeState("Game");
    // returnFromState switches at once, with no held frames, in the same order of exit, made,
    // released, enter.
    states.returnFromState(State::Status::Over);
    EXPECT_EQ(journal, (std::vector<std::string>{"Game enter", "Game exit", "End made", "Game released", "End enter"}));
}

TEST_F(StateManagerTest, TheFlowsLineIsTracedWhenTheScreenItWantsIsNotMade)
{
    StateManager states = makeManager({"Intro", "Menu"});
    states.changeState("Menu");
    testing::internal::CaptureStdout();
    // Menu is the last screen, so next returns nothing and no line is traced.
    states.returnFromState(State::Status::Over);
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("No "), std::string::npos) << "nothing follows the last";
    EXPECT_TRUE(states.isEmpty());

    // With Menu refused, Intro's successor is null, so the flow's line is traced after the
    // manager's Released line.
    refused = "Menu";
    states.changeState("Intro");
    testing::internal::CaptureStdout();
    states.returnFromState(State::Status::Over);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(states.isEmpty());
    ASSERT_NE(trace.find("No Menu\n"), std::string::npos) << trace;
    EXPECT_GT(trace.find("No Menu\n"), trace.find("Released")) << "after what the ended screen held is given back";

    testing::internal::CaptureStdout();
    // An unknown name traces unknownState and pushes nothing.
    states.changeState("Nowhere");
    EXPECT_NE(testing::internal::GetCapturedStdout().find(std::string(TraceLines::unknownState) + "\n"), std::string::npos);
    EXPECT_TRUE(states.isEmpty());
}

TEST_F(StateManagerTest, EscapeReachesTheTopStateAsPressOnRelease)
{
    StateManager states = makeManager({"Intro"});
    states.changeState("Intro");
    OIS::KeyEvent escape(nullptr, OIS::KC_ESCAPE, 0);
    // Escape reaches the screen as keyPressed on both press and release, while Space's release
    // passes through as keyReleased; 1 and 57 are the OIS codes of Escape and Space.
    states.keyPressed(escape);
    states.keyReleased(escape);
    OIS::KeyEvent space(nullptr, OIS::KC_SPACE, 0);
    states.keyReleased(space);
    EXPECT_EQ(journal, (std::vector<std::string>{"Intro enter", "Intro keyPressed 1", "Intro keyPressed 1",
                                                 "Intro keyReleased 1", "Intro keyReleased 57"}));
}
