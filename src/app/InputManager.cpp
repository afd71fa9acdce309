/*
 * Owns the OIS devices of the render window and hands out their buffered events, and the events a
 * replay injects, to listeners in name order. initialise() or attachDevices() comes first; after
 * that, capture() makes the devices call the overrides here. Those overrides forward events unless
 * devices are ignored, and they keep the pointer in mPointer. Injected events skip the ignore flag
 * and start from mPointer, so positions and held buttons carry over between real input and
 * replayed input.
 */
#include "app/InputManager.h"

#include "app/Trace.h"
#include "app/TraceLines.h"

#include <OISInputManager.h>
#include <OgreRenderWindow.h>

#include <algorithm>
#include <cmath>

InputManager::InputManager()
{
    trace("Lancement de l'InputManager OK");
}

// Devices are destroyed only through an input system made by initialise(). Devices passed only to
// attachDevices() are left to their owner.
InputManager::~InputManager()
{
    trace("Lancement de l'InputManager OK");
    mKeyListeners.clear();
    mMouseListeners.clear();
    if (mInputSystem)
    {
        if (mKeyboard)
            mInputSystem->destroyInputObject(mKeyboard);
        if (mMouse)
            mInputSystem->destroyInputObject(mMouse);
        OIS::InputManager::destroyInputSystem(mInputSystem);
    }
}

void InputManager::initialise(Ogre::RenderWindow* window)
{
    std::size_t handle = 0;
    // The window's native handle binds OIS to this window. It is passed as decimal text in the
    // parameter list.
    window->getCustomAttribute("WINDOW", &handle);
    OIS::ParamList parameters;
    parameters.insert({"WINDOW", std::to_string(handle)});
    // Players must be able to leave the window: no grabs, the system cursor stays.
    parameters.insert({"x11_keyboard_grab", "false"});
    parameters.insert({"x11_mouse_grab", "false"});
    parameters.insert({"x11_mouse_hide", "false"});
    mInputSystem = OIS::InputManager::createInputSystem(parameters);

    OIS::Keyboard* keyboard = nullptr;
    OIS::Mouse* mouse = nullptr;
    // A missing device stays null, and the add*Listener calls for it then register nothing.
    if (mInputSystem->getNumberOfDevices(OIS::OISKeyboard) > 0)
    {
        trace(TraceLines::keyboardFound);
        // Passing true asks for buffered devices. These deliver events through the callbacks set
        // in attachDevices().
        keyboard = static_cast<OIS::Keyboard*>(mInputSystem->createInputObject(OIS::OISKeyboard, true));
    }
    if (mInputSystem->getNumberOfDevices(OIS::OISMouse) > 0)
        mouse = static_cast<OIS::Mouse*>(mInputSystem->createInputObject(OIS::OISMouse, true));
    attachDevices(keyboard, mouse, static_cast<int>(window->getWidth()), static_cast<int>(window->getHeight()));
    trace(TraceLines::inputReady);
}

void InputManager::attachDevices(OIS::Keyboard* keyboard, OIS::Mouse* mouse, int width, int height)
{
    mKeyboard = keyboard;
    mMouse = mouse;
    // mPointer gets the window size even without a mouse, so injected fractions still scale to
    // pixels.
    mPointer.width = width;
    mPointer.height = height;
    if (mKeyboard)
        mKeyboard->setEventCallback(this);
    if (mMouse)
    {
        mMouse->setEventCallback(this);
        const OIS::MouseState& state = mMouse->getMouseState();
        // The device's state learns the window size, which absolute positions are measured
        // against, and mPointer starts as a copy of it.
        state.width = width;
        state.height = height;
        mPointer = state;
    }
}

void InputManager::capture()
{
    if (mMouse)
        mMouse->capture();
    if (mKeyboard)
        mKeyboard->capture();
}

