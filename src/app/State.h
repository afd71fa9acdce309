#pragma once

#include <OISKeyboard.h>
#include <OISMouse.h>
#include <OgreFrameListener.h>

#include <string>

// One screen of the game: "Intro", "Menu", "Game" or "End".
class State
{
public:
    // What update() tells: the screen goes on, or how it ended.
    enum class Status
    {
        Running,
        // The intro played out, the menu started the main level, the game ended, the end book
        // was closed.
        Over,
        // The game was left through its menu: no end book follows.
        Left,
        // The menu started the tutorial.
        TutorialChosen
    };

    virtual ~State() = default;

    virtual void enter() = 0;
    virtual void exit() = 0;
    virtual std::string getName() const = 0;
    virtual Status update(const Ogre::FrameEvent& evt) = 0;
    virtual bool isQuitRequested() const = 0;

    virtual bool mouseMoved(const OIS::MouseEvent& evt) = 0;
    virtual bool mousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id) = 0;
    virtual bool mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id) = 0;
    virtual bool keyPressed(const OIS::KeyEvent& evt) = 0;
    virtual bool keyReleased(const OIS::KeyEvent& evt) = 0;
};
