#pragma once

#include <string>

namespace Ogre
{
class Overlay;
class OverlayElement;
}

// The game's overlays and their elements as its media must hold them. A missing one is an engine
// error naming it (and an element's overlay), raised on behalf of `who`.
class OverlayElements
{
public:
    static Ogre::Overlay* required(const std::string& overlay, const char* who);
    static Ogre::OverlayElement* required(const std::string& element, const std::string& overlay, const char* who);
    // Shows or hides the element; nothing for none.
    static void setShown(Ogre::OverlayElement* element, bool shown);
};
