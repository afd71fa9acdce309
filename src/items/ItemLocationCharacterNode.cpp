/*
 * Builds a stand point's scene node under the scene root and keeps its booking state and the
 * survivor on it.
 */
#include "items/ItemLocationCharacterNode.h"

#include "app/NodeTransform.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

ItemLocationCharacterNode::ItemLocationCharacterNode(Ogre::SceneManager* sceneManager, const std::string& name,
                                                     const Ogre::Vector3& position, std::uint16_t number,
                                                     std::uint16_t index)
    : mName(name), mNumber(number), mIndex(index),
      mNode(sceneManager->getRootSceneNode()->createChildSceneNode(name, position))
{
}

Ogre::Vector3 ItemLocationCharacterNode::position() const
{
    // Ogre caches derived transforms, so the node is refreshed first to keep a recent move from
    // being missed.
    NodeTransform::refresh(mNode);
    return mNode->_getDerivedPosition();
}

void ItemLocationCharacterNode::setState(std::uint16_t state)
{
    mState = state;
    // Only Free clears the occupant; Reserved and Taken keep whatever setOccupant last stored.
    if (state == Free)
        mOccupant = -1;
}
