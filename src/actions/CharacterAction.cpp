/*
 * Shared pieces of every survivor step: the kind-to-name table, the once-only start flag,
 * cancellation, and static helpers the step classes call. The helpers that look up a survivor, a
 * text or a tuning value read the global Environment. When the part they need is absent, they fall
 * back to a neutral result: a null survivor, nothing said, or the duration left unscaled. Callers
 * must therefore handle a null actor. turnToward works by yawing the survivor's body node one
 * frame's share toward a point.
 */
#include "actions/CharacterAction.h"

#include "base/Environment.h"
#include "base/Survivor.h"
#include "base/SurvivorRoster.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "items/ItemLocationCharacterNode.h"
#include "level/TextTable.h"
#include "level/TuningTable.h"

#include <OgreMath.h>
#include <OgreSceneNode.h>

#include <cmath>

std::string CharacterAction::nameOf(Kind kind)
{
    switch (kind)
    {
    case Kind::AttachBarricadeItem:
        return "AttachBarricadeItem";
    case Kind::BarricadeExit:
        return "BarricadeExit";
    case Kind::CloseDoor:
        return "CloseDoor";
    case Kind::CombineItems:
        return "CombineItems";
    case Kind::DemolishBarricade:
        return "DemolishBarricade";
    case Kind::EnterEscapeMean:
        return "Escape";
    case Kind::GiveItem:
        return "GiveItem";
    case Kind::LayDownItem:
        return "LayDownItem";
    case Kind::LiftItem:
        return "LiftItem";
    case Kind::LookOverEscapeMean:
        return "LookOverEscape";
    case Kind::Move:
        return "MoveOld";
    case Kind::MovePathFinding:
        return "Move";
    case Kind::OpenDoor:
        return "OpenDoor";
    case Kind::ReceiveItem:
        return "ReceiveItem";
    case Kind::Rotate:
        return "Rotate";
    case Kind::Speak:
        return "Speak";
    case Kind::SpeakWait:
        return "SpeakWait";
    case Kind::UseItem:
        return "UseItem";
    }
    // Reached only for a value outside the enumerators; such a kind has an empty name.
    return {};
}

void CharacterAction::cancel()
{
    // The step is marked finished before the kind's undo gives anything back. Nothing here guards
    // against a second cancel, so each call runs undo again.
    mFinished = true;
    undo();
}

bool CharacterAction::starting()
{
    // mStarted is never cleared, so only the step's first call gets true.
    if (mStarted)
        return false;
    mStarted = true;
    return true;
}

CharacterAction::Carrying CharacterAction::startWalking(Survivor& walker, float pushSpeed)
{
    // The held item is checked first, so a survivor with both a held and a carried item walks with
    // the object at speed 1.0.
    if (walker.heldItem() != nullptr)
    {
        walker.playAnimation("walk_with_object", true, 1.0f);
        return Carrying::InHand;
    }
    if (walker.carriedItem() != nullptr)
    {
        walker.playAnimation("push_object", true, pushSpeed);
        return Carrying::Pushed;
    }
    walker.playAnimation("walk", true, 1.5f);
    return Carrying::Nothing;
}

Survivor* CharacterAction::actor(int survivor)
{
    const Environment& environment = Environment::get();
    // Without a roster every index yields null.
    return environment.hasRoster() ? environment.roster().actor(survivor) : nullptr;
}

void CharacterAction::putBackPushedItem(int survivor)
{
    Survivor* walker = actor(survivor);
    if (walker == nullptr)
        return;
    Item* carried = walker->carriedItem();
    // A pushed item that no longer lies at a location is left where it is, and the follower is
    // then not released either.
    if (carried == nullptr || !carried->liesAtLocation())
        return;
    ItemLocation* spawn = carried->spawnLocation();
    carried->setToLocation(spawn);
    if (spawn != nullptr && spawn->standPointCount() > 0)
        spawn->standPoint(0)->setState(0);
    walker->releaseFollower();
}

bool CharacterAction::turnToward(Survivor& survivor, const Ogre::Vector3& point, float turnSpeed, float dt,
                                 float threshold)
{
    Ogre::Vector3 facing = survivor.facing();
    // Only the horizontal part of the facing counts, so the turn is purely about the vertical
    // axis.
    facing.y = 0.0f;
    const Ogre::Vector3 position = survivor.position();
    const Ogre::Vector3 wanted(point.x - position.x, 0.0f, point.z - position.z);
    // A zero facing, or a point straight above or below the survivor, leaves nothing to turn
    // toward; this counts as done.
    if (facing.squaredLength() < 1e-12f || wanted.squaredLength() < 1e-12f)
        return true;
    const Ogre::Quaternion left = facing.getRotationTo(wanted);
    // Signed angle about y from facing to the wanted direction; its sign picks the turn direction.
    const float remaining = std::atan2(facing.crossProduct(wanted).y, facing.dotProduct(wanted));
    Ogre::SceneNode* body = survivor.bodyNode();
    if (left.w >= threshold)
    {
        body->yaw(Ogre::Radian(remaining));
        return true;
    }
    // The step grows as the turn left grows. Example: turnSpeed 3, dt 0.05, w 0.5 (120° left):
    // step = 2·atan2(0.15, 0.5) ≈ 0.58 rad, so the survivor turns about 33° this frame. At w 0
    // (180° left) the step is π, and the turn finishes in one frame.
    const float step = 2.0f * std::atan2(turnSpeed * dt, std::fabs(left.w));
    // The last step snaps to the exact remaining angle rather than overshooting it.
    if (step >= std::fabs(remaining))
    {
        body->yaw(Ogre::Radian(remaining));
        return true;
    }
    body->yaw(Ogre::Radian(remaining > 0.0f ? step : -step));
    return false;
}

void CharacterAction::sayText(Survivor& speaker, const std::string& key, const std::string& bubbleImage)
{
    const Environment& environment = Environment::get();
    // Without a text table the survivor says nothing.
    if (environment.hasTexts())
        speaker.say(environment.texts().miscText(speaker.index(), key), bubbleImage, 0.0f, false);
}

float CharacterAction::scaledByStress(float seconds, int survivor)
{
    const Environment& environment = Environment::get();
    // Without tuning or a roster the duration is returned unscaled.
    if (!environment.hasTuning() || !environment.hasRoster())
        return seconds;
    return seconds * environment.tuning().stressStateTimeGainMultiplier(environment.roster().stressState(survivor));
}

std::string CharacterAction::progressIcon(const std::string& base, float elapsed, float duration)
{
    const float progress = elapsed / duration;
    // Example: elapsed 2 of a duration of 3 gives 0.667, which is above 0.66, so the stage is "2".
    // With a zero duration, any elapsed time above zero gives stage "3".
    const char* const stage = progress > 0.9f ? "3" : progress > 0.66f ? "2" : progress > 0.33f ? "1" : "0";
    return "action_" + base + "_" + stage + ".png";
}

std::string CharacterAction::missingItemRefusal(const Item& item, int survivor)
{
    // The survivor's own carrying or stocking counts as gone, not held.
    const bool heldByAnother = (item.carrier() != Item::nobody && item.carrier() != survivor) ||
                               (item.stockedBy() != Item::nobody && item.stockedBy() != survivor);
    return heldByAnother ? "refusalItemHeld" : "refusalItemGone";
}
