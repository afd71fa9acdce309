#pragma once

#include <string>

namespace Ogre
{
class TextAreaOverlayElement;
}

// How wide a text area lays a caption out, so that the panel behind it can be sized to it.
class CaptionWidth
{
public:
    // Relative screen units; the widest line of a caption of several; 0 without a font or a viewport.
    static float of(const Ogre::TextAreaOverlayElement& text, const std::string& caption);
};
