/*
 * Tests ConversationLauncher: per-room occupant counts and the automatic-talk timer they arm, the
 * opening and answering of automatic talks, persuasions and stress talks, and how the dead are
 * left out of all of them. The fixture loads the talk texts, tunes the opener's automatic gain to
 * 3, and uses fresh() to rebuild the launcher, the roster and the survivors' scene objects so a
 * test can restage in a loop. run() steps updateConversations, and said() and bubbleOf() read what
 * reached the message bubbles. The timings the tests rely on are an automatic delay of 30 to 34
 * seconds, automatic answers about 7 seconds after opening, and talk and persuasion answers at
 * about 4 seconds.
 */
#include "characters/ConversationLauncher.h"

#include "characters/ConversationAuto.h"
#include "characters/ConversationOutcome.h"
#include "characters/SurvivorStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The survivors' stage with a launcher of its own on the environment and a text table whose
// lines name their survivor and slot ("auto 0 belief 1", "won by 0", "calmed 1"...).
class ConversationLauncherTest : public SurvivorStage
{
protected:
    ConversationLauncherTest()
    {
        texts.load(QUELLMARK_TEST_FIXTURES "/characters/talks.xml");
        // This is the stress an opener gains when a living listener shares its belief, 10 to 13 in
        // the sharing case.
        tuning.setReal("stress_gain_auto_conversation", 3.0f);
        fresh();
    }

    // Unhooks the launcher before the launcher member is destroyed, so the environment does not
    // keep pointing at it.
    ~ConversationLauncherTest() override { environment.setConversations(nullptr); }

    // No survivors, no talks, nothing counted, nothing said.
    void fresh()
    {
        // Unhooked before the assignment below destroys the previous launcher.
        environment.setConversations(nullptr);
        launcher = std::make_unique<ConversationLauncher>();
        newRoster();
        // The bodies stay with the scene: they go too, for the next survivors of those indices.
        for (int index = 0; index < 4; ++index)
        {
            const std::string n = std::to_string(index);
            if (scene->hasEntity("character" + n))
                scene->destroyEntity("character" + n);
            for (const std::string node : {"node_character_interaction" + n, "node_character" + n})
                if (scene->hasSceneNode(node))
                    scene->destroySceneNode(node);
        }
        // Hooked only after the roster and scene are rebuilt, then reset.
        environment.setConversations(launcher.get());
        launcher->resetConversations();
        messages.bubbles.clear();
    }

    // Survivor index standing in room with that belief and stress (panic from 50).
    PlayableCharacter& place(int index, int room, int belief, float stress = 10.0f)
    {
        stage::Spawn values;
        values.startRoom = room;
        values.belief = belief;
        values.stress = stress;
        PlayableCharacter& survivor = spawn(index, values);
        // place both spawns the survivor and enters the room, so the launcher counts the survivor
        // there.
        survivor.enterRoom(room);
        return survivor;
    }

    // The launcher's frames for that long.
    void run(float seconds, float step = 0.1f)
    {
        // The half-step margin absorbs float drift: run(1.0f) with step 0.1 stops once done passes
        // 0.95, giving 10 updates rather than 11.
        for (float done = 0.0f; done < seconds - step / 2.0f; done += step)
            launcher->updateConversations(stage::frame(step));
    }

    // What the survivor's tab showed, in order, lines it said with no text left out.
    std::vector<std::string> said(int survivor) const
    {
        // Bubbles with empty text are skipped, so said lists only spoken lines.
        std::vector<std::string> lines;
        for (const auto& bubble : messages.bubbles)
            if (bubble.survivor == survivor && !bubble.text.empty())
                lines.push_back(bubble.text);
        return lines;
    }

    // Returns the image of the first bubble with that survivor and text, or "none" when there is
    // none.
    std::string bubbleOf(int survivor, const std::string& text) const
    {
        for (const auto& bubble : messages.bubbles)
            if (bubble.survivor == survivor && bubble.text == text)
                return bubble.bubble;
        return "none";
    }

    std::unique_ptr<ConversationLauncher> launcher;
};

