/*
 * Tests whether a point in screen units falls inside an overlay element, placing the element by
 * summing its offsets up the parent chain.
 */
#include "hud/OverlayHitTest.h"

#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayElement.h>

std::pair<float, float> OverlayHitTest::screenPlace(const Ogre::OverlayElement& element)
{
    float left = 0.0f;
    float top = 0.0f;
    // Ogre gives an element's parent to non-const callers only.
    for (auto* placed = const_cast<Ogre::OverlayElement*>(&element); placed != nullptr; placed = placed->getParent())
    {
        left += placed->_getLeft();
        top += placed->_getTop();
    }
    return {left, top};
}

bool OverlayHitTest::contains(const Ogre::OverlayElement& element, float x, float y)
{
    const auto [left, top] = screenPlace(element);
    // The test is half-open: an element at left 0.1 with width 0.2 contains x = 0.1 but not x =
    // 0.3.
    return left <= x && x < left + element._getWidth() && top <= y && y < top + element._getHeight();
}
