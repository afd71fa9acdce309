#pragma once

#include <OISKeyboard.h>
#include <OISMouse.h>

#include <map>
#include <string>

namespace OIS
{
class InputManager;
}
namespace Ogre
{
class RenderWindow;
}

// Keyboard and mouse of the render window, captured once a frame; every buffered event is
// handed to the named listeners in name order.
class InputManager : public OIS::KeyListener, public OIS::MouseListener
{
public:
    InputManager();
    ~InputManager() override;

    void initialise(Ogre::RenderWindow* window);
    // Devices made elsewhere (a test's own); they stay owned by the caller.
    void attachDevices(OIS::Keyboard* keyboard, OIS::Mouse* mouse, int width, int height);

    void capture();

    void addKeyListener(OIS::KeyListener* listener, const std::string& name);
    void addMouseListener(OIS::MouseListener* listener, const std::string& name);

    OIS::Keyboard* keyboard() const { return mKeyboard; }
    OIS::Mouse* mouse() const { return mMouse; }

    bool keyPressed(const OIS::KeyEvent& evt) override;
    bool keyReleased(const OIS::KeyEvent& evt) override;
    bool mouseMoved(const OIS::MouseEvent& evt) override;
    bool mousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id) override;

private:
    OIS::InputManager* mInputSystem = nullptr;
    OIS::Keyboard* mKeyboard = nullptr;
    OIS::Mouse* mMouse = nullptr;
    std::map<std::string, OIS::KeyListener*> mKeyListeners;
    std::map<std::string, OIS::MouseListener*> mMouseListeners;
};
