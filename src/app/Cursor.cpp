/*
 * Sets the default GUI context's mouse cursor to a "TaharezLook/" image and remembers whether it
 * was special, so that resetCursorIfSpecial() restores the arrow only then.
 */
#include "app/Cursor.h"

#include <CEGUI/CEGUI.h>

void Cursor::setCursor(const std::string& imageName, bool special)
{
    mSpecial = special;
    // Without a GUI system, or for an undefined image name, the picture stays as it was, but
    // mSpecial has already changed.
    if (CEGUI::System* system = CEGUI::System::getSingletonPtr())
    {
        const CEGUI::String image = "TaharezLook/" + imageName;
        if (CEGUI::ImageManager::getSingleton().isDefined(image))
            system->getDefaultGUIContext().getMouseCursor().setImage(&CEGUI::ImageManager::getSingleton().get(image));
    }
}

void Cursor::resetCursor()
{
    setCursor("MouseArrow", false);
}

void Cursor::resetCursorIfSpecial()
{
    if (mSpecial)
        resetCursor();
}
