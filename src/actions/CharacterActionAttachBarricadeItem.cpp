/*
 * A survivor takes a stand point at a barricade item's location; the survivor on stand point 0
 * leads and the others follow. On the first update the step refuses if any partner's belief
 * differs from the carrier's. A refusal frees the stand point, cancels the carrier's orders and
 * dismisses the partners; otherwise the carrier plays get_object and takes the point. The leader
 * then waits, with a reminder at most every 30 s, until every stand point is taken, and then
 * pushes the item and finishes. Followers mirror the leader's animation until the leader runs a
 * BarricadeExit step. undo drops the leader link, frees the stand point and dismisses the
 * partners.
 */
#include "actions/CharacterActionAttachBarricadeItem.h"

#include "base/Survivor.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "items/ItemLocationCharacterNode.h"

#include <OgreLogManager.h>

#include <algorithm>
#include <vector>

namespace
{
// Seconds of step time between the leader's wait reminders.
constexpr float reminderInterval = 30.0f;

// Each other occupant appears once, in stand point order; negative occupants are skipped.
std::vector<int> partnersAt(const ItemLocation& location, int survivor)
{
    std::vector<int> partners;
    for (std::size_t i = 0; i < location.standPointCount(); ++i)
    {
        const int occupant = location.standPoint(i)->occupant();
        if (occupant >= 0 && occupant != survivor &&
            std::find(partners.begin(), partners.end(), occupant) == partners.end())
            partners.push_back(occupant);
    }
    return partners;
}

// Frees every stand point the survivor holds, not just the first.
void freeStandPointsOf(const ItemLocation& location, int survivor)
{
    for (std::size_t i = 0; i < location.standPointCount(); ++i)
        if (location.standPoint(i)->occupant() == survivor)
            location.standPoint(i)->setState(ItemLocationCharacterNode::Free);
}
}

// The location is fixed here, so lead can later tell that the item has been moved away from it.
CharacterActionAttachBarricadeItem::CharacterActionAttachBarricadeItem(Item& item,
                                                                       ItemLocationCharacterNode& standPoint,
                                                                       bool interruptible)
    : CharacterAction(Kind::AttachBarricadeItem, interruptible), mItem(item), mLocation(item.location()),
      mStandPoint(standPoint)
{
}

bool CharacterActionAttachBarricadeItem::leads() const
{
    return mStandPoint.index() == 0;
}

void CharacterActionAttachBarricadeItem::update(const Ogre::FrameEvent& evt, int survivor)
{
    Survivor* carrier = actor(survivor);
    // Without an actor, or for an item that had no location at construction, the step just ends,
    // with no refusal.
    if (carrier == nullptr || mLocation == nullptr)
    {
        mFinished = true;
        return;
    }
    // Time starts counting only on frames after a successful start, since a refusal returns before
    // mElapsed grows. The start frame takes the position and neither leads nor follows.
    if (starting())
    {
        mSurvivor = survivor;
        if (disagrees(*carrier, survivor))
        {
            refuse(*carrier, survivor);
            return;
        }
        takePosition(*carrier, survivor);
    }
    else if (leads())
        lead(*carrier, survivor);
    else
        follow(*carrier);
    mElapsed += evt.timeSinceLastFrame;
}

bool CharacterActionAttachBarricadeItem::disagrees(const Survivor& carrier, int survivor) const
{
    // A single partner of another belief is enough to refuse; partners without an actor are
    // ignored.
    for (const int partner : partnersAt(*mLocation, survivor))
        if (const Survivor* other = actor(partner); other != nullptr && other->belief() != carrier.belief())
            return true;
    return false;
}

void CharacterActionAttachBarricadeItem::refuse(Survivor& carrier, int survivor)
{
    mStandPoint.setState(ItemLocationCharacterNode::Free);
    mFinished = true;
    carrier.explainRefusal("refusalCarryBelief");
    carrier.cancelAllOrders();
    dismissPartners(*mLocation, survivor);
}

