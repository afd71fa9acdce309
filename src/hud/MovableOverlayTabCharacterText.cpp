/*
 * Holds a survivor's speech bubble, built hidden and put on screen by show() once the registry
 * finds its turn. The constructor only stores the data and works out the tab's place, so an
 * invalid survivor throws before the registry takes the bubble. show() builds the overlay, the
 * bubble panel with its own blended material, and a centred text area inside the panel. release()
 * takes all of them down, either from the destructor or from a failed show().
 */
#include "hud/MovableOverlayTabCharacterText.h"

#include "app/MediaCatalogue.h"
#include "hud/OverlayPicture.h"

#include <OgreException.h>
#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

#include <array>

namespace
{
// The z-order given to each bubble overlay.
constexpr unsigned short zOrder = 359;
// The bubble width in screen widths; the height comes from the template.
constexpr float bubbleWidth = 0.2f;
// Indexed by survivor, these are the top-left corners in screen units: 0 top left, 1 top right, 2
// bottom left, 3 bottom right.
constexpr std::array<MovableOverlayTabCharacterText::Position, 4> bubblePositions = {
    MovableOverlayTabCharacterText::Position{0.13f, 0.01f}, {0.8f, 0.01f}, {0.13f, 0.78f}, {0.8f, 0.78f}};
}

MovableOverlayTabCharacterText::MovableOverlayTabCharacterText(int identity, int survivor, float lifetime,
                                                               std::string bubbleImage, std::string text)
    : MovableOverlay(identity), mSurvivor(survivor), mLifetime(lifetime), mBubbleImage(std::move(bubbleImage)),
      mText(std::move(text)), mPosition(bubblePosition(survivor))
{
}

MovableOverlayTabCharacterText::~MovableOverlayTabCharacterText()
{
    release();
}

MovableOverlayTabCharacterText::Position MovableOverlayTabCharacterText::bubblePosition(int survivor)
{
    if (survivor < 0 || survivor >= static_cast<int>(bubblePositions.size()))
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                    "A tab text for survivor " + std::to_string(survivor) + ": survivors are numbered 0 to 3",
                    "MovableOverlayTabCharacterText");
    return bubblePositions[static_cast<std::size_t>(survivor)];
}

void MovableOverlayTabCharacterText::show()
{
    // Once the bubble is shown, a repeated call does nothing, so the engine objects are made only
    // once.
    if (mShown)
        return;
    const std::string suffix = nameSuffix();
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    try
    {
        mOverlay = overlays.create("TabCharacterText" + suffix);
        mOverlay->setZOrder(zOrder);
        mPanel = static_cast<Ogre::OverlayContainer*>(
            overlays.createOverlayElementFromTemplate("TabCharacterText", "Panel", "TabCharacterText" + suffix));
        mOverlay->add2D(mPanel);
        // This material goes in the default resource group, unlike the onomatopoeias, which have
        // their own group.
        mMaterial = OverlayPicture::blendedMaterial("TabCharacterText" + suffix + "_material", Ogre::RGN_DEFAULT,
                                                    mBubbleImage);
        mPanel->setMaterial(mMaterial);
        mPanel->setPosition(mPosition.x, mPosition.y);
        mPanel->setWidth(bubbleWidth);

        mTextArea = overlays.createOverlayElementFromTemplate("TabCharacterDialogText", "TextArea",
                                                              "TabCharacterDialogText" + suffix);
        mTextArea->setParameter("font_name", "mask-30");
        mTextArea->setParameter("char_height", "0.02");
        mTextArea->setParameter("alignment", "center");
        // The panic bubble gets white text and any other bubble black.
        const bool panicked = mBubbleImage == MediaCatalogue::speechBubble(MediaCatalogue::Bubble::Panic);
        mTextArea->setParameter("colour", panicked ? "1.0 1.0 1.0" : "0.0 0.0 0.0");
        mTextArea->setCaption(mText);
        mPanel->addChild(mTextArea);
        mOverlay->show();
        // This is set only after every step succeeded. A failure leaves the bubble unshown and
        // rethrows after release.
        mShown = true;
    }
    catch (...)
    {
        release();
        throw;
    }
}

void MovableOverlayTabCharacterText::release()
{
    // Children go before their parents: the text area first, then the panel, then the overlay.
    if (Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr())
    {
        if (mTextArea)
            overlays->destroyOverlayElement(mTextArea);
        if (mPanel)
            overlays->destroyOverlayElement(mPanel);
        if (mOverlay)
            overlays->destroy(mOverlay);
    }
    mTextArea = nullptr;
    mPanel = nullptr;
    mOverlay = nullptr;
    if (mMaterial)
    {
        if (Ogre::MaterialManager* materials = Ogre::MaterialManager::getSingletonPtr())
            materials->remove(mMaterial);
        mMaterial.reset();
    }
}

void MovableOverlayTabCharacterText::hide()
{
    if (mOverlay)
        mOverlay->hide();
}
