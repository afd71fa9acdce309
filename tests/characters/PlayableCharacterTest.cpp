/*
 * Exercises PlayableCharacter on the SurvivorStage fixture, which supplies a scene, roster, rooms,
 * exits, items and recorders for messages, script events, map modes and room occupancy. Survivors
 * come from spawn with optional stage::Spawn values, and time is driven with frame(seconds). The
 * tests cover how stress maps to states and what each change says, how rates work per minute of
 * stress inside rooms, the hold just beside the panic boundary, death and boarding, the order
 * queue with its idle-spot return, cancellation, animations by name, held and pushed items, leader
 * and follower nodes, and a survivor that has no HUD view.
 */
#include "SurvivorStage.h"

#include "app/NodeTransform.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "items/ItemLocationCharacterNode.h"
#include "items/ItemManager.h"
#include "level/TuningTable.h"
#include "siege/ExitWindowOneSide.h"

#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreSkeletonInstance.h>
#include <OgreTagPoint.h>

using stage::frame;
using stage::texture;
using stage::visible;

namespace
{

// One row of the stress table: the four thresholds, the stress to set, and the state it should
// produce.
struct StressCase
{
    // Thresholds for Cool, Normal, Stress and Panic in that order, as the expected states in the
    // cases show.
    int thresholds[4];
    float stress;
    PlayableCharacter::StressState expected;
};
}

class PlayableCharacterTest : public SurvivorStage
{
};

TEST_F(PlayableCharacterTest, StressStateIsTheLastThresholdPassedByTheTruncatedStress)
{
    // Stress is truncated before comparing, so 49.99 counts as 49 and stays Stress under a Panic
    // threshold of 50. Where two thresholds are equal, as 0 and 0 are, the later one wins, so 10
    // is Normal. Stress below every threshold, such as 3 against 5, still reads as Cool.
    const StressCase cases[] = {
        {{0, 0, 25, 50}, 10.0f, PlayableCharacter::Normal}, {{0, 0, 25, 50}, 25.0f, PlayableCharacter::Stress},
        {{0, 0, 25, 50}, 50.0f, PlayableCharacter::Panic},  {{0, 0, 25, 50}, 49.99f, PlayableCharacter::Stress},
        {{0, 20, 40, 60}, 19.9f, PlayableCharacter::Cool},  {{0, 20, 40, 60}, 60.0f, PlayableCharacter::Panic},
        {{5, 20, 40, 60}, 3.0f, PlayableCharacter::Cool},   {{0, 20, 40, 60}, 150.0f, PlayableCharacter::Panic},
    };
    for (const StressCase& c : cases)
    {
        // A fresh roster and a cleared scene around each case let survivor 1 be spawned again with
        // no name clash.
        newRoster();
        stage::Spawn values;
        std::copy(std::begin(c.thresholds), std::end(c.thresholds), values.thresholds);
        // Spawning at 0 means the only change under test is the following setStress.
        values.stress = 0.0f;
        PlayableCharacter& survivor = spawn(1, values);
        survivor.setStress(c.stress);
        EXPECT_EQ(survivor.stressState(), c.expected) << "stress " << c.stress;
        newRoster();
        scene->clearScene();
    }
}

// The state and its animation are set when the survivor spawns, but nothing is said about them.
TEST_F(PlayableCharacterTest, TheFirstEvaluationShowsNoBubbleAndNoCartouche)
{
    stage::Spawn panicking;
    panicking.stress = 70.0f;
    PlayableCharacter& survivor = spawn(2, panicking);

    EXPECT_EQ(survivor.stressState(), PlayableCharacter::Panic);
    EXPECT_TRUE(messages.bubbles.empty());
    EXPECT_TRUE(messages.cartouches.empty());
    EXPECT_EQ(survivor.animationName(), "panic");

    PlayableCharacter& calm = spawn(3);
    EXPECT_EQ(calm.stressState(), PlayableCharacter::Normal);
    EXPECT_TRUE(messages.bubbles.empty());
}

