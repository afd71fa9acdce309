#include "states/GameStates.h"

#include "base/Environment.h"
#include "level/GameStatistics.h"
#include "states/EndState.h"
#include "states/GameState.h"
#include "states/IntroState.h"
#include "states/MenuState.h"

#include <OgreRoot.h>

StateManager::StateFactory gameStates()
{
    return [](const std::string& name, const std::string& sceneFile) -> std::unique_ptr<State> {
        Ogre::Root* root = Ogre::Root::getSingletonPtr();
        if (name == "Intro")
            return std::make_unique<IntroState>(root);
        if (name == "Menu")
            return std::make_unique<MenuState>(root);
        if (name == "Game")
            return std::make_unique<GameState>(root, sceneFile);
        // Made while the finished game still holds its record.
        if (name == "End")
            return std::make_unique<EndState>(
                root, Environment::get().hasStatistics() ? Environment::get().statistics().escapeMarks() : "");
        return nullptr;
    };
}