TEST_F(ConversationLauncherTest, AnAutomaticTalkWaitsItsWholeDelayFromTheMeetingAgainAfterADeparture)
{
    place(0, 1, 0);
    EXPECT_EQ(launcher->occupants(1), 1);
    place(1, 2, 0).enterRoom(1);
    EXPECT_EQ(launcher->occupants(1), 2);
    // The automatic delay, counted from the second arrival, lies between 30 and 34 seconds.
    const float delay = launcher->timeLeft(1);
    EXPECT_GE(delay, 30.0f);
    EXPECT_LE(delay, 34.0f);

    // Half a second short of the delay nothing is said; one second later exactly one of the two
    // has opened.
    run(delay - 0.5f);
    EXPECT_TRUE(messages.bubbles.empty()) << "nothing before the delay";
    run(1.0f);
    ASSERT_EQ(messages.bubbles.size(), 1u) << "one opening";
    EXPECT_TRUE(said(0) == std::vector<std::string>{"auto 0 belief 0"} ||
                said(1) == std::vector<std::string>{"auto 1 belief 0"});
    // After opening, the timer is armed again, and allowing for up to half a second of overrun it
    // shows at least 29 seconds.
    EXPECT_GE(launcher->timeLeft(1), 29.0f) << "the timer is armed again";

    // Twenty seconds into the next wait one walks out and back: the full delay starts over.
    run(20.0f);
    messages.bubbles.clear();
    // Leaving drops the count to 1, and returning arms the full delay again instead of resuming
    // the old wait.
    roster->survivor(1)->enterRoom(2);
    EXPECT_EQ(launcher->occupants(1), 1);
    roster->survivor(1)->enterRoom(1);
    const float again = launcher->timeLeft(1);
    EXPECT_GE(again, 30.0f);
    run(again - 0.5f);
    EXPECT_TRUE(said(0).empty() && said(1).empty()) << "not when the first wait would have ended";
    run(1.0f);
    EXPECT_EQ(said(0).size() + said(1).size(), 1u);
}

TEST_F(ConversationLauncherTest, CountersReachAnyRoomNeverGoBelowZeroAndEmptyRoomsStartNothing)
{
    // occupancyChanged(from, to) returns the count after the move, with -1 standing for no room;
    // room 20 lies beyond the level yet is still counted.
    EXPECT_EQ(launcher->occupancyChanged(-1, 20), 1) << "a room numbered past the level's";
    EXPECT_EQ(launcher->occupancyChanged(-1, 20), 2);
    EXPECT_GE(launcher->timeLeft(20), 30.0f);
    // Leaving room 7, where nobody was counted, holds its count at 0: had it gone to -1, the move
    // from 7 to 7 would return 0 instead of 1.
    EXPECT_EQ(launcher->occupancyChanged(7, -1), 0);
    EXPECT_EQ(launcher->occupants(7), 0) << "leaving a room nobody was counted in";
    EXPECT_EQ(launcher->occupancyChanged(7, 7), 1);

    // Room 20 counts two, but nobody lives there to talk.
    run(40.0f, 0.5f);
    EXPECT_EQ(launcher->runningCount(), 0u);
    EXPECT_TRUE(messages.bubbles.empty());
}

TEST_F(ConversationLauncherTest, TheDeadNeitherCountNorOpenNorAnswerNorAreAnswered)
{
    place(0, 1, 0);
    place(1, 1, 0);
    place(2, 1, 1);
    place(3, 1, 0);
    EXPECT_EQ(launcher->occupants(1), 4);
    // Each death takes one off the room's count: 4, then 2 after two deaths, then 1.
    roster->survivor(3)->kill();
    roster->survivor(1)->kill();
    EXPECT_EQ(launcher->occupants(1), 2);
    roster->survivor(2)->kill();
    EXPECT_EQ(launcher->occupants(1), 1);
    // Moving the dead survivor 2 changes neither room's count.
    roster->moveToRoom(2, 2);
    EXPECT_EQ(launcher->occupants(1), 1) << "a body moved counts nowhere";
    EXPECT_EQ(launcher->occupants(2), 0);
    run(40.0f, 0.5f);
    EXPECT_TRUE(said(0).empty()) << "alone with the dead";

    // startTalk(speaker, listener, change, manner) and startPersuasion start nothing when the dead
    // survivor 3 is on either side.
    launcher->startTalk(0, 3, -5.0f, 0);
    launcher->startPersuasion(3, 0, 0);
    EXPECT_EQ(launcher->runningCount(), 0u) << "no talk with or from the dead";

    // A listener whose speaker dies before the answer hears nothing.
    fresh();
    place(0, 0, 0);
    PlayableCharacter& listener = place(1, 0, 1, 30.0f);
    launcher->startTalk(0, 1, -5.0f, 0);
    // The speaker dies after the talk starts, so at answer time the listener's stress stays at 30,
    // nothing is said, and the talk is freed.
    roster->survivor(0)->kill();
    run(5.0f);
    EXPECT_FLOAT_EQ(listener.stress(), 30.0f);
    EXPECT_TRUE(said(1).empty());
    EXPECT_EQ(launcher->runningCount(), 0u);
}