// Spawn stress is 10. Setting 30 enters Stress with an 8-second bubble, 55 enters Panic with a
// bubble and a cartouche, and 5 drops back silently.
TEST_F(PlayableCharacterTest, StateChangesSpeakWithTheirBubbleAndPanicAnnouncesItself)
{
    PlayableCharacter& survivor = spawn(0);
    survivor.setStress(30.0f);
    survivor.setStress(55.0f);
    survivor.setStress(5.0f);

    ASSERT_EQ(messages.bubbles.size(), 2u);
    EXPECT_EQ(messages.bubbles[0].bubble, "phylectary_stress_bl.png");
    EXPECT_EQ(messages.bubbles[0].duration, 8.0f);
    EXPECT_EQ(messages.bubbles[1].bubble, "phylectary_panic_bl.png");
    // Leaving panic says nothing: the survivor still panics when it would speak.
    EXPECT_EQ(messages.cartouches, std::vector<std::string>{"Survivor0 panicked [red]"});
    EXPECT_EQ(survivor.stressState(), PlayableCharacter::Normal);

    // Leaving Stress downward for 20 shows the chill bubble, which is the fourth bubble in all.
    survivor.setStress(30.0f);
    survivor.setStress(20.0f);
    ASSERT_EQ(messages.bubbles.size(), 4u);
    EXPECT_EQ(messages.bubbles[3].bubble, "phylectary_chill_bl.png");
}

// Ten minutes in an attacked room lift 49.9 past 50. That one crossing gives exactly one bubble
// and one cartouche.
TEST_F(PlayableCharacterTest, DangerCrossesThePanicBoundary)
{
    stage::Spawn values;
    values.stress = 49.9f;
    PlayableCharacter& survivor = spawn(0, values);
    roster->enterStartRooms();
    rooms->findRoom(0)->setState(Room::Attacked);

    survivor.update(frame(600.0f));

    EXPECT_EQ(survivor.stressState(), PlayableCharacter::Panic);
    EXPECT_GT(survivor.stress(), 50.0f);
    EXPECT_EQ(messages.cartouches, std::vector<std::string>{"Survivor0 panicked [red]"});
    ASSERT_EQ(messages.bubbles.size(), 1u);
    EXPECT_EQ(messages.bubbles[0].bubble, "phylectary_panic_bl.png");
}

// Rates are per minute of game time: -60 over 1 second would take 50.3 to 49.3. While panicking
// the fall stops at 50.01 and stays there.
TEST_F(PlayableCharacterTest, CalmHoldsAPanickingSurvivorJustAboveTheBoundary)
{
    stage::Spawn values;
    values.stress = 50.3f;
    values.lossSpeed = 60.0f;
    PlayableCharacter& survivor = spawn(0, values);
    roster->enterStartRooms();

    survivor.update(frame(1.0f));
    EXPECT_FLOAT_EQ(survivor.stress(), 50.01f);
    EXPECT_EQ(survivor.stressState(), PlayableCharacter::Panic);
    EXPECT_FLOAT_EQ(survivor.stressRate(), -60.0f);
    survivor.update(frame(5.0f));
    EXPECT_FLOAT_EQ(survivor.stress(), 50.01f);
    EXPECT_EQ(survivor.stressState(), PlayableCharacter::Panic);

    // Not panicking, the same calm goes all the way down, and never below 0.
    PlayableCharacter& other = spawn(1, values);
    // Below panic, 30 seconds at -60 per minute take 40 down to 10. The next 30 seconds would
    // reach -20, which is clamped to 0.
    other.setStress(40.0f);
    other.enterRoom(0);
    other.update(frame(30.0f));
    EXPECT_FLOAT_EQ(other.stress(), 10.0f);
    other.update(frame(30.0f));
    EXPECT_FLOAT_EQ(other.stress(), 0.0f);
}

