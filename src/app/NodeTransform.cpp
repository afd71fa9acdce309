#include "app/NodeTransform.h"

#include <OgreNode.h>

#include <vector>

void NodeTransform::refresh(Ogre::Node* node)
{
    std::vector<Ogre::Node*> chain;
    for (Ogre::Node* n = node; n != nullptr; n = n->getParent())
        chain.push_back(n);
    for (auto n = chain.rbegin(); n != chain.rend(); ++n)
        (*n)->_update(false, true);
}
