/*
 * Checks the speak order: the step list PlayerActionSpeak builds toward a listener, the SpeakWait
 * order it gives the listener, and the talk recorded when the speaker arrives. Each test puts
 * survivor 1 either in room 1 behind the door or beside the speaker in room 0. A fixture helper
 * refreshes the listener's node transform and builds the order at the listener's interaction
 * point. The tests cover a full walk and talk, a panicking listener that gets no wait order, and a
 * speaker whose cancellation releases the waiting listener on the next update.
 */
#include "actions/CarryingStage.h"
#include "orders/PlayerActionSpeak.h"
#include "orders/PlayerActionSpeakWait.h"
#include "app/NodeTransform.h"

#include <gtest/gtest.h>

namespace
{
// Survivor 0 in room 0 talks to survivor 1, in room 1 or beside it in room 0.
class SpeakOrdersTest : public CarryingStage
{
protected:
    SpeakOrdersTest()
    {
        spawnAll();
        // The tuning value -8 turns up in the recorded talk as "stress -8" in the first test.
        tuning.setReal("speak_0_1_0", -8.0f);
    }

    // The listener's node was just moved by setPosition, so its transform is refreshed first;
    // otherwise _getDerivedPosition could still give the old place.
    std::unique_ptr<PlayerActionSpeak> speak(bool persuasion, int manner)
    {
        PlayableCharacter& listener = *roster->survivor(1);
        // The persuasion flag and manner reach the recorded talk unchanged, as "talk" or
        // "persuasion" plus the manner number.
        NodeTransform::refresh(listener.interactionNode());
        return std::make_unique<PlayerActionSpeak>(scene, listener.interactionNode()->_getDerivedPosition(), *routes,
                                                   roster->room(0), 0, 1, persuasion, manner);
    }

    PlayableCharacter& listener() const { return *roster->survivor(1); }
};

TEST_F(SpeakOrdersTest, TheSpeakerWalksToTheListenerWhoWaitsUntilTheTalkIsOver)
{
    // Moves the listener to room 1 and away from the door, so the order has to cross rooms.
    roster->moveToRoom(1, 1);
    listener().bodyNode()->setPosition(5.0f, 0.0f, 0.5f);
    auto order = speak(false, 0);
    EXPECT_EQ(names(*order), (std::vector<std::string>{"Move", "Rotate", "OpenDoor", "MoveOld", "CloseDoor", "Rotate",
                                                       "MoveOld", "Rotate", "Speak"}))
        << "along the walk map to the door, then straight to the listener";
    EXPECT_EQ(order->icon(), "action_social_0.png");
    // Building the order alone already set the listener's SpeakWait order and icon, before the
    // speaker's order is given.
    EXPECT_EQ(stage::orderKind(listener()), stage::OrderKind::SpeakWait) << "given through the roster";
    EXPECT_EQ(listener().currentOrderIcon(), "action_social_0.png");
    ASSERT_TRUE(roster->giveOrder(0, std::move(order)));

    // Stays true only if, at every poll while the speaker has an unfinished order, the listener's
    // running step is SpeakWait.
    bool waitedThroughTheTalk = true;
    runUntil(
        [&] {
            if (roster->survivor(0)->hasUnfinishedOrder())
                waitedThroughTheTalk = waitedThroughTheTalk && running(1) == stage::StepKind::SpeakWait;
            return idle(0) && idle(1);
        },
        0.05f, 4000);
    EXPECT_TRUE(idle(0) && idle(1));
    EXPECT_TRUE(waitedThroughTheTalk);
    EXPECT_EQ(occupancy.talks, std::vector<std::string>{"talk 0>1 manner 0 stress -8"});
    // The speaker ends in the listener's room, within 0.2 units of the listener's interaction
    // point.
    EXPECT_EQ(roster->room(0), 1);
    EXPECT_LT(roster->position(0).distance(listener().interactionNode()->_getDerivedPosition()), 0.2f);
}

TEST_F(SpeakOrdersTest, APanickingListenerIsTalkedToWithoutWaiting)
{
    listener().setStress(60.0f);
    // A stress of 60 puts the listener in Panic, the case in which no wait order is given.
    ASSERT_EQ(listener().stressState(), PlayableCharacter::Panic);
    auto order = speak(true, 1);
    // With both survivors in room 0, there is no map walk and no door steps, only the final
    // approach.
    EXPECT_EQ(names(*order), (std::vector<std::string>{"Rotate", "MoveOld", "Rotate", "Speak"})) << "the same room";
    EXPECT_EQ(stage::orderKind(listener()), std::nullopt) << "a panicking survivor takes no order";
    ASSERT_TRUE(roster->giveOrder(0, std::move(order)));
    runUntil([&] { return idle(0); }, 0.05f, 4000);
    // A persuasion records no stress change, unlike the plain talk above.
    EXPECT_EQ(occupancy.talks, std::vector<std::string>{"persuasion 0>1 manner 1"});
}

TEST_F(SpeakOrdersTest, CancellingTheSpeakerEndsTheListenersWaitAtItsNextUpdate)
{
    roster->moveToRoom(1, 1);
    listener().bodyNode()->setPosition(5.0f, 0.0f, 0.5f);
    ASSERT_TRUE(roster->giveOrder(0, speak(false, 0)));
    // The predicate is never true, so this runs ten 0.05 s frames, leaving the speaker on its way
    // and the listener waiting.
    runUntil([] { return false; }, 0.05f, 10);
    EXPECT_EQ(running(1), stage::StepKind::SpeakWait);
    roster->cancelAllOrders(0);
    // A single update after the cancellation must be enough for the listener to notice and go
    // idle.
    roster->updateAll(stage::frame(0.05f));
    EXPECT_TRUE(idle(1));
    EXPECT_TRUE(occupancy.talks.empty()) << "called off on the way";
}
}