// A held rise from 45 by 20 stops at 49.99, just under panic. From there, a second held rise goes
// through and is capped at 100.
TEST_F(PlayableCharacterTest, HeldBoundaryStopsARiseJustUnderPanicAndNotHeldLetsAFallOut)
{
    PlayableCharacter& survivor = spawn(0);
    survivor.setStress(45.0f);
    survivor.addStress(20.0f, true);
    EXPECT_FLOAT_EQ(survivor.stress(), 49.99f);
    EXPECT_EQ(survivor.stressState(), PlayableCharacter::Stress);

    survivor.addStress(60.0f, true);
    EXPECT_FLOAT_EQ(survivor.stress(), 100.0f);

    survivor.setStress(60.0f);
    const std::size_t bubblesBefore = messages.bubbles.size();
    // An unheld fall from 60 crosses out of Panic into Stress without adding a bubble.
    survivor.addStress(-30.0f, false);
    EXPECT_FLOAT_EQ(survivor.stress(), 30.0f);
    EXPECT_EQ(survivor.stressState(), PlayableCharacter::Stress);
    EXPECT_EQ(messages.bubbles.size(), bubblesBefore);

    survivor.setStress(60.0f);
    // A held fall from 60 stops at 50.01, just inside panic. An unheld fall of 80 then clamps at
    // 0.
    survivor.addStress(-30.0f, true);
    EXPECT_FLOAT_EQ(survivor.stress(), 50.01f);
    survivor.addStress(-80.0f, false);
    EXPECT_FLOAT_EQ(survivor.stress(), 0.0f);
}

// The attack rate is (20 + 0.5 × damage) / 1000 per minute of the room's worst exit damage. For
// example, a damage of 40 gives 0.04, and after 6 seconds stress is 6/60 × 0.04 = 0.004.
TEST_F(PlayableCharacterTest, AttackStressGrowsWithTheDamageOfTheRoomsExits)
{
    stage::Spawn values;
    values.stress = 0.0f;
    values.startRoom = 1;
    PlayableCharacter& survivor = spawn(0, values);
    roster->enterStartRooms();

    WindowRecord record;
    record.room = 1;
    record.position = Ogre::Vector3(10.0f, 0.0f, 2.0f);
    record.mesh = stage::boxMesh;
    record.initialAttack = true;
    Exit& window = exits->add(std::make_unique<ExitWindowOneSide>(record));
    window.addResistance(1.0e6f);
    // A short attack gives the window some damage; updateRoomDamage then carries it into room 1's
    // maximum, and the assertion makes sure it is above zero.
    window.updateAttack(frame(0.2f));
    rooms->findRoom(1)->setState(Room::Attacked);
    exits->updateRoomDamage();
    const float damage = rooms->findRoom(1)->maxExitDamage();
    ASSERT_GT(damage, 0.0f);

    // Collects log lines while in scope, so the attack message written during the update can be
    // checked.
    stage::LogLines log;
    survivor.update(frame(6.0f));
    const float rate = (20.0f + 0.5f * damage) / 1000.0f;
    EXPECT_FLOAT_EQ(survivor.stressRate(), rate);
    EXPECT_FLOAT_EQ(survivor.stress(), 6.0f / 60.0f * rate);
    EXPECT_TRUE(log.contains("Attack adds "));
}

// The survivor never entered a room, so 30 seconds leave the spawn stress of 10 unchanged.
TEST_F(PlayableCharacterTest, OutsideAnyRoomStressStandsStill)
{
    PlayableCharacter& survivor = spawn(0);
    survivor.update(frame(30.0f));
    EXPECT_FLOAT_EQ(survivor.stress(), 10.0f);
}

// With a boarding order queued, addStress does nothing in either direction.
TEST_F(PlayableCharacterTest, StressOfABoardingSurvivorDoesNotMove)
{
    PlayableCharacter& survivor = spawn(0);
    auto order = stage::boardingOrder();
    survivor.pushOrder(std::move(order));

    survivor.addStress(40.0f, false);
    survivor.addStress(-5.0f, false);
    EXPECT_FLOAT_EQ(survivor.stress(), 10.0f);
}

// The second kill must change nothing: three living survivors, one killed mark per survivor with
// only index 2 set, and a single script event.
TEST_F(PlayableCharacterTest, KillingTwiceCountsOneDeath)
{
    spawnAll();
    PlayableCharacter& survivor = *roster->survivor(2);
    survivor.kill();
    survivor.kill();

    EXPECT_FALSE(survivor.isAlive());
    EXPECT_FALSE(survivor.entity()->isVisible());
    EXPECT_EQ(statistics->livingSurvivors(), 3);
    EXPECT_EQ(statistics->killedMarks(), "0010") << "for the end book";
    EXPECT_EQ(scripts.events, std::vector<std::string>{"AliveCharacters(3, 2)"});
    // Not panicking when it died, so the panic of death is told first.
    EXPECT_EQ(messages.cartouches,
              (std::vector<std::string>{"Survivor2 panicked [red]", "Survivor2 was killed [red]"}));
}

