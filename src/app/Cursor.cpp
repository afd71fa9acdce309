#include "app/Cursor.h"

#include <CEGUI/CEGUI.h>

namespace
{
bool special = false;
}

void Cursor::setCursor(const std::string& imageName, bool isSpecialImage)
{
    special = isSpecialImage;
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
    if (special)
        resetCursor();
}

bool Cursor::isSpecial()
{
    return special;
}

void Cursor::onMouseMoved(const OIS::MouseEvent&)
{
}

void Cursor::onMousePressed(const OIS::MouseEvent&)
{
}
