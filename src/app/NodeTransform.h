#pragma once

namespace Ogre
{
class Node;
class SceneNode;
}

// The engine refreshes world transforms once per frame; a node whose ancestor moved since then
// still reports its old world place. Survivors and items read world places in the middle of a
// frame (a follower dragged along by its leader), so they refresh the chain first.
class NodeTransform
{
public:
    // Recomputes the world transform of every node from the root down to node.
    static void refresh(Ogre::Node* node);
    // node leaves its parent for newParent and keeps its place and orientation in the world.
    static void reparent(Ogre::SceneNode* node, Ogre::SceneNode* newParent);
};
