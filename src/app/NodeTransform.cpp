/*
 * Brings a node's world transform up to date in the middle of a frame by updating its whole
 * ancestor chain, and moves a node to a new parent while keeping its world position and
 * orientation.
 */
#include "app/NodeTransform.h"

#include <OgreSceneNode.h>

#include <vector>

void NodeTransform::refresh(Ogre::Node* node)
{
    std::vector<Ogre::Node*> chain;
    for (Ogre::Node* n = node; n != nullptr; n = n->getParent())
        chain.push_back(n);
    // The chain was collected leaf first, so walking it in reverse updates each parent before its
    // child, whose derived transform is built from the parent's.
    for (auto n = chain.rbegin(); n != chain.rend(); ++n)
        (*n)->_update(false, true);
}

void NodeTransform::reparent(Ogre::SceneNode* node, Ogre::SceneNode* newParent)
{
    refresh(node);
    const Ogre::Vector3 worldPosition = node->_getDerivedPosition();
    const Ogre::Quaternion worldOrientation = node->_getDerivedOrientation();
    if (Ogre::SceneNode* parent = node->getParentSceneNode())
        parent->removeChild(node);
    // newParent is refreshed after the move so the conversions below use its current world
    // transform.
    newParent->addChild(node);
    refresh(newParent);
    node->setPosition(newParent->convertWorldToLocalPosition(worldPosition));
    node->setOrientation(newParent->convertWorldToLocalOrientation(worldOrientation));
}
