#pragma once

#include <OgreMaterial.h>

#include <string>

namespace Ogre
{
class OverlayElement;
}

// The pictures of HUD elements and materials: texture unit 0 of pass 0 of technique 0.
class HudPicture
{
public:
    // The element of that name, or none with one line in the engine log saying who missed it.
    static Ogre::OverlayElement* find(const std::string& element, const std::string& who);
    // Does nothing for a missing element or an element or material without a pass.
    static void setTexture(Ogre::OverlayElement* element, const std::string& texture);
    static void setTexture(const Ogre::MaterialPtr& material, const std::string& texture);
    // "" when there is none.
    static std::string texture(const Ogre::OverlayElement* element);
    static std::string texture(const Ogre::MaterialPtr& material);
};
