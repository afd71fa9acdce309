/*
 * Makes a named material at run time that draws one image over what lies beneath it. The image is
 * blended by its own alpha, with depth test, depth write and lighting all off. The texture is
 * created or fetched in the resource group that holds the image.
 */
#include "hud/OverlayPicture.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

Ogre::MaterialPtr OverlayPicture::blendedMaterial(const std::string& name, const std::string& group,
                                                  const std::string& image)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    // An image that no group holds is asked for in the default group.
    const std::string imageGroup =
        groups.resourceExistsInAnyGroup(image) ? groups.findGroupContainingResource(image) : Ogre::RGN_DEFAULT;
    const Ogre::TexturePtr texture = Ogre::static_pointer_cast<Ogre::Texture>(
        Ogre::TextureManager::getSingleton().createOrRetrieve(image, imageGroup).first);

    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, group);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->createTextureUnitState()->setTexture(texture);
    pass->setSceneBlending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
    pass->setDepthCheckEnabled(false);
    pass->setDepthWriteEnabled(false);
    pass->setLightingEnabled(false);
    return material;
}