// With an EnterEscapeMean step queued, kill only flags the survivor as caught and locks that step.
// It does not kill, count, announce or script anything.
TEST_F(PlayableCharacterTest, KillingABoardingSurvivorOnlyMarksIt)
{
    spawnAll();
    PlayableCharacter& survivor = *roster->survivor(1);
    auto order = std::make_unique<stage::Order>(stage::OrderKind::UseItem);
    stage::Step& boarding = order->add(stage::StepKind::EnterEscapeMean, true);
    survivor.pushOrder(std::move(order));

    survivor.kill();

    EXPECT_TRUE(survivor.isAlive());
    EXPECT_TRUE(survivor.caughtWhileEscaping());
    EXPECT_FALSE(boarding.isInterruptible());
    EXPECT_EQ(statistics->livingSurvivors(), 4);
    EXPECT_TRUE(messages.cartouches.empty());
    EXPECT_TRUE(scripts.events.empty());
}

// Killing the selected survivor moves the selection to survivor 0 and opens the map once, in mode
// 1.
TEST_F(PlayableCharacterTest, TheSelectedSurvivorsDeathSelectsTheFirstAndOpensTheMap)
{
    spawnAll();
    roster->selectSurvivor(3);
    roster->survivor(3)->kill();

    EXPECT_EQ(roster->selectedIndex(), 0);
    EXPECT_EQ(map.modes, std::vector<int>{1});
    EXPECT_TRUE(roster->survivor(0)->isSelected());
    EXPECT_FALSE(roster->survivor(3)->isSelected());
}

// A room stays marked on the map only while a survivor is in it. Occupancy records each move as a
// (from, to) pair, with -1 for no room at all.
TEST_F(PlayableCharacterTest, EnteringRoomsShowsThemOnTheMapAndTellsTheOccupancy)
{
    PlayableCharacter& survivor = spawn(1);
    const auto marked = [this](int room) { return rooms->findRoom(room)->isMarkedOnMap(); };
    survivor.enterRoom(2);
    EXPECT_TRUE(marked(2));

    survivor.enterRoom(0);
    EXPECT_FALSE(marked(2)) << "it was alone in room 2";
    EXPECT_TRUE(marked(0));
    EXPECT_EQ(survivor.roomText(), "00");
    survivor.enterRoom(2);
    EXPECT_EQ(occupancy.changes, (std::vector<std::pair<int, int>>{{-1, 2}, {2, 0}, {0, 2}}));

    PlayableCharacter& companion = spawn(2);
    companion.enterRoom(2);
    survivor.enterRoom(1);
    EXPECT_TRUE(marked(2)) << "survivor 2 is still there";
}

