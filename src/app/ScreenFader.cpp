/*
 * Fades the screen through one overlay whose material's first texture unit is blended with a
 * manual alpha equal to mOpacity. startFade points a frame-counted tween of the environment at
 * mOpacity, and the tween's callback clears mFading when it ends. applyOpacity, called each frame,
 * pushes the current value into the material and hides the overlay while it is clear or set
 * invisible.
 */
#include "app/ScreenFader.h"

#include "app/MaterialPass.h"
#include "app/Trace.h"
#include "base/Environment.h"

#include <OgreMaterialManager.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

namespace
{
const char* const fadeOverlay = "Overlays/FadeInOut";
const char* const fadeMaterial = "Materials/OverlayMaterial";
}

ScreenFader::ScreenFader()
{
    mOverlay = Ogre::OverlayManager::getSingleton().getByName(fadeOverlay);
    if (!mOverlay)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, std::string("The overlay ") + fadeOverlay +
                    " is missing from the overlay scripts", "ScreenFader::ScreenFader");
    mOverlay->show();
}

void ScreenFader::applyOpacity()
{
    // Clear, the fade would still be blended over the whole window, at a cost a software renderer feels.
    if (mVisible && mOpacity > 0.0f)
        mOverlay->show();
    else
        mOverlay->hide();
    const Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(fadeMaterial);
    Ogre::Pass* pass = MaterialPass::first(material);
    // Without a pass or texture unit there is nothing to blend, so only the show or hide above
    // takes effect.
    if (pass == nullptr || pass->getNumTextureUnitStates() == 0)
        return;
    pass->getTextureUnitState(0)->setAlphaOperation(Ogre::LBX_MODULATE, Ogre::LBS_MANUAL, Ogre::LBS_TEXTURE,
                                                    mOpacity);
}

void ScreenFader::startFade(float from, float to, float frames)
{
    // A fade asked for while another runs is dropped, neither queued nor restarted.
    if (mFading)
        return;
    mFading = true;
    mOpacity = from;
    mOverlay = Ogre::OverlayManager::getSingleton().getByName(fadeOverlay);
    mVisible = true;
    mOverlay->show();
    // frames is truncated to whole frames, so 12.7 becomes 12; the callback receives this fader
    // back as its void pointer.
    Environment::get().tweens().createFloatTween(mTween, &mOpacity, to, static_cast<int>(frames),
                                                 Tween::TimeUnit::Frames, this, [](void* fader, const std::string&) {
                                       static_cast<ScreenFader*>(fader)->mFading = false;
                                   });
}

void ScreenFader::fadeOut(float frames)
{
    startFade(0.0f, 1.0f, frames);
}

void ScreenFader::fadeIn(float frames)
{
    trace("Start fadein");
    startFade(1.0f, 0.0f, frames);
}

void ScreenFader::setVisible(bool visible)
{
    mVisible = visible;
    if (visible)
        mOverlay->show();
    else
        mOverlay->hide();
}
