#pragma once

#include <OgreFrameListener.h>

#include <string>

namespace Ogre
{
class SceneManager;
}

// The moving text overlays: message cartouches, onomatopoeias and the speech bubbles in the
// survivors' tabs, which live on the game clock. The moving-overlay registry implements it
// (Environment::messages()).
class MessageOverlays
{
public:
    virtual ~MessageOverlays() = default;

    virtual void setSceneManager(Ogre::SceneManager* sceneManager) = 0;
    virtual void updateAll(const Ogre::FrameEvent& evt) = 0;
    virtual void destroyAll() = 0;
    // A new message cartouche; colour is a colour word ("red", "green"...).
    virtual void showCartouche(const std::string& text, const std::string& colour) = 0;
    // A bubble in the tab of that survivor, on screen for duration seconds once the bubbles
    // before it in that tab are gone.
    virtual void showTabText(int survivor, float duration, const std::string& bubbleImage, const std::string& text) = 0;
    // Shown at once, for lifetime seconds; left, top and width relative to the screen.
    virtual void showOnomatopoeia(const std::string& image, float left, float top, float width, float lifetime) = 0;
};
