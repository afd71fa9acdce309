/*
 * Checks how InputManager dispatches events, using the fake devices. On capture, mouse events go
 * out before key events, and listeners are called in the order of their names. A second listener
 * under a name already taken is ignored, and a device that is missing takes no listener. The mouse
 * area matches the window size given to attachDevices. Injected events turn window fractions into
 * pixels and share one pointer state with the devices, and ignored devices are still drained.
 */
#include "app/InputManager.h"

#include "InputDevices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct Recorder : OIS::KeyListener, OIS::MouseListener
{
    // Writes each key press and mouse move into a shared journal and returns false from every
    // handler. The journal is held by reference, so it must outlive the recorder.
    Recorder(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    bool keyPressed(const OIS::KeyEvent& evt) override
    {
        journal.push_back(name + " key " + std::to_string(evt.key));
        return false;
    }
    bool keyReleased(const OIS::KeyEvent&) override { return false; }
    bool mouseMoved(const OIS::MouseEvent&) override
    {
        journal.push_back(name + " mouse");
        return false;
    }
    bool mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override { return false; }
    bool mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override { return false; }

    std::string name;
    std::vector<std::string>& journal;
};
}

TEST(InputManager, MouseEventsComeBeforeKeysAndListenersInNameOrder)
{
    FakeKeyboard keyboard;
    FakeMouse mouse;
    InputManager input;
    input.attachDevices(&keyboard, &mouse, 1280, 720);
    std::vector<std::string> journal;
    // zed is added before abe, so the abe-first order expected below comes from the names, not
    // from the order of adding.
    Recorder zed("zed", journal), abe("abe", journal);
    input.addKeyListener(&zed, "zed");
    input.addMouseListener(&zed, "zed");
    input.addKeyListener(&abe, "abe");
    input.addMouseListener(&abe, "abe");

    keyboard.pressed = {OIS::KC_A};
    mouse.moves = 1;
    input.capture();
    // 30 is OIS's code for KC_A.
    EXPECT_EQ(journal, (std::vector<std::string>{"abe mouse", "zed mouse", "abe key 30", "zed key 30"}));
}

TEST(InputManager, FirstListenerUnderANameStays)
{
    FakeKeyboard keyboard;
    InputManager input;
    input.attachDevices(&keyboard, nullptr, 1280, 720);
    std::vector<std::string> journal;
    Recorder first("first", journal), second("second", journal);
    input.addKeyListener(&first, "GameManager");
    input.addKeyListener(&second, "GameManager");
    keyboard.pressed = {OIS::KC_ESCAPE};
    input.capture();
    // KC_ESCAPE is code 1; only the first listener registered under "GameManager" hears it.
    EXPECT_EQ(journal, std::vector<std::string>{"first key 1"});
}

TEST(InputManager, MissingDeviceTakesNoListener)
{
    FakeKeyboard keyboard;
    InputManager input;
    input.attachDevices(&keyboard, nullptr, 1280, 720);
    std::vector<std::string> journal;
    Recorder listener("l", journal);
    input.addMouseListener(&listener, "l");
    // The mouse listener was added with no mouse attached, so even a direct call to mouseMoved
    // reaches nobody.
    input.mouseMoved(OIS::MouseEvent(nullptr, OIS::MouseState()));
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(input.hasMouse());
}

TEST(InputManager, MouseAreaIsTheWindowSizeAtInitialisation)
{
    FakeMouse mouse;
    InputManager input;
    input.attachDevices(nullptr, &mouse, 1024, 600);
    EXPECT_EQ(mouse.getMouseState().width, 1024);
    EXPECT_EQ(mouse.getMouseState().height, 600);
}

