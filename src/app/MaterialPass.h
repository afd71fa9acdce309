#pragma once

#include <OgreMaterial.h>

namespace Ogre
{
class Pass;
}

// Where the game changes a material: the first pass of its first technique.
class MaterialPass
{
public:
    // None for a null material, or one without technique or pass.
    static Ogre::Pass* first(const Ogre::MaterialPtr& material);
};
