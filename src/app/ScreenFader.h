#pragma once

#include "app/TweenManager.h"

namespace Ogre
{
class Overlay;
}

// Darkens or clears the whole screen through the overlay "Overlays/FadeInOut", on the tweens
// of the environment.
class ScreenFader
{
public:
    // Looks the fade overlay up and shows it.
    ScreenFader();

    // Once a frame: the overlay is exactly as opaque as the fade, and drawn only when it is
    // visible and not clear.
    void applyOpacity();
    void fadeOut(float frames);
    void fadeIn(float frames);
    void setVisible(bool visible);

    float opacity() const { return mOpacity; }
    bool isFading() const { return mFading; }

private:
    void startFade(float from, float to, float frames);

    Ogre::Overlay* mOverlay = nullptr;
    float mOpacity = 0.0f;
    bool mFading = false;
    bool mVisible = true;
    Tween mTween;
};