TEST(InputManager, InjectedEventsCarryThePresentWindowsPixels)
{
    FakeKeyboard keyboard;
    FakeMouse mouse;
    InputManager input;
    input.attachDevices(&keyboard, &mouse, 800, 450);
    EventLog log;
    input.addKeyListener(&log, "log");
    input.addMouseListener(&log, "log");

    // Positions are fractions of the present window: 0.5 × 800 = 400, and 0.25 × 450 = 112.5,
    // which is expected as 113. The last argument is the wheel's absolute value, so -120 from 0
    // gives Z.rel -120.
    input.injectMouseMove(0.5, 0.25, 0);
    input.injectMouseMove(0.75, 1.0, -120);
    input.injectMouseButton(OIS::MB_Right, true, 0.75, 1.0);
    input.injectMouseButton(OIS::MB_Right, false, 0.0, 0.0);
    input.injectKey(OIS::KC_DELETE, 127, true);
    input.injectKey(OIS::KC_DELETE, 0, false);

    struct Expected
    {
        const char* kind;
        int x, y, xRel, yRel, zAbs, zRel, buttons;
    };
    // A press doesn't move the pointer, so its relative values are 0. The release at (0, 0) from
    // (600, 450) gives rel (-600, -450) and clears the right button's bit.
    const std::vector<Expected> expected = {
        {"move", 400, 113, 400, 113, 0, 0, 0},       {"move", 600, 450, 200, 337, -120, -120, 0},
        {"press", 600, 450, 0, 0, -120, 0, 1 << 1}, {"release", 0, 0, -600, -450, -120, 0, 0},
    };
    // There are six entries: the four mouse events, then a key down and a key up.
    ASSERT_EQ(log.entries.size(), 6u);
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const OIS::MouseState& state = log.entries[i].state;
        EXPECT_EQ(log.entries[i].kind, expected[i].kind) << i;
        EXPECT_EQ(state.width, 800) << i;
        EXPECT_EQ(state.height, 450) << i;
        EXPECT_EQ(state.X.abs, expected[i].x) << i;
        EXPECT_EQ(state.Y.abs, expected[i].y) << i;
        EXPECT_EQ(state.X.rel, expected[i].xRel) << i;
        EXPECT_EQ(state.Y.rel, expected[i].yRel) << i;
        EXPECT_EQ(state.Z.abs, expected[i].zAbs) << i;
        EXPECT_EQ(state.Z.rel, expected[i].zRel) << i;
        EXPECT_EQ(state.buttons, expected[i].buttons) << i;
    }
    EXPECT_EQ(log.entries[2].button, OIS::MB_Right);
    EXPECT_EQ(log.entries[4].kind, "key-down");
    EXPECT_EQ(log.entries[4].key, OIS::KC_DELETE);
    EXPECT_EQ(log.entries[4].text, 127u);
    EXPECT_EQ(log.entries[5].kind, "key-up");
}

TEST(InputManager, PointerFollowsTheDevicesAndInjectedEventsAlike)
{
    FakeMouse mouse;
    InputManager input;
    input.attachDevices(nullptr, &mouse, 640, 360);
    EventLog log;
    input.addMouseListener(&log, "log");

    mouse.places = {{100, 50}, {320, 180}};
    mouse.presses = {OIS::MB_Left};
    input.capture();
    EXPECT_EQ(input.pointer().X.abs, 320);
    EXPECT_EQ(input.pointer().Y.abs, 180);
    EXPECT_EQ(input.pointer().buttons, 1);
    EXPECT_EQ(input.pointer().width, 640);

    input.injectMouseMove(0.25, 0.5, 0);
    EXPECT_EQ(input.pointer().X.abs, 160);
    EXPECT_EQ(input.pointer().Y.abs, 180);
    // The capture left the pointer at x 320, and 0.25 × 640 = 160, so X.rel is -160.
    EXPECT_EQ(input.pointer().X.rel, -160) << "rel counts from where the devices left the pointer";
    EXPECT_EQ(input.pointer().buttons, 1) << "the left button is still held";
    EXPECT_EQ(log.entries.back().state.X.abs, input.pointer().X.abs);
}

TEST(InputManager, IgnoredDevicesAreReadButReachNobody)
{
    FakeKeyboard keyboard;
    FakeMouse mouse;
    InputManager input;
    input.attachDevices(&keyboard, &mouse, 640, 360);
    EventLog log;
    input.addKeyListener(&log, "log");
    input.addMouseListener(&log, "log");
    // Puts the pointer at (320, 180) and logs one entry before the devices are ignored.
    input.injectMouseMove(0.5, 0.5, 0);
    input.setDevicesIgnored(true);

    keyboard.pressed = {OIS::KC_F12};
    mouse.places = {{10, 10}};
    mouse.presses = {OIS::MB_Left};
    input.capture();
    EXPECT_TRUE(keyboard.pressed.empty() && mouse.places.empty()) << "the devices' queues are drained";
    EXPECT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(input.pointer().X.abs, 320) << "the pointer stays where the injected events put it";
    EXPECT_EQ(input.pointer().buttons, 0);

    input.injectKey(OIS::KC_A, 'a', true);
    EXPECT_EQ(log.entries.size(), 2u) << "injected events still reach the listeners";
}
