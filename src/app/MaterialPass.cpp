/*
 * Returns the first pass of a material's first technique, or null when there is no pass to change.
 */
#include "app/MaterialPass.h"

#include <OgreTechnique.h>

Ogre::Pass* MaterialPass::first(const Ogre::MaterialPtr& material)
{
    if (!material || material->getNumTechniques() == 0 || material->getTechnique(0)->getNumPasses() == 0)
        return nullptr;
    return material->getTechnique(0)->getPass(0);
}