void InputManager::addKeyListener(OIS::KeyListener* listener, const std::string& name)
{
    // emplace keeps the first listener registered under a name; a second one with the same name is
    // ignored.
    if (mKeyboard)
        mKeyListeners.emplace(name, listener);
}

void InputManager::addMouseListener(OIS::MouseListener* listener, const std::string& name)
{
    if (mMouse)
        mMouseListeners.emplace(name, listener);
}

OIS::MouseState InputManager::pointerAt(double x, double y) const
{
    return pointerMoved(mPointer, x, y);
}

OIS::MouseState InputManager::pointerMoved(const OIS::MouseState& from, double x, double y)
{
    OIS::MouseState state = from;
    const auto pixel = [](double fraction, int side) {
        // x = 0.5 in a 1280-pixel-wide window gives 640. x = 1.3 is clamped to 1.0 and gives 1280.
        return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * side));
    };
    state.X.abs = pixel(x, state.width);
    state.Y.abs = pixel(y, state.height);
    // rel is the change from the previous pixel position. The wheel change is cleared, so only
    // injectMouseMove() sets it.
    state.X.rel = state.X.abs - from.X.abs;
    state.Y.rel = state.Y.abs - from.Y.abs;
    state.Z.rel = 0;
    return state;
}

void InputManager::injectMouseMove(double x, double y, int wheel)
{
    OIS::MouseState state = pointerAt(x, y);
    state.Z.rel = wheel;
    // Z.abs adds up wheel changes the way a device's state would.
    state.Z.abs += wheel;
    mPointer = state;
    for (const auto& [name, listener] : mMouseListeners)
        listener->mouseMoved(OIS::MouseEvent(mMouse, state));
}

void InputManager::injectMouseButton(OIS::MouseButtonID button, bool down, double x, double y)
{
    OIS::MouseState state = pointerAt(x, y);
    if (down)
        state.buttons |= 1 << button;
    else
        state.buttons &= ~(1 << button);
    // mPointer is updated before the listeners run, so pointer() already shows this event to them.
    mPointer = state;
    for (const auto& [name, listener] : mMouseListeners)
        if (down)
            listener->mousePressed(OIS::MouseEvent(mMouse, state), button);
        else
            listener->mouseReleased(OIS::MouseEvent(mMouse, state), button);
}

void InputManager::injectKey(OIS::KeyCode key, unsigned int text, bool down)
{
    // A key event carries no pointer state, so one event goes to every listener.
    const OIS::KeyEvent event(mKeyboard, key, text);
    for (const auto& [name, listener] : mKeyListeners)
        if (down)
            listener->keyPressed(event);
        else
            listener->keyReleased(event);
}

bool InputManager::keyPressed(const OIS::KeyEvent& evt)
{
    // The event is dropped without touching mPointer, and true is still returned.
    if (mDevicesIgnored)
        return true;
    for (const auto& [name, listener] : mKeyListeners)
        listener->keyPressed(evt);
    return true;
}

bool InputManager::keyReleased(const OIS::KeyEvent& evt)
{
    if (mDevicesIgnored)
        return true;
    for (const auto& [name, listener] : mKeyListeners)
        listener->keyReleased(evt);
    return true;
}

bool InputManager::mouseMoved(const OIS::MouseEvent& evt)
{
    if (mDevicesIgnored)
        return true;
    // The device's state replaces mPointer, so real events and injected events keep one shared
    // record.
    mPointer = evt.state;
    for (const auto& [name, listener] : mMouseListeners)
        listener->mouseMoved(evt);
    return true;
}

bool InputManager::mousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id)
{
    if (mDevicesIgnored)
        return true;
    mPointer = evt.state;
    for (const auto& [name, listener] : mMouseListeners)
        listener->mousePressed(evt, id);
    return true;
}

bool InputManager::mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id)
{
    if (mDevicesIgnored)
        return true;
    mPointer = evt.state;
    for (const auto& [name, listener] : mMouseListeners)
        listener->mouseReleased(evt, id);
    return true;
}
