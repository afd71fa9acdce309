#pragma once

#include <OgreVector.h>

#include <string>

// "Overlays/ItemMouseIcon": the picture of the item being dragged, under the pointer.
class ItemDragIcon
{
public:
    // Shows the icon at position (relative units), taking the picture when it was hidden.
    void follow(const std::string& picture, const Ogre::Vector2& position) const;
    void hide() const;
    bool isShown() const;
};
