#include "script/ScriptActionSetObjective.h"

#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <utility>

ScriptActionSetObjective::ScriptActionSetObjective(int triggerId, std::string line, std::string text)
    : ScriptAction(triggerId), mLine(std::move(line)), mText(std::move(text))
{
}

void ScriptActionSetObjective::execute(const ScriptTrigger&)
{
    const char* element = mLine == "stay" ? stayElement : mLine == "escape" ? escapeElement : nullptr;
    if (element == nullptr)
        return;
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    if (!overlays.hasOverlayElement(element))
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    std::string("The overlay element '") + element + "' of 'Overlays/IngameMenu' is missing from the game's media",
                    "ScriptActionSetObjective");
    overlays.getOverlayElement(element)->setCaption(mText);
}
