/*
 * Walks a survivor along its room's walk map. The first update picks speeds from what is carried,
 * then findWaypoints builds the list of points to pass through. Each later update does one of two
 * things: it turns toward the current waypoint, or it moves along the leg that beginLeg captured.
 * It lands exactly on the waypoint once this frame's step would reach it. Reaching the last
 * waypoint finishes the step, and a path that cannot be found finishes it at once.
 */
#include "actions/CharacterActionMovePathFinding.h"

#include "app/Trace.h"
#include "base/Environment.h"
#include "base/Survivor.h"
#include "world/PathNode.h"
#include "world/WalkMap.h"

#include <OgreLogManager.h>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>

#include <cmath>

namespace
{
// Flat distance under which a waypoint counts as reached.
constexpr float arrival = 0.02f;
// How closely the survivor must face a waypoint, as passed to turnToward, before the leg's
// movement starts.
constexpr float facingThreshold = 0.999f;
// A target this far above or below the floor is up or down a staircase.
constexpr float stairRise = 0.5f;

void log(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage(line);
}

// Drops the height, so legs and remaining distances are measured on the floor plane only.
Ogre::Vector3 flat(const Ogre::Vector3& vector)
{
    return {vector.x, 0.0f, vector.z};
}
}

CharacterActionMovePathFinding::CharacterActionMovePathFinding(const Ogre::Vector3& target, int survivor,
                                                               bool interruptible)
    : CharacterAction(Kind::MovePathFinding, interruptible), mTarget(target), mSurvivor(survivor)
{
}

bool CharacterActionMovePathFinding::findWaypoints(const Survivor& walker)
{
    const WalkMap& walkMap = Environment::get().walkMap();
    const Ogre::Vector3 position = walker.position();
    // Both ends are looked up in the walker's own room; if either lookup returns nothing, the walk
    // cannot be planned.
    const PathNode* start = walkMap.nearestNode(walker.room(), position);
    const PathNode* destination = walkMap.nearestNode(walker.room(), mTarget);
    if (start == nullptr || destination == nullptr)
        return false;
    log("New destination from " + start->name() + " to " + destination->name());

    // The target is checked at the destination node's height, so its own y does not affect whether
    // the last straight step is free.
    const float height = destination->position().y;
    const Ogre::Vector3 target(mTarget.x, height, mTarget.z);
    // Same node, and a free line between them: the only waypoint is the target itself.
    if (start == destination && walkMap.isWalkable(Ogre::Vector3(position.x, height, position.z), target))
    {
        mWaypoints = {mTarget};
        return true;
    }
    std::vector<const PathNode*> path = walkMap.findPath(start, destination);
    // Retried only when findPath found nothing and the target lies more than stairRise (0.5) off
    // the destination's floor, for example 1.2 above it.
    if (start != destination && path.empty() && std::fabs(mTarget.y - destination->floor().y) > stairRise)
    {
        // A point up a staircase, the door at its head: the floor node below it lies under the
        // stairs where no free step leads, so the walk ends at the nearest one it can reach.
        destination = walkMap.nearestReachableNode(*start, mTarget);
        path = walkMap.findPath(start, destination);
    }
    // When start and destination are the same node, the node list is skipped, leaving that node's
    // floor and possibly the target.
    if (start != destination)
    {
        trace("Path finding - size " + std::to_string(path.size()));
        if (path.empty())
            return false;
        for (const PathNode* node : path)
            mWaypoints.push_back(node->floor());
    }
    mWaypoints.push_back(destination->floor());
    // The target itself is added only when a free line leads to it from the destination node;
    // otherwise the walk ends on the node's floor.
    if (walkMap.isWalkable(destination->position(), target))
        mWaypoints.push_back(mTarget);
    return true;
}

void CharacterActionMovePathFinding::beginLeg(const Ogre::Vector3& from)
{
    // The leg is the whole flat offset, not a unit vector, and update steps by mLeg times dt times
    // speed. At speed 5, a 4-unit leg moves 20 units a second and a 1-unit leg 5, so both take 0.2
    // s.
    mLeg = flat(mWaypoints[mCurrent] - from);
}

void CharacterActionMovePathFinding::update(const Ogre::FrameEvent& evt, int survivor)
{
    const float dt = evt.timeSinceLastFrame;
    Survivor* walker = actor(survivor);
    if (walker == nullptr)
    {
        mFinished = true;
        return;
    }
    if (starting())
        switch (startWalking(*walker, 1.0f))
        {
        case Carrying::InHand:
            mMoveSpeed = 3.3f;
            mTurnSpeed = 1.0f;
            break;
        case Carrying::Pushed:
            mMoveSpeed = 2.0f;
            mTurnSpeed = 0.7f;
            break;
        case Carrying::Nothing:
            break;
        }
    // The path is planned at the first update, where the walker and its position are known.
    if (!mPathReady)
    {
        if (!Environment::get().hasWalkMap())
        {
            log("No walk map yet: the walk to " + Ogre::StringConverter::toString(mTarget) + " is left out");
            mFinished = true;
            return;
        }
        if (!findWaypoints(*walker))
        {
            log("Destination not found");
            if (mExplainsRefusal)
                walker->explainRefusal("refusalNoPath");
            mFinished = true;
            return;
        }
        log("Destination found");
        mPathReady = true;
        // mFacing starts true, so the first leg moves without turning first; later legs set it
        // false and turn before moving.
        beginLeg(walker->position());
    }

    const Ogre::Vector3 position = walker->position();
    const Ogre::Vector3 node = mWaypoints[mCurrent];
    if (!mFacing)
        mFacing = turnToward(*walker, node, mTurnSpeed, dt, facingThreshold);
    else
    {
        const Ogre::Vector3 left = flat(node - position);
        const Ogre::Vector3 step = mLeg * (dt * mMoveSpeed);
        // Lands on the waypoint when already within arrival, or when this frame's step would reach
        // or pass it. Translating by the full remaining offset also sets the waypoint's height
        // exactly.
        if (left.length() <= arrival || step.length() >= left.length())
        {
            walker->bodyNode()->translate(node - position, Ogre::Node::TS_WORLD);
            // Moving past the last waypoint ends the walk. Otherwise the next leg starts from the
            // waypoint just reached, after a turn.
            if (++mCurrent == mWaypoints.size())
                mFinished = true;
            else
            {
                mFacing = false;
                beginLeg(node);
            }
        }
        else
        {
            // Height changes in proportion to the flat share covered: with 1 unit left, a step of
            // 0.25 and a waypoint 0.4 higher, the survivor rises 0.1.
            const float climb = (node.y - position.y) * step.length() / left.length();
            walker->bodyNode()->translate(step + Ogre::Vector3(0.0f, climb, 0.0f), Ogre::Node::TS_WORLD);
        }
    }
    mElapsed += dt;
}

void CharacterActionMovePathFinding::undo()
{
    putBackPushedItem(mSurvivor);
}
