#pragma once

#include <OgreFrameListener.h>

#include <string>

namespace Ogre
{
class SceneManager;
}

// The moving text overlays: message cartouches, onomatopoeias and tab texts that live on the
// game clock. The moving-overlay registry implements it; until it exists, current() is none
// and no message is shown.
class MessageOverlays
{
public:
    static MessageOverlays* current() { return sCurrent; }

    virtual void setSceneManager(Ogre::SceneManager* sceneManager) = 0;
    virtual void updateAll(const Ogre::FrameEvent& evt) = 0;
    virtual void destroyAll() = 0;
    // A new message cartouche; colour is a colour word ("red", "green"...).
    virtual void showCartouche(const std::string& text, const std::string& colour) = 0;

protected:
    MessageOverlays() { sCurrent = this; }
    virtual ~MessageOverlays()
    {
        if (sCurrent == this)
            sCurrent = nullptr;
    }

private:
    inline static MessageOverlays* sCurrent = nullptr;
};
