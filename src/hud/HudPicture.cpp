/*
 * Finds overlay elements by name and reads or sets the picture of an element or a material. Both
 * always use texture unit 0 of the first pass that MaterialPass::first returns. Each element
 * overload passes the element's material to the matching material overload. Every form returns
 * quietly when the element, pass or unit is missing.
 */
#include "hud/HudPicture.h"

#include "app/MaterialPass.h"

#include <OgreLogManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

Ogre::OverlayElement* HudPicture::find(const std::string& element, const std::string& who)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    if (overlays.hasOverlayElement(element))
        return overlays.getOverlayElement(element);
    // Each failed call writes its own critical line. The text includes who, so the missing element
    // can be traced back to the caller.
    Ogre::LogManager::getSingleton().logMessage(who + ": the overlay element " + element +
                                                    " is missing, what it shows is skipped",
                                                Ogre::LML_CRITICAL);
    return nullptr;
}

void HudPicture::setTexture(Ogre::OverlayElement* element, const std::string& texture)
{
    if (element != nullptr)
        setTexture(element->getMaterial(), texture);
}

void HudPicture::setTexture(const Ogre::MaterialPtr& material, const std::string& texture)
{
    Ogre::Pass* pass = MaterialPass::first(material);
    if (pass == nullptr)
        return;
    // A pass with no texture unit gets one created with the texture. Later reads then find it at
    // unit 0.
    if (pass->getNumTextureUnitStates() == 0)
        pass->createTextureUnitState(texture);
    else
        pass->getTextureUnitState(0)->setTextureName(texture);
}

std::string HudPicture::texture(const Ogre::OverlayElement* element)
{
    return element == nullptr ? std::string() : texture(element->getMaterial());
}

std::string HudPicture::texture(const Ogre::MaterialPtr& material)
{
    const Ogre::Pass* pass = MaterialPass::first(material);
    if (pass == nullptr || pass->getNumTextureUnitStates() == 0)
        return std::string();
    return pass->getTextureUnitState(0)->getTextureName();
}
