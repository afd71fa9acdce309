#pragma once

#include <OgreMaterial.h>

#include <string>

namespace Ogre
{
class OverlayElement;
}

// Materials the game makes at run time to show a picture in an overlay panel.
class OverlayPicture
{
public:
    // One texture unit with the picture, blended by its alpha over what lies under it, no
    // depth check or write, no lighting. The picture is taken from whichever group holds it.
    static Ogre::MaterialPtr blendedMaterial(const std::string& name, const std::string& group,
                                             const std::string& image);
    // The game's fonts have no glyph for the space: a text area with no space width of its
    // own would run the words together. Gives it a third of its letter height.
    static void keepSpaces(Ogre::OverlayElement* textArea);
};
