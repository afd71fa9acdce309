#pragma once

#include <utility>

namespace Ogre
{
class OverlayElement;
}

// Where an overlay element lies on the screen and whether a point falls on it, in relative
// screen units: its own offset plus its parents'. The game's overlays are never aligned
// otherwise, and this asks nothing of a render system (a game played unseen has none).
class OverlayHitTest
{
public:
    // Left and top.
    static std::pair<float, float> screenPlace(const Ogre::OverlayElement& element);
    // Left and top edges inside, right and bottom edges outside; visibility is the caller's.
    static bool contains(const Ogre::OverlayElement& element, float x, float y);
};
