#include "states/GameStates.h"

#include "states/GameState.h"
#include "states/IntroState.h"

#include <OgreRoot.h>

StateManager::StateFactory gameStates()
{
    return [](const std::string& name, const std::string& sceneFile) -> std::unique_ptr<State> {
        Ogre::Root* root = Ogre::Root::getSingletonPtr();
        if (name == "Intro")
            return std::make_unique<IntroState>(root);
        if (name == "Game")
            return std::make_unique<GameState>(root, sceneFile);
        return nullptr;
    };
}