void CharacterActionAttachBarricadeItem::takePosition(Survivor& carrier, int survivor)
{
    carrier.playAnimation("get_object", false, 1.0f);
    mStandPoint.setState(ItemLocationCharacterNode::Taken);
    mStandPoint.setOccupant(survivor);
    const ItemLocationCharacterNode* second = mLocation->standPoint(1);
    // The leader asks others to wait only while stand point 1 exists and is still free.
    if (leads() && second != nullptr && second->state() == ItemLocationCharacterNode::Free)
        sayText(carrier, "characterWait", "phylectary_think_bl.png");
}

void CharacterActionAttachBarricadeItem::follow(Survivor& carrier)
{
    if (Survivor* leader = carrier.leader())
    {
        // The leader's BarricadeExit step ends this follower's part. Until then the follower loops
        // whatever animation the leader plays.
        if (const CharacterAction* led = leader->runningAction(); led != nullptr && led->kind() == Kind::BarricadeExit)
        {
            carrier.setLeader(nullptr);
            // The item has left its place: the position is no longer this carrier's.
            if (mStandPoint.occupant() == mSurvivor)
                mStandPoint.setState(ItemLocationCharacterNode::Free);
            mFinished = true;
        }
        else if (leader->animationName() != carrier.animationName())
            carrier.playAnimation(leader->animationName(), true, 1.0f);
        return;
    }
    const ItemLocationCharacterNode* first = mLocation->standPoint(0);
    // A follower with no leader adopts whoever has taken stand point 0; it keeps checking each
    // frame until someone does.
    if (first != nullptr && first->state() == ItemLocationCharacterNode::Taken && first->occupant() >= 0 &&
        first->occupant() != mSurvivor)
        carrier.setLeader(actor(first->occupant()));
}

void CharacterActionAttachBarricadeItem::lead(Survivor& carrier, int survivor)
{
    // The item has left the location this step was built for; the refusal tells whether another
    // survivor holds it.
    if (!mItem.liesAtLocation() || mItem.location() != mLocation)
    {
        carrier.explainRefusal(missingItemRefusal(mItem, survivor));
        carrier.cancelAllOrders();
        mFinished = true;
        return;
    }
    // Only once every stand point is taken does the leader push the item and finish.
    if (mLocation->allStandPointsTaken())
    {
        carrier.setPushedItem(&mItem);
        mFinished = true;
    }
    else if (mElapsed - mLastWait > reminderInterval)
    {
        mLastWait = mElapsed;
        sayText(carrier, "characterWait", "phylectary_bl.png");
    }
}

void CharacterActionAttachBarricadeItem::undo()
{
    Ogre::LogManager::getSingleton().logMessage("Undo attach barricade");
    // Falls back to the survivor recorded at start when the stand point no longer has an occupant.
    const int survivor = mStandPoint.occupant() >= 0 ? mStandPoint.occupant() : mSurvivor;
    if (Survivor* carrier = actor(survivor); carrier != nullptr && carrier->leader() != nullptr)
        carrier->setLeader(nullptr);
    mStandPoint.setState(ItemLocationCharacterNode::Free);
    if (mLocation != nullptr && survivor >= 0)
        dismissPartners(*mLocation, survivor);
}

void CharacterActionAttachBarricadeItem::dismissPartners(const ItemLocation& location, int survivor)
{
    for (const int partner : partnersAt(location, survivor))
    {
        Survivor* other = actor(partner);
        // Partners not busy barricading keep their stand points. A barricading partner loses its
        // stand points and its orders. A partner without an actor has its stand points freed only.
        const bool carrying = other != nullptr && other->isBarricading();
        if (other != nullptr && !carrying)
            continue;
        freeStandPointsOf(location, partner);
        if (carrying)
            other->cancelAllOrders();
    }
}