// Survivor 0 opens, believing 0, among the living 1 and 2 and the dead 3 (believing 0).
TEST_F(ConversationLauncherTest, AnAutomaticTalkIsAnsweredYesBySharersAndNoWithStressByTheOthers)
{
    struct Case
    {
        const char* what;
        int belief1;
        float openerGain;
    };
    for (const Case& c : {Case{"one shares the belief", 0, 3.0f}, Case{"nobody living shares it", 1, 0.0f}})
    {
        SCOPED_TRACE(c.what);
        fresh();
        PlayableCharacter& opener = place(0, 1, 0);
        PlayableCharacter& first = place(1, 1, c.belief1);
        PlayableCharacter& second = place(2, 1, 1, 49.0f);
        // The dead survivor 3 shares belief 0 but does not count as a sharer, so it gives the
        // opener no stress.
        place(3, 1, 0).kill();
        // Registering opens the talk at once: the opener speaks and gains the tuned 3 stress only
        // when a living listener shares its belief.
        launcher->registerConversation(std::make_unique<ConversationAuto>(1, opener));
        EXPECT_EQ(said(0), std::vector<std::string>{"auto 0 belief 0"});
        EXPECT_FLOAT_EQ(opener.stress(), 10.0f + c.openerGain);

        // Answers come at about 7 seconds: none by 6.9, all by 7.1.
        run(6.9f);
        EXPECT_TRUE(said(1).empty());
        run(0.2f);
        EXPECT_EQ(launcher->runningCount(), 0u) << "answered and freed";
        const bool agrees = c.belief1 == 0;
        ASSERT_FALSE(said(1).empty());
        EXPECT_EQ(said(1).front(), agrees ? "auto yes 1" : "auto no 1");
        // A sharer answers yes with no stress change, and a non-sharer answers no and gains 3,
        // going from 10 to 13.
        EXPECT_FLOAT_EQ(first.stress(), agrees ? 10.0f : 13.0f);
        ASSERT_FALSE(said(2).empty());
        EXPECT_EQ(said(2).front(), "auto no 2");
        // Survivor 2 would reach 52 but stops at 49.99, just under the panic threshold of 50.
        EXPECT_NEAR(second.stress(), 49.99f, 0.001f) << "the rise stops short of panic";
        EXPECT_NE(second.stressState(), PlayableCharacter::Panic);
        EXPECT_TRUE(said(3).empty());
    }
}

TEST_F(ConversationLauncherTest, APersuasionWinsTheListenerOverOnlyWhereTheLevelSaysItWorks)
{
    tuning.setFlag("belief_0_1_1", true);
    for (const int manner : {0, 1})
    {
        SCOPED_TRACE(manner == 0 ? "friendly, which fails" : "harsh, which works");
        fresh();
        place(0, 0, 1);
        PlayableCharacter& listener = place(1, 2, 0);
        // The speaker is in room 0 and the listener in room 2, so a persuasion here needs no
        // shared room.
        launcher->startPersuasion(0, 1, manner);
        EXPECT_EQ(said(0), std::vector<std::string>{manner == 0 ? "persuade 0 belief 1 friendly"
                                                                 : "persuade 0 belief 1 harsh"});
        // The answer comes at about 4 seconds.
        run(3.9f);
        EXPECT_TRUE(said(1).empty());
        run(0.2f);
        EXPECT_EQ(launcher->runningCount(), 0u);
        if (manner == 0)
        {
            EXPECT_EQ(said(1), std::vector<std::string>{"not won by 0"});
            EXPECT_EQ(listener.belief(), 0);
        }
        else
        {
            // A win sets the listener's belief to the speaker's 1 and adds a second line with its
            // own bubble image.
            EXPECT_EQ(said(1), (std::vector<std::string>{"won by 0", "Won over: now for\ngetting out"}));
            EXPECT_EQ(listener.belief(), 1);
            EXPECT_EQ(bubbleOf(1, "Won over: now for\ngetting out"), "phylectary_friendly_bl.png");
        }
    }
}

