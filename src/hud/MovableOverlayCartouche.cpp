/*
 * Implements the message cartouche. Its overlay, a panel from the "Cartouche" template and a
 * "CartoucheText" child are made on the first show, each named with the identity suffix so several
 * cartouches can exist at once. show sets the text and colour, puts the panel at left 0, shows it
 * and plays the appear sound. slide then moves the panel each frame towards restingLeft, and hide
 * keeps the elements for a later show. The destructor destroys whatever show made.
 */
#include "hud/MovableOverlayCartouche.h"

#include "app/SoundManager.h"
#include "app/Trace.h"
#include "base/Environment.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

namespace
{
// Draw order shared by every cartouche's overlay; higher values draw over lower ones.
constexpr unsigned short zOrder = 400;
}

MovableOverlayCartouche::MovableOverlayCartouche(int identity, std::string text, const std::string& colourName)
    : MovableOverlay(identity), mText(std::move(text)), mNameSuffix(nameSuffix()), mColour(colourOf(colourName))
{
}

MovableOverlayCartouche::~MovableOverlayCartouche()
{
    // If the overlay manager is already gone, nothing is destroyed. Otherwise the text area goes
    // before its parent panel, and the panel before the overlay.
    Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr();
    if (!overlays)
        return;
    if (mTextArea)
        overlays->destroyOverlayElement(mTextArea);
    if (mPanel)
        overlays->destroyOverlayElement(mPanel);
    if (mOverlay)
        overlays->destroy(mOverlay);
}

// Colour words become the "r g b" strings the text area's colour parameter takes; any unlisted
// word gives white.
std::string MovableOverlayCartouche::colourOf(const std::string& colourName)
{
    if (colourName == "red")
        return "1.0 0.0 0.0";
    if (colourName == "green")
        return "0.0 1.0 0.0";
    if (colourName == "black")
        return "0.0 0.0 0.0";
    return "1.0 1.0 1.0";
}

void MovableOverlayCartouche::show()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // Each piece is made only if missing, so a second show reuses the elements of the first.
    if (!mOverlay)
    {
        mOverlay = overlays.create("Overlay" + mNameSuffix);
        mOverlay->setZOrder(zOrder);
    }
    if (!mPanel)
    {
        mPanel = static_cast<Ogre::OverlayContainer*>(
            overlays.createOverlayElementFromTemplate("Cartouche", "Panel", "Cartouche" + mNameSuffix));
        mOverlay->add2D(mPanel);
    }
    if (!mTextArea)
    {
        mTextArea = overlays.createOverlayElementFromTemplate("CartoucheText", "TextArea", "CartoucheText" + mNameSuffix);
        mPanel->addChild(mTextArea);
    }
    mTextArea->setCaption(mText);
    mTextArea->setParameter("colour", mColour);
    // Whole on the screen from its first frame, so that its first words are read at once.
    mPanel->setLeft(0.0f);
    mOverlay->show();
    mShown = true;
    // The sound plays only when the environment has sound.
    if (Environment::get().hasSound())
        Environment::get().sound().play(appearSound, "Interface", true, false);
    trace("Cartouche shown: " + mText);
}

void MovableOverlayCartouche::slide(float dt)
{
    if (!mPanel)
        return;
    const float current = mPanel->getLeft();
    // Once at restingLeft, the panel stays put.
    if (current == restingLeft)
        return;
    // The panel moves slideSpeed * dt per call, and a step is applied only when it does not pass
    // restingLeft.
    const float next = current + slideSpeed * dt;
    if (next <= restingLeft)
        mPanel->setLeft(next);
}

void MovableOverlayCartouche::hide()
{
    // Hiding keeps the elements; only the destructor removes them.
    if (mOverlay)
        mOverlay->hide();
}

float MovableOverlayCartouche::left() const
{
    // Returns 0 until the first show has made the panel.
    return mPanel ? mPanel->getLeft() : 0.0f;
}
