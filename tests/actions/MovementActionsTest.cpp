/*
 * Checks the walking and turning steps on the walking stage. Each step is built by hand for
 * survivor 0 and updated with fixed frames, capped so a step that never ends cannot hang the test.
 * Several time steps are tried, some longer than the whole move, to show the end point does not
 * depend on frame size. Path walks use floor grids laid with layFloor and boxes standing in as
 * furniture, and are checked through their waypoints, the final position and the speech bubbles.
 */
#include "actions/CharacterActionMove.h"
#include "actions/CharacterActionMovePathFinding.h"
#include "actions/CharacterActionRotate.h"
#include "actions/WalkingStage.h"
#include "world/PathNode.h"

#include <OgreAxisAlignedBox.h>

#include <gtest/gtest.h>

namespace
{
class MovementActionsTest : public WalkingStage
{
protected:
    // Steps the action on survivor 0 until it ends; the number of updates.
    static int finish(CharacterAction& action, float dt, int limit = 5000)
    {
        int updates = 0;
        // Stopping at the limit turns a step that never finishes into failed checks instead of an
        // endless loop.
        while (!action.isFinished() && updates < limit)
        {
            action.update(stage::frame(dt), 0);
            ++updates;
        }
        return updates;
    }

    // The angle in radians between the survivor's facing and the direction to the point, both
    // passed through flat; the clamp keeps rounding from pushing the dot product outside acos's
    // range.
    float facingAngleTo(const PlayableCharacter& survivor, const Ogre::Vector3& point) const
    {
        const Ogre::Vector3 wanted = flat(point - survivor.position()).normalisedCopy();
        const Ogre::Vector3 facing = flat(survivor.facing()).normalisedCopy();
        return std::acos(std::clamp(facing.dotProduct(wanted), -1.0f, 1.0f));
    }
};

TEST_F(MovementActionsTest, StraightWalkEndsOnItsPointAtAnyTimeStepAndKeepsToTheFloor)
{
    PlayableCharacter& survivor = spawn(0);
    // Across a floor, and up to a stand point at the head of a flight of stairs.
    for (const Ogre::Vector3 target : {Ogre::Vector3(3.0f, 0.0f, -4.0f), Ogre::Vector3(3.0f, 3.0f, -4.0f)})
        for (const float dt : {0.016f, 0.25f, 2.0f})
        {
            survivor.bodyNode()->setPosition(0.0f, 0.0f, 0.0f);
            CharacterActionMove walk(target, 0, true);
            int updates = 0;
            for (; !walk.isFinished() && updates < 5000; ++updates)
            {
                walk.update(stage::frame(dt), 0);
                // Only the floor target must keep y at exactly 0 on every update; the target three
                // up the stairs may climb.
                if (target.y == 0.0f)
                    ASSERT_EQ(survivor.position().y, 0.0f) << "a walk across a floor moves in x and z only";
            }
            ASSERT_TRUE(walk.isFinished()) << "dt " << dt;
            EXPECT_LE(survivor.position().distance(target), 0.03f) << "dt " << dt << " to " << target;
            // Worked: at the 3 per second pace the 5-unit ground distance takes 5/3 s; at dt 0.25
            // that is 6 whole frames, so at most 8 updates, and more would mean the walker
            // overshot and came back.
            EXPECT_LE(updates, static_cast<int>(5.0f / 3.0f / dt) + 2) << "no swinging round the point, dt " << dt;
        }
}

TEST_F(MovementActionsTest, TurnEndsFacingItsPointAtAnyTimeStepAndNeverPassesIt)
{
    PlayableCharacter& survivor = spawn(0);
    // The targets lie on all sides of the survivor at the origin, two only just off the x axis, so
    // turns of many sizes are tried.
    const Ogre::Vector3 targets[] = {{1.0f, 0.0f, 0.1f}, {0.0f, 0.0f, 3.0f}, {-2.0f, 0.0f, 0.01f}, {0.5f, 0.0f, -2.0f}};
    for (const float dt : {0.016f, 0.2f, 1.5f})
        for (const Ogre::Vector3& target : targets)
        {
            // Each turn starts from the same orientation, so every case is independent of the
            // last.
            survivor.bodyNode()->setOrientation(Ogre::Quaternion::IDENTITY);
            CharacterActionRotate turn(target, true);
            const int updates = finish(turn, dt, 1000);
            ASSERT_TRUE(turn.isFinished()) << "dt " << dt << " toward " << target;
            EXPECT_LT(facingAngleTo(survivor, target), 0.01f) << "dt " << dt << " toward " << target;
            // The angle check and the update cap together show the turn settles on the point
            // instead of swinging past it.
            EXPECT_LT(updates, 400) << "dt " << dt << " toward " << target;
        }
}

TEST_F(MovementActionsTest, SetUpRunsOnceEvenWhenTheFirstStepIsZero)
{
    PlayableCharacter& survivor = spawn(0);
    Item& plank = plankOnTheFloor();
    CharacterActionMove walk(Ogre::Vector3(3.0f, 0.0f, 0.0f), 0, true);
    // A zero-length first frame still runs the set-up, which starts the walk animation.
    walk.update(stage::frame(0.0f), 0);
    EXPECT_EQ(survivor.animationName(), "walk");
    // Taking the plank after the set-up must not change the pace or animation, since the set-up
    // does not run a second time.
    survivor.takeItem(&plank);
    walk.update(stage::frame(0.1f), 0);
    EXPECT_FLOAT_EQ(walk.moveSpeed(), 3.0f) << "the set-up chose the empty-handed pace once for good";
    EXPECT_NE(survivor.animationName(), "walk_with_object");
}

TEST_F(MovementActionsTest, PathWalkGoesRoundFurnitureAndEndsOnItsPoint)
{
    // A room of 8 by 6 nodes from (-1, 0, -1); a wall of furniture across it at x = 1 leaves
    // a way round only at the far end.
    const Ogre::AxisAlignedBox wall(0.8f, 0.0f, -1.5f, 1.2f, 1.0f, 1.2f);
    box("wardrobe", wall);
    layFloor(0, Ogre::Vector3(-1.0f, 0.0f, -1.0f), 8, 6);
    PlayableCharacter& survivor = spawn(0);
    roster->enterStartRooms();
    const Ogre::Vector3 target(2.3f, 0.0f, -0.6f);
    for (const float dt : {0.02f, 0.5f})
    {
        survivor.bodyNode()->setPosition(-0.5f, 0.0f, -0.5f);
        CharacterActionMovePathFinding walk(target, 0, true);
        finish(walk, dt);
        ASSERT_TRUE(walk.isFinished());
        EXPECT_LE(survivor.position().distance(target), 0.02f) << "dt " << dt << ": on the point, on the floor";
        // More than three waypoints shows the path bends round the wall instead of going straight.
        ASSERT_GT(walk.waypoints().size(), 3u);
        for (const Ogre::Vector3& point : walk.waypoints())
        {
            // Each waypoint is tested at half height, inside the box's 0 to 1 height range, so
            // only its x and z decide whether it lies in the wall.
            EXPECT_FALSE(wall.contains(Ogre::Vector3(point.x, 0.5f, point.z))) << point;
            EXPECT_EQ(point.y, 0.0f) << "survivors walk on the floor, not on the nodes above it";
        }
        // The last waypoint is the target itself, not merely the node nearest to it.
        EXPECT_LE(walk.waypoints().back().distance(target), 1e-5f);
    }
}

TEST_F(MovementActionsTest, PathWalkUpAStaircaseEndsBesideItWhenTheFloorBelowItsHeadIsShutIn)
{
    // The floor node under the head of the stairs, at (1, 0), is shut in by the flight.
    box("west", Ogre::AxisAlignedBox(0.7f, 0.0f, -0.3f, 0.8f, 1.0f, 0.3f));
    box("east", Ogre::AxisAlignedBox(1.2f, 0.0f, -0.3f, 1.3f, 1.0f, 0.3f));
    box("north", Ogre::AxisAlignedBox(0.7f, 0.0f, -0.3f, 1.3f, 1.0f, -0.2f));
    box("south", Ogre::AxisAlignedBox(0.7f, 0.0f, 0.2f, 1.3f, 1.0f, 0.3f));
    layFloor(0, Ogre::Vector3(-1.0f, 0.0f, -1.0f), 8, 6);
    PlayableCharacter& survivor = spawn(0);
    roster->enterStartRooms();
    survivor.bodyNode()->setPosition(-0.5f, 0.0f, -0.5f);
    // The target lies 3 above the shut-in floor node, at the head of the stairs.
    CharacterActionMovePathFinding walk(Ogre::Vector3(1.0f, 3.0f, 0.0f), 0, true);
    finish(walk, 0.02f);
    ASSERT_TRUE(walk.isFinished());
    EXPECT_TRUE(messages.bubbles.empty()) << "no refusal";
    const Ogre::Vector3 at = survivor.position();
    // Only x and z are compared: 0.5 from the node, within 0.03, puts the survivor beside the
    // shut-in node, neither on it nor back at the start.
    EXPECT_NEAR(Ogre::Vector3(at.x, 0.0f, at.z).distance(Ogre::Vector3(1.0f, 0.0f, 0.0f)), 0.5f, 0.03f)
        << at << ": beside the shut-in node";
}

TEST_F(MovementActionsTest, PathWalkToAPointOutOfReachEndsAtOnceAndSaysSo)
{
    box("wall", Ogre::AxisAlignedBox(0.8f, 0.0f, -4.5f, 1.2f, 1.0f, 5.5f));
    layFloor(0, Ogre::Vector3(-1.0f, 0.0f, -1.0f), 8, 6);
    PlayableCharacter& survivor = spawn(0);
    roster->enterStartRooms();
    survivor.bodyNode()->setPosition(-0.5f, 0.0f, -0.5f);
    CharacterActionMovePathFinding walk(Ogre::Vector3(2.5f, 0.0f, 0.5f), 0, true);
    // The wall spans the whole room, so a single frame must end the step, leave the survivor where
    // it stood and give the no-path refusal once.
    walk.update(stage::frame(0.02f), 0);
    EXPECT_TRUE(walk.isFinished());
    EXPECT_EQ(survivor.position(), Ogre::Vector3(-0.5f, 0.0f, -0.5f));
    ASSERT_EQ(messages.bubbles.size(), 1u);
    EXPECT_EQ(messages.bubbles[0].text, texts.miscText(0, "refusalNoPath"));
    EXPECT_FALSE(messages.bubbles[0].text.empty());
}
}
