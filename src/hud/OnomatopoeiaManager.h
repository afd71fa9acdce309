#pragma once

#include "base/Onomatopoeias.h"

#include <OgreVector.h>

#include <random>

namespace Ogre
{
class Camera;
}

// Pops onomatopoeias over the attacked exits of the room the main view looks at, each time an
// exit says one is due on the manager's own clock. They jitter a little around the exit's place
// on screen and grow with the damage the exit has taken.
class OnomatopoeiaManager : public Onomatopoeias
{
public:
    // Screen widths of an onomatopoeia per unit of the exit's onomatopoeia scale.
    static constexpr float widthPerScale = 1.2f;
    // Seconds an onomatopoeia lives per unit of the exit's onomatopoeia factor.
    static constexpr float lifetimePerFactor = 1.0f;

    // Reads the viewports, the exits and the moving overlays of the environment; with no viewports
    // nothing is in view and none pops.
    OnomatopoeiaManager();

    void update(const Ogre::FrameEvent& evt) override;
    float clock() const { return mClock; }

    // The point on screen, from (0, 0) top left to (1, 1) bottom right, before the jitter.
    static Ogre::Vector2 screenPoint(const Ogre::Camera& camera, const Ogre::Vector3& position);

private:
    // Up to a hundredth of the screen either way.
    float jitter();

    float mClock = 0.0f;
    std::minstd_rand mRandom;
};
