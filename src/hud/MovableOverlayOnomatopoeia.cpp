/*
 * Builds an onomatopoeia picture and shows it from its constructor; nothing later moves or
 * re-shows it. The overlay, its panel and its own blended material are made together and taken
 * down together by release(), which both the destructor and a failed constructor run. hide() only
 * makes the overlay invisible, and the engine objects stay until destruction.
 */
#include "hud/MovableOverlayOnomatopoeia.h"

#include "hud/OverlayPicture.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

MovableOverlayOnomatopoeia::MovableOverlayOnomatopoeia(int identity, const std::string& image, float left, float top,
                                                       float width, float lifetime)
    : MovableOverlay(identity), mLifetime(lifetime), mNameSuffix(nameSuffix())
{
    const std::string name = "Onomatopoeia" + mNameSuffix;
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    try
    {
        mOverlay = overlays.create(name);
        mPanel = static_cast<Ogre::OverlayContainer*>(
            overlays.createOverlayElementFromTemplate("Onomatopoeia", "Panel", name));
        mOverlay->add2D(mPanel);

        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        if (!groups.resourceGroupExists(materialGroup))
            groups.createResourceGroup(materialGroup);
        mMaterial = OverlayPicture::blendedMaterial(name + "_material", materialGroup, image);
        mPanel->setMaterial(mMaterial);

        // The height keeps the template panel's proportions: a template 0.2 wide and 0.1 high
        // given width 0.3 yields height 0.15. A template of zero width yields a square, which
        // avoids dividing by zero.
        const float height = mPanel->getWidth() > 0.0f ? width * mPanel->getHeight() / mPanel->getWidth() : width;
        mPanel->setPosition(left, top);
        mPanel->setDimensions(width, height);
        mOverlay->show();
    }
    catch (...)
    {
        // A throwing constructor runs no destructor, so the parts already made are undone here
        // before the exception goes on.
        release();
        throw;
    }
}

MovableOverlayOnomatopoeia::~MovableOverlayOnomatopoeia()
{
    release();
}

void MovableOverlayOnomatopoeia::release()
{
    // Once the overlay manager is gone, nothing is destroyed through it, but the pointers are
    // still cleared, so a second release does nothing.
    if (Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr())
    {
        if (mPanel)
            overlays->destroyOverlayElement(mPanel);
        if (mOverlay)
            overlays->destroy(mOverlay);
    }
    mPanel = nullptr;
    mOverlay = nullptr;
    if (mMaterial)
    {
        if (Ogre::MaterialManager* materials = Ogre::MaterialManager::getSingletonPtr())
            materials->remove(mMaterial);
        mMaterial.reset();
    }
}

void MovableOverlayOnomatopoeia::hide()
{
    if (mOverlay)
        mOverlay->hide();
}
