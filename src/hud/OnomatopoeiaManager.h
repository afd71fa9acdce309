#pragma once

#include "hud/Onomatopoeias.h"

#include <OgreSingleton.h>
#include <OgreVector.h>

#include <random>

namespace Ogre
{
class Camera;
}
class ExitRegistry;
class MovableOverlayRegistry;
class ViewportRegistry;

// Pops onomatopoeias over the attacked exits of the room the main view looks at, each time an
// exit says one is due on the manager's own clock. They jitter a little around the exit's place
// on screen and grow with the damage the exit has taken.
class OnomatopoeiaManager : public Onomatopoeias, public Ogre::Singleton<OnomatopoeiaManager>
{
public:
    static constexpr const char* watchedViewport = "Main";
    // Screen widths of an onomatopoeia per unit of the exit's onomatopoeia scale.
    static constexpr float widthPerScale = 1.2f;
    // Seconds an onomatopoeia lives per unit of the exit's onomatopoeia factor.
    static constexpr float lifetimePerFactor = 1.0f;

    OnomatopoeiaManager(ViewportRegistry& viewports, ExitRegistry& exits, MovableOverlayRegistry& overlays);

    void update(const Ogre::FrameEvent& evt) override;
    float clock() const { return mClock; }

    // The point on screen, from (0, 0) top left to (1, 1) bottom right, before the jitter.
    static Ogre::Vector2 screenPoint(const Ogre::Camera& camera, const Ogre::Vector3& position);

private:
    // Up to a hundredth of the screen either way.
    float jitter();

    ViewportRegistry& mViewports;
    ExitRegistry& mExits;
    MovableOverlayRegistry& mOverlays;
    float mClock = 0.0f;
    std::minstd_rand mRandom;
};