// A second order pushed while the first is unfinished is dropped, so the queue keeps one entry.
TEST_F(PlayableCharacterTest, OrdersWaitForTheLastToFinishAndTheIdleSpotIsGivenBack)
{
    stage::Walks walks;
    environment.setIdleWalks(&walks);
    rooms->addIdleNode("node_idle_00_00", Ogre::Vector3(3.0f, 0.0f, 0.0f), 0, 0);
    rooms->addIdleNode("node_idle_00_01", Ogre::Vector3(1.0f, 0.0f, 0.0f), 0, 1);
    PlayableCharacter& survivor = spawn(0);
    roster->enterStartRooms();

    auto first = std::make_unique<stage::Order>(stage::OrderKind::GoToRoom, "action_move.png");
    stage::Step& walk = first->add(stage::StepKind::MovePathFinding, true);
    survivor.pushOrder(std::move(first));
    auto dropped = std::make_unique<stage::Order>(stage::OrderKind::LiftItem);
    dropped->add(stage::StepKind::LiftItem, true);
    survivor.pushOrder(std::move(dropped));
    ASSERT_EQ(survivor.orders().size(), 1u);

    survivor.update(frame(0.1f));
    EXPECT_EQ(walk.updates, 1);
    EXPECT_EQ(walk.lastSurvivor, 0);
    EXPECT_EQ(survivor.currentOrderIcon(), "action_move.png");

    // Once the walk ends, the survivor reserves node_idle_00_01 in its room and queues a second
    // order to walk to that spot.
    walk.finish();
    survivor.update(frame(0.1f));
    ASSERT_EQ(walks.requests.size(), 1u);
    EXPECT_EQ(walks.requests[0].spot, Ogre::Vector3(1.0f, 0.0f, 0.0f));
    ASSERT_NE(survivor.reservedIdleNode(), nullptr);
    EXPECT_EQ(survivor.reservedIdleNode()->name, "node_idle_00_01");
    EXPECT_FALSE(survivor.reservedIdleNode()->free);
    EXPECT_TRUE(survivor.isReturning());
    ASSERT_EQ(survivor.orders().size(), 2u);

    static_cast<stage::Order&>(*survivor.orders()[1]).step(0).finish();
    // Playing panic here shows that finishing the return puts the animation back to idle and
    // clears the icon without asking for another walk.
    survivor.playAnimation("panic", true, 1.0f);
    survivor.update(frame(0.1f));
    EXPECT_EQ(survivor.animationName(), "idle");
    EXPECT_EQ(survivor.currentOrderIcon(), "");
    EXPECT_EQ(walks.requests.size(), 1u);

    // Pushing a new order frees the reserved spot and ends the return.
    IdleNode* spot = survivor.reservedIdleNode();
    auto next = std::make_unique<stage::Order>(stage::OrderKind::GoToRoom);
    next->add(stage::StepKind::MovePathFinding, true);
    survivor.pushOrder(std::move(next));
    EXPECT_TRUE(spot->free);
    EXPECT_EQ(survivor.reservedIdleNode(), nullptr);
    EXPECT_FALSE(survivor.isReturning());
}

// Cancelling finishes everything from the first interruptible step onward. The door steps before
// it still have to run, so an order stays unfinished.
TEST_F(PlayableCharacterTest, CancellingStopsAtTheFirstInterruptibleStep)
{
    PlayableCharacter& survivor = spawn(0);
    survivor.enterRoom(0);
    auto order = std::make_unique<stage::Order>(stage::OrderKind::GoToRoom);
    stage::Step& done = order->add(stage::StepKind::MovePathFinding, true);
    stage::Step& open = order->add(stage::StepKind::OpenDoor, false);
    stage::Step& cross = order->add(stage::StepKind::Move, false);
    stage::Step& walk = order->add(stage::StepKind::MovePathFinding, true);
    stage::Step& close = order->add(stage::StepKind::CloseDoor, false);
    done.finish();
    survivor.pushOrder(std::move(order));

    survivor.cancelAllOrders();

    EXPECT_FALSE(open.isFinished());
    EXPECT_FALSE(cross.isFinished());
    EXPECT_TRUE(walk.isFinished());
    EXPECT_TRUE(close.isFinished());
    EXPECT_TRUE(survivor.hasUnfinishedOrder());
}

// Only an unfinished path-finding step counts, and its target must match exactly: a leading rotate
// step does not, and 2.01 misses.
TEST_F(PlayableCharacterTest, HeadingToAPointIsAWalkOfAnUnfinishedOrder)
{
    PlayableCharacter& survivor = spawn(0);
    auto order = std::make_unique<stage::Order>(stage::OrderKind::GoToRoom);
    order->add(stage::StepKind::Rotate, true, Ogre::Vector3(1.0f, 0.0f, 2.0f));
    order->add(stage::StepKind::MovePathFinding, true, Ogre::Vector3(1.0f, 0.0f, 2.0f));
    stage::Order& kept = *order;
    survivor.pushOrder(std::move(order));

    EXPECT_FALSE(survivor.isHeadingTo({1.0f, 0.0f, 2.0f})) << "a turn is no walk";
    kept.step(0).finish();
    EXPECT_TRUE(survivor.isHeadingTo({1.0f, 0.0f, 2.0f}));
    EXPECT_FALSE(survivor.isHeadingTo({1.0f, 0.0f, 2.01f}));
    EXPECT_TRUE(roster->anyHeadingTo({1.0f, 0.0f, 2.0f}));
    kept.step(1).finish();
    EXPECT_FALSE(survivor.isHeadingTo({1.0f, 0.0f, 2.0f}));
}