// Panic from 50 on: a talk's change is not held at the threshold either way.
TEST_F(ConversationLauncherTest, ATalkMovesTheListenersStressAcrossThePanicThreshold)
{
    struct Case
    {
        const char* what;
        float stress;
        float change;
        int manner;
        const char* answer;
        const char* answerBubble;
        const char* outcome;
        const char* outcomeBubble;
        bool panics;
    };
    const std::vector<Case> cases = {
        {"a panicking survivor calmed", 60.0f, -15.0f, 0, "calmed 1", "phylectary_friendly_bl.png",
         "Calmer (stress -15)", "phylectary_chill_bl.png", false},
        {"a calm survivor upset", 10.0f, 8.0f, 1, "upset 1", "phylectary_agressive_bl.png",
         "More on edge\n(stress +8)", "phylectary_stress_bl.png", false},
        {"a tense survivor driven into panic", 45.0f, 8.0f, 1, "", "", "More on edge\n(stress +8)",
         "phylectary_stress_bl.png", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        fresh();
        place(0, 0, 0);
        PlayableCharacter& listener = place(1, 0, 0, c.stress);
        launcher->startTalk(0, 1, c.change, c.manner);
        // The speaker's line shows with the bubble image for its manner, friendly for 0 and
        // aggressive for 1.
        EXPECT_EQ(bubbleOf(0, c.manner == 0 ? "friendly 0" : "harsh 0"),
                  c.manner == 0 ? "phylectary_friendly_bl.png" : "phylectary_agressive_bl.png");
        // The change lands at about 4 seconds: 60-15 gives 45 and leaves panic, 10+8 gives 18, and
        // 45+8 gives 53 and enters panic.
        run(3.9f);
        EXPECT_FLOAT_EQ(listener.stress(), c.stress);
        run(0.2f);
        EXPECT_FLOAT_EQ(listener.stress(), c.stress + c.change);
        EXPECT_EQ(listener.stressState() == PlayableCharacter::Panic, c.panics);
        // A listener in panic after the change gives no answer line, but the outcome line still
        // follows.
        if (*c.answer != '\0')
            EXPECT_EQ(bubbleOf(1, c.answer), c.answerBubble);
        else
            EXPECT_EQ(bubbleOf(1, "upset 1"), "none") << "a panicking survivor says nothing";
        ASSERT_FALSE(said(1).empty());
        EXPECT_EQ(said(1).back(), c.outcome) << "what the talk did follows, in panic too";
        EXPECT_EQ(bubbleOf(1, c.outcome), c.outcomeBubble);
        // The outcome bubble, last in the list, lasts ConversationOutcome::duration.
        EXPECT_EQ(messages.bubbles.back().duration, ConversationOutcome::duration);
    }
}

TEST_F(ConversationLauncherTest, TwoTalksDueInOneFrameAnswerOnConsecutiveFrames)
{
    place(0, 0, 0);
    PlayableCharacter& first = place(1, 0, 0, 30.0f);
    place(2, 2, 0);
    PlayableCharacter& second = place(3, 2, 0, 30.0f);
    launcher->startTalk(0, 1, -5.0f, 0);
    launcher->startTalk(2, 3, -5.0f, 0);
    EXPECT_EQ(launcher->runningCount(), 2u);
    // Both talks fall due at 4 seconds, and 3.99 in 0.01 steps followed by one 0.02 step carries
    // both past that point in the same frame.
    run(3.99f, 0.01f);
    run(0.02f, 0.02f);
    // Only the first is answered that frame, going from 30 to 25, and the second waits one more
    // frame.
    EXPECT_FLOAT_EQ(first.stress(), 25.0f);
    EXPECT_FLOAT_EQ(second.stress(), 30.0f) << "one answer a frame";
    EXPECT_EQ(launcher->runningCount(), 1u);
    run(0.01f, 0.01f);
    EXPECT_FLOAT_EQ(second.stress(), 25.0f);
    EXPECT_EQ(launcher->runningCount(), 0u);
}
}
