/*
 * Drives the dragged item's overlay by name on every call, with nothing cached. follow shows the
 * overlay and moves its "Icon" element to the pointer; hide and isShown act only on the overlay.
 * If either the overlay or the icon is missing, follow does nothing.
 */
#include "hud/ItemDragIcon.h"

#include "hud/HudPicture.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

namespace
{
const char* const overlayName = "Overlays/ItemMouseIcon";
}

void ItemDragIcon::follow(const std::string& picture, const Ogre::Vector2& position) const
{
    Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName(overlayName);
    Ogre::OverlayElement* icon = HudPicture::find("Icon", "The dragged item's icon");
    if (overlay == nullptr || icon == nullptr)
        return;
    // The picture is set only when the overlay goes from hidden to shown. To change the picture
    // during a drag, call hide first.
    if (!overlay->isVisible())
    {
        HudPicture::setTexture(icon, picture);
        overlay->show();
    }
    icon->setPosition(position.x, position.y);
}

void ItemDragIcon::hide() const
{
    if (Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName(overlayName))
        overlay->hide();
}

bool ItemDragIcon::isShown() const
{
    const Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName(overlayName);
    return overlay != nullptr && overlay->isVisible();
}
