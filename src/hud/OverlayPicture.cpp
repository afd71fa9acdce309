#include "hud/OverlayPicture.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreTechnique.h>
#include <OgreStringConverter.h>
#include <OgreTextureManager.h>
#include <Overlay/OgreOverlayElement.h>

Ogre::MaterialPtr OverlayPicture::blendedMaterial(const std::string& name, const std::string& group,
                                                  const std::string& image)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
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

void OverlayPicture::keepSpaces(Ogre::OverlayElement* textArea)
{
    if (Ogre::StringConverter::parseReal(textArea->getParameter("space_width")) > 0.0f)
        return;
    const float letterHeight = Ogre::StringConverter::parseReal(textArea->getParameter("char_height"));
    textArea->setParameter("space_width", Ogre::StringConverter::toString(letterHeight / 3.0f));
}
