#pragma once

#include <OgreMaterial.h>

#include <string>

// Materials the game makes at run time to show a picture in an overlay panel.
class OverlayPicture
{
public:
    // One texture unit with the picture, blended by its alpha over what lies under it, no
    // depth check or write, no lighting. The picture is taken from whichever group holds it.
    static Ogre::MaterialPtr blendedMaterial(const std::string& name, const std::string& group,
                                             const std::string& image);
};