// With speed 2, a 0.1-second update advances the animation by 0.2. A non-looping animation is
// disabled once it ends. An unknown name leaves no animation at all, and that counts as ended.
TEST_F(PlayableCharacterTest, AnimationsRunByName)
{
    PlayableCharacter& survivor = spawn(0);
    EXPECT_EQ(survivor.animationName(), "idle");
    ASSERT_NE(survivor.animation(), nullptr);
    EXPECT_TRUE(survivor.animation()->getEnabled());
    EXPECT_TRUE(survivor.animation()->getLoop());

    survivor.playAnimation("get_object", false, 2.0f);
    EXPECT_FALSE(survivor.entity()->getAnimationState("idle")->getEnabled());
    survivor.update(frame(0.1f));
    EXPECT_FLOAT_EQ(survivor.animation()->getTimePosition(), 0.2f);
    EXPECT_FALSE(survivor.animationEnded());
    survivor.update(frame(0.2f));
    EXPECT_TRUE(survivor.animationEnded());
    EXPECT_FALSE(survivor.animation()->getEnabled());

    survivor.playAnimation("dance", true, 1.0f);
    EXPECT_EQ(survivor.animation(), nullptr);
    EXPECT_TRUE(survivor.animationEnded());
}

// A mesh without a skeleton has no animation, yet updates still run and report the animation as
// ended.
TEST_F(PlayableCharacterTest, ABodyWithoutSkeletonStillStandsAndHolds)
{
    SurvivorRecord plain = stage::survivor(0);
    plain.name = "Plain";
    plain.mesh = stage::bareMesh;
    roster->createSurvivor(plain);
    PlayableCharacter& survivor = *roster->survivor(0);
    EXPECT_EQ(survivor.animation(), nullptr);
    survivor.update(frame(0.1f));
    EXPECT_TRUE(survivor.animationEnded());
}

// Taking an item attaches it to a tag point on the bone Bip01 L Hand2. The tag's orientation
// undoes the bone's, so the item keeps an identity orientation in the world.
TEST_F(PlayableCharacterTest, AHeldItemSitsOnTheHandBoneOfItsSurvivor)
{
    Item& plank = plankOnTheFloor();
    PlayableCharacter& survivor = spawn(2);

    survivor.takeItem(&plank);

    EXPECT_EQ(survivor.heldItem(), &plank);
    EXPECT_EQ(plank.carrier(), survivor.index());
    EXPECT_EQ(plank.location(), nullptr);
    ASSERT_TRUE(plank.entity()->isParentTagPoint());
    const auto* tag = static_cast<const Ogre::TagPoint*>(plank.entity()->getParentNode());
    EXPECT_EQ(tag->getParent()->getName(), "Bip01 L Hand2");
    const Ogre::Quaternion bone = survivor.entity()->getSkeleton()->getBone("Bip01 L Hand2")->_getDerivedOrientation();
    EXPECT_TRUE((bone * tag->getOrientation()).equals(Ogre::Quaternion::IDENTITY, Ogre::Degree(0.01f)));

    // Dropping it puts the entity back on the item's own node and hangs that node under the
    // location's node.
    survivor.dropItem(&plank, items->location("ItemLocation_00_01"));
    EXPECT_EQ(survivor.heldItem(), nullptr);
    EXPECT_EQ(plank.entity()->getParentSceneNode(), plank.node());
    EXPECT_EQ(plank.node()->getParentSceneNode(), items->location("ItemLocation_00_01")->node());
}

