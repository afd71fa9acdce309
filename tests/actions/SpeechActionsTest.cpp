/*
 * Tests the two speech actions on the survivors' stage. A speak action must open exactly one talk
 * or persuasion on its first update, play the "speak" animation and finish on the first update at
 * or past nine seconds. A speak-wait action must hold while the speaker's given order still has an
 * unfinished step.
 */
#include "actions/CharacterActionSpeak.h"
#include "actions/CharacterActionSpeakWait.h"

#include "characters/SurvivorStage.h"

#include <gtest/gtest.h>

namespace
{
class SpeechActionsTest : public SurvivorStage
{
protected:
    SpeechActionsTest()
    {
        spawnAll();
        // These two tuning values are the stress figures that appear in the expected talk records:
        // manner 0 gives stress -8 and manner 1 gives stress 6.
        tuning.setReal("speak_0_1_0", -8.0f);
        tuning.setReal("speak_0_1_1", 6.0f);
    }
};

TEST_F(SpeechActionsTest, SpeakingOpensTheTalkOrPersuasionAtOnceAndLastsNineSeconds)
{
    struct Case
    {
        bool persuasion;
        int manner;
        const char* talk;
    };
    for (const Case& c : {Case{false, 0, "talk 0>1 manner 0 stress -8"}, Case{false, 1, "talk 0>1 manner 1 stress 6"},
                          Case{true, 1, "persuasion 0>1 manner 1"}})
    {
        SCOPED_TRACE(c.talk);
        // Cleared for each case, so each case counts only the talk it opened itself.
        occupancy.talks.clear();
        CharacterActionSpeak speak(0, 1, c.persuasion, c.manner, true);
        speak.update(stage::frame(0.5f), 0);
        EXPECT_EQ(occupancy.talks, std::vector<std::string>{c.talk});
        EXPECT_EQ(roster->survivor(0)->animationName(), "speak");
        float elapsed = 0.5f;
        // The 20-second cap stops the loop if the action never finishes, so a broken action fails
        // the expectation below instead of hanging the test.
        while (!speak.isFinished() && elapsed < 20.0f)
        {
            speak.update(stage::frame(0.5f), 0);
            elapsed += 0.5f;
        }
        EXPECT_FLOAT_EQ(elapsed, 9.5f) << "finished by the first update at 9 seconds or more";
        EXPECT_EQ(occupancy.talks.size(), 1u) << "one talk only";
    }
}

TEST_F(SpeechActionsTest, TheListenerWaitsWhileTheSpeakerHasAnUnfinishedOrder)
{
    auto order = std::make_unique<stage::Order>(stage::OrderKind::Speak);
    stage::Step& talking = order->add(stage::StepKind::Speak, true);
    ASSERT_TRUE(roster->giveOrder(0, std::move(order)));
    CharacterActionSpeakWait wait(0, true);
    wait.update(stage::frame(0.1f), 1);
    EXPECT_FALSE(wait.isFinished());
    // The step is finished through the reference that add returned, so the next update sees the
    // order as done.
    talking.finish();
    wait.update(stage::frame(0.1f), 1);
    EXPECT_TRUE(wait.isFinished());

    CharacterActionSpeakWait forNobody(7, true);
    forNobody.update(stage::frame(0.1f), 1);
    EXPECT_TRUE(forNobody.isFinished()) << "no speaker, nothing to wait for";
}
}
