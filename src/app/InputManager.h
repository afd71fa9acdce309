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
// handed to the named listeners in name order. Events made up by a replay reach the same
// listeners, and the pointer state it keeps follows whichever events the listeners get.
class InputManager : public OIS::KeyListener, public OIS::MouseListener
{
public:
    InputManager();
    ~InputManager() override;
    // The pointer moved from where it was to (x, y), fractions of its window, clamped to it.
    static OIS::MouseState pointerMoved(const OIS::MouseState& from, double x, double y);

    void initialise(Ogre::RenderWindow* window);
    // Devices made elsewhere (a test's own); they stay owned by the caller.
    void attachDevices(OIS::Keyboard* keyboard, OIS::Mouse* mouse, int width, int height);

    void capture();
    // While ignored, the devices are still read but their events reach nobody.
    void setDevicesIgnored(bool ignored) { mDevicesIgnored = ignored; }

    // Events as the devices would send them, to every listener. x and y are fractions of the
    // window; the event's state holds the pixels of the present window size.
    void injectMouseMove(double x, double y, int wheel);
    void injectMouseButton(OIS::MouseButtonID button, bool down, double x, double y);
    void injectKey(OIS::KeyCode key, unsigned int text, bool down);

    void addKeyListener(OIS::KeyListener* listener, const std::string& name);
    void addMouseListener(OIS::MouseListener* listener, const std::string& name);

    bool hasKeyboard() const { return mKeyboard != nullptr; }
    bool hasMouse() const { return mMouse != nullptr; }
    // The pointer as the listeners last saw it (window pixels, buttons held): read this, never
    // the device, which a replay leaves behind.
    const OIS::MouseState& pointer() const { return mPointer; }

    bool keyPressed(const OIS::KeyEvent& evt) override;
    bool keyReleased(const OIS::KeyEvent& evt) override;
    bool mouseMoved(const OIS::MouseEvent& evt) override;
    bool mousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id) override;

private:
    // The pointer moved to that fraction of the window, rel the change from the last state.
    OIS::MouseState pointerAt(double x, double y) const;

    OIS::InputManager* mInputSystem = nullptr;
    OIS::Keyboard* mKeyboard = nullptr;
    OIS::Mouse* mMouse = nullptr;
    std::map<std::string, OIS::KeyListener*> mKeyListeners;
    std::map<std::string, OIS::MouseListener*> mMouseListeners;
    OIS::MouseState mPointer;
    bool mDevicesIgnored = false;
};