// The follower's node is reparented under the leader's body but keeps its world position. It then
// moves with the leader and keeps where it ended up once released.
TEST_F(PlayableCharacterTest, FollowersMoveWithTheirLeaderUntilAutonomous)
{
    PlayableCharacter& leader = spawn(0);
    PlayableCharacter& follower = spawn(1);
    leader.bodyNode()->setOrientation(Ogre::Quaternion(Ogre::Degree(90.0f), Ogre::Vector3::UNIT_Y));
    const Ogre::Vector3 start = follower.position();

    follower.setLeader(&leader);
    EXPECT_EQ(follower.leader(), &leader);
    EXPECT_EQ(leader.follower(), &follower);
    EXPECT_EQ(follower.bodyNode()->getParentSceneNode(), leader.bodyNode());
    EXPECT_TRUE(follower.position().positionEquals(start, 1e-4f));

    leader.bodyNode()->translate(Ogre::Vector3(2.0f, 0.0f, 0.0f));
    const Ogre::Vector3 moved = follower.position();
    EXPECT_TRUE(moved.positionEquals(start + Ogre::Vector3(2.0f, 0.0f, 0.0f), 1e-4f));

    follower.setLeader(nullptr);
    EXPECT_EQ(follower.leader(), nullptr);
    EXPECT_EQ(leader.follower(), nullptr);
    EXPECT_EQ(follower.bodyNode()->getParentSceneNode(), scene->getRootSceneNode());
    EXPECT_TRUE(follower.position().positionEquals(moved, 1e-4f));
}

// At stress 10, saying with an extra 45 pushes the survivor into panic. While panicking, saying
// only changes stress and shows no bubble.
TEST_F(PlayableCharacterTest, SayingInPanicOnlyChangesStress)
{
    PlayableCharacter& survivor = spawn(0);
    survivor.say("Hello", "phylectary_bl.png", 0.0f, false);
    ASSERT_EQ(messages.bubbles.size(), 1u);
    EXPECT_EQ(messages.bubbles[0].text, "Hello");
    EXPECT_EQ(messages.bubbles[0].survivor, 0);

    survivor.say("Help", "phylectary_bl.png", 45.0f, false);
    EXPECT_EQ(survivor.stressState(), PlayableCharacter::Panic);
    survivor.say("Again", "phylectary_bl.png", 0.0f, false);
    for (const auto& shown : messages.bubbles)
        EXPECT_NE(shown.text, "Again");
}

TEST_F(PlayableCharacterTest, BeliefAndTheBodyMaterial)
{
    stage::Spawn values;
    values.belief = 2;
    PlayableCharacter& survivor = spawn(0, values);
    EXPECT_EQ(survivor.belief(), 2);
    survivor.setBelief(1);
    EXPECT_EQ(survivor.belief(), 1);
    // Node and entity names carry the survivor's index, and the interaction node sits 0.9 along
    // local x.
    EXPECT_EQ(survivor.bodyNode()->getName(), "node_character0");
    EXPECT_EQ(survivor.entity()->getName(), "character0");
    EXPECT_EQ(survivor.interactionNode()->getPosition(), Ogre::Vector3(0.9f, 0.0f, 0.0f));
}

