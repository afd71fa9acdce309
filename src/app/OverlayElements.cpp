/*
 * Looks up overlays and overlay elements by name in Ogre's overlay manager. When one is absent, it
 * raises an ERR_ITEM_NOT_FOUND engine exception attributed to the caller's `who`. It also toggles
 * an element's visibility.
 */
#include "app/OverlayElements.h"

#include <OgreException.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

Ogre::Overlay* OverlayElements::required(const std::string& overlay, const char* who)
{
    Ogre::Overlay* found = Ogre::OverlayManager::getSingleton().getByName(overlay);
    // A null result from getByName is the only case that throws; the overlay is returned as found
    // otherwise.
    if (!found)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "The overlay '" + overlay + "' is missing from the game's media",
                    who);
    return found;
}

Ogre::OverlayElement* OverlayElements::required(const std::string& element, const std::string& overlay,
                                                const char* who)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // The presence check comes first so that a missing element is reported with its overlay's name
    // and with the caller given in who.
    if (!overlays.hasOverlayElement(element))
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    "The overlay element '" + element + "' of '" + overlay + "' is missing from the game's media",
                    who);
    return overlays.getOverlayElement(element);
}

void OverlayElements::setShown(Ogre::OverlayElement* element, bool shown)
{
    if (element == nullptr)
        return;
    if (shown)
        element->show();
    else
        element->hide();
}
