#pragma once

#include "hud/MovableOverlay.h"

#include <OgreMaterial.h>

namespace Ogre
{
class Overlay;
class OverlayContainer;
}

// A picture that pops up over an attacked exit, shown from its creation until it expires. Its
// material lives in the resource group "onomatopoeias" and goes with it.
class MovableOverlayOnomatopoeia : public MovableOverlay
{
public:
    static constexpr const char* type = "Onomatopoeia";
    static constexpr const char* materialGroup = "onomatopoeias";

    // left, top and width are relative to the screen; the height keeps the template's
    // proportions. Throws when the media lack the "Onomatopoeia" template.
    MovableOverlayOnomatopoeia(int identity, const std::string& image, float left, float top, float width,
                               float lifetime);
    ~MovableOverlayOnomatopoeia() override;
    MovableOverlayOnomatopoeia(const MovableOverlayOnomatopoeia&) = delete;
    MovableOverlayOnomatopoeia& operator=(const MovableOverlayOnomatopoeia&) = delete;

    void hide() override;
    std::string getType() const override { return type; }

    float lifetime() const { return mLifetime; }
    Ogre::Overlay* overlay() const { return mOverlay; }
    Ogre::OverlayContainer* panel() const { return mPanel; }
    const Ogre::MaterialPtr& material() const { return mMaterial; }

private:
    void release();

    float mLifetime;
    Ogre::Overlay* mOverlay = nullptr;
    Ogre::OverlayContainer* mPanel = nullptr;
    Ogre::MaterialPtr mMaterial;
    std::string mNameSuffix;
};