// Pushing an item makes it both pushed and carried, and reparents its node under the survivor's
// body without moving it in the world.
TEST_F(PlayableCharacterTest, AnItemTakenAlongKeepsItsPlaceInTheWorld)
{
    ItemManager items;
    items.setSceneManager(scene);
    environment.setItems(&items);
    items.addItemLocation(
        {.name = "ItemLocation_00_02", .position = Ogre::Vector3(2.0f, 0.5f, 1.0f), .number = 2, .rotation = 45});
    items.addStandPoint(
        {.name = "ItemLocationCharacterNode_00_02_0", .position = Ogre::Vector3(2.0f, 0.0f, 2.0f), .number = 2});
    items.linkStandPoints();
    items.addItem({.entityName = "Item_040", .meshFile = stage::boxMesh, .id = 40, .name = "Wardrobe",
                   .spawnLocation = "ItemLocation_00_02", .barricade = true, .icon = "", .barricadeType = 2});
    items.placeAllItems();
    Item& wardrobe = *items.item("Item_040");
    stage::Spawn values;
    PlayableCharacter& survivor = spawn(1, values);
    survivor.enterRoom(0);
    survivor.bodyNode()->setOrientation(Ogre::Quaternion(Ogre::Degree(30.0f), Ogre::Vector3::UNIT_Y));
    const Ogre::Vector3 where = wardrobe.node()->_getDerivedPosition();
    const Ogre::Quaternion turn = wardrobe.node()->_getDerivedOrientation();

    survivor.setPushedItem(&wardrobe);

    EXPECT_EQ(survivor.pushedItem(), &wardrobe);
    EXPECT_EQ(survivor.carriedItem(), &wardrobe);
    EXPECT_EQ(wardrobe.carrier(), survivor.index());
    EXPECT_EQ(wardrobe.node()->getParentSceneNode(), survivor.bodyNode());
    EXPECT_TRUE(wardrobe.node()->_getDerivedPosition().positionEquals(where, 1e-4f));
    EXPECT_TRUE(wardrobe.node()->_getDerivedOrientation().equals(turn, Ogre::Degree(0.01f)));

    survivor.bodyNode()->translate(Ogre::Vector3(0.0f, 0.0f, 3.0f));
    // Refreshing the node is needed before the derived position shows the body's 3-unit move.
    NodeTransform::refresh(wardrobe.node());
    EXPECT_TRUE(wardrobe.node()->_getDerivedPosition().positionEquals(where + Ogre::Vector3(0.0f, 0.0f, 3.0f), 1e-4f));

    ItemLocationCharacterNode& standPoint = *items.standPointOf("ItemLocation_00_02", 0);
    standPoint.setOccupant(survivor.index());
    standPoint.setState(ItemLocationCharacterNode::Taken);
    EXPECT_EQ(standPoint.occupant(), survivor.index());
    // Setting a stand point back to Free resets its occupant to -1.
    standPoint.setState(ItemLocationCharacterNode::Free);
    EXPECT_EQ(standPoint.occupant(), -1);

    // The location becomes free for survivor 1 only after its item is cleared.
    EXPECT_EQ(items.freeLocationForSurvivor(1), nullptr) << "its only location still counts the wardrobe";
    items.location("ItemLocation_00_02")->clearItem();
    EXPECT_EQ(items.freeLocationForSurvivor(1), items.location("ItemLocation_00_02"));
    EXPECT_EQ(items.freeLocationForSurvivor(3), nullptr) << "no survivor 3";
}

// Snapshots texture and visibility of slot 1's HUD elements, then drives every path that would
// touch them: belief, selection, orders, items, rooms, panic and death. Since survivor 1 has no
// view, nothing may change, and no ghost overlays or selection ring may be created.
TEST_F(PlayableCharacterTest, ASurvivorWithoutViewPlaysAndLeavesTheHudAlone)
{
    Item& plank = plankOnTheFloor();
    const std::vector<std::string> elements = {"TabInnerBorder1", "CharacterTabIcon1", "InnerBorder1", "Character1",
                                               "CharacterGhost1",  "BeliefIcon1",       "ActionIcon1",  "ItemIcon1"};
    std::vector<std::pair<std::string, bool>> before;
    for (const std::string& element : elements)
        before.emplace_back(texture(element), visible(element));

    spawnAll();
    PlayableCharacter& survivor = *roster->survivor(1);
    ASSERT_EQ(survivor.view(), nullptr);
    survivor.setBelief(3);
    roster->selectSurvivor(1);
    auto order = std::make_unique<stage::Order>(stage::OrderKind::GoToRoom);
    order->add(stage::StepKind::MovePathFinding, true);
    survivor.pushOrder(std::move(order));
    survivor.update(frame(0.1f));
    survivor.takeItem(&plank);
    EXPECT_EQ(survivor.heldItem(), &plank);
    roster->moveToRoom(1, 2);
    survivor.setStress(60.0f);
    EXPECT_EQ(survivor.stressState(), PlayableCharacter::Panic);
    survivor.kill();

    EXPECT_FALSE(survivor.isAlive());
    EXPECT_EQ(messages.cartouches,
              (std::vector<std::string>{"Survivor1 panicked [red]", "Survivor1 was killed [red]"}));
    EXPECT_EQ(roster->selectedIndex(), 0);
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        EXPECT_EQ(texture(elements[i]), before[i].first) << elements[i];
        EXPECT_EQ(visible(elements[i]), before[i].second) << elements[i];
    }
    for (const char* name : {"ghost_1_00", "ghost_1_02"})
        EXPECT_FALSE(Ogre::OverlayManager::getSingleton().hasOverlayElement(name)) << name;
    EXPECT_FALSE(scene->hasEntity("character_selection_ring_1"));
}
