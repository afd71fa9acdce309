#pragma once

#include <OISKeyboard.h>
#include <OISMouse.h>

#include <memory>
#include <string>

namespace CEGUI
{
class OgreRenderer;
class Window;
}
namespace Ogre
{
class RenderWindow;
}
class Cursor;

// The game's GUI on its window: the GUI system with its scheme, font and mouse cursor (set on
// the environment while it lives), and the debug console that Delete shows. Keys and the mouse
// reach the GUI through it; Return hands the console's line to the game.
class GameConsole
{
public:
    // Throws when the media lack the GUI scheme or the console layout.
    explicit GameConsole(Ogre::RenderWindow& window);
    ~GameConsole();
    GameConsole(const GameConsole&) = delete;
    GameConsole& operator=(const GameConsole&) = delete;

    void injectTimePulse(float seconds);
    // Delete shows or hides the console, which opens ready to type in. The line Return ends is
    // returned, and the input emptied; otherwise nothing.
    std::string keyPressed(const OIS::KeyEvent& evt);
    void keyReleased(const OIS::KeyEvent& evt);
    void mouseMoved(float x, float y);
    void mouseButton(OIS::MouseButtonID id, bool down);

    bool isOpen() const;
    void write(const std::string& line);

private:
    CEGUI::OgreRenderer* mRenderer = nullptr;
    CEGUI::Window* mRoot = nullptr;
    CEGUI::Window* mWindow = nullptr;
    CEGUI::Window* mLog = nullptr;
    CEGUI::Window* mInput = nullptr;
    std::unique_ptr<Cursor> mCursor;
};
