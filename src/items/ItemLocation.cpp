/*
 * Implements the item location: the constructor makes a scene node under the root, named after the
 * location and turned about its own vertical axis, and the other methods read that node or the
 * list of stand points. The item registry owns the stand points and adds them here after loading;
 * the location keeps only pointers to them, in the order they were added. standPoint,
 * firstFreeStandPoint and allStandPointsTaken all follow that order.
 */
#include "items/ItemLocation.h"

#include "app/NumberText.h"
#include "app/Trace.h"
#include "items/ItemLocationCharacterNode.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

namespace
{
}

ItemLocation::ItemLocation(Ogre::SceneManager* sceneManager, const std::string& name, const Ogre::Vector3& position,
                           std::uint16_t room, std::uint16_t number, std::uint16_t itemType, float rotation)
    : mName(name), mRoom(room), mNumber(number), mItemType(itemType), mRotation(rotation),
      mNode(sceneManager->getRootSceneNode()->createChildSceneNode(name, position))
{
    // The turn is in the node's local space and changes only its orientation, so the position it
    // was created at stays as it is.
    mNode->yaw(Ogre::Degree(rotation), Ogre::Node::TS_LOCAL);
}

std::string ItemLocation::roomText() const
{
    return NumberText::twoDigits(mRoom);
}

std::string ItemLocation::numberText() const
{
    return NumberText::twoDigits(mNumber);
}

Ogre::Vector3 ItemLocation::position() const
{
    // The node hangs directly under the scene root, so its position relative to its parent is also
    // its place in the world.
    return mNode->getPosition();
}

ItemLocationCharacterNode* ItemLocation::standPoint(std::size_t i) const
{
    return i < mStandPoints.size() ? mStandPoints[i] : nullptr;
}

ItemLocationCharacterNode* ItemLocation::firstFreeStandPoint() const
{
    const auto isFree = [](const ItemLocationCharacterNode* point) {
        return point->state() == ItemLocationCharacterNode::Free;
    };
    const auto found = std::find_if(mStandPoints.begin(), mStandPoints.end(), isFree);
    return found == mStandPoints.end() ? nullptr : *found;
}

bool ItemLocation::allStandPointsTaken() const
{
    bool allTaken = true;
    for (const ItemLocationCharacterNode* point : mStandPoints)
    {
        trace("Character nodes : " + point->name());
        // A Reserved point counts as not taken. The loop does not stop at the first miss, so every
        // stand point's name still goes to the trace.
        allTaken = allTaken && point->state() == ItemLocationCharacterNode::Taken;
    }
    return allTaken;
}

void ItemLocation::addStandPoint(ItemLocationCharacterNode* standPoint)
{
    mStandPoints.push_back(standPoint);
}
