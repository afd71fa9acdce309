#include "app/InputManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Devices that deliver what the test queued when they are captured, as buffered devices do.
class FakeKeyboard : public OIS::Keyboard
{
public:
    FakeKeyboard() : OIS::Keyboard("fake", true, 0, nullptr) {}
    void setBuffered(bool) override {}
    void capture() override
    {
        for (const OIS::KeyCode key : pressed)
            mListener->keyPressed(OIS::KeyEvent(this, key, 0));
        pressed.clear();
    }
    OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
    void _initialize() override {}
    bool isKeyDown(OIS::KeyCode) const override { return false; }
    const std::string& getAsString(OIS::KeyCode) override { return name; }
    void copyKeyStates(char keys[256]) const override {}

    std::vector<OIS::KeyCode> pressed;
    std::string name = "key";
};

class FakeMouse : public OIS::Mouse
{
public:
    FakeMouse() : OIS::Mouse("fake", true, 0, nullptr) {}
    void setBuffered(bool) override {}
    void capture() override
    {
        for (int move = 0; move < moves; ++move)
            mListener->mouseMoved(OIS::MouseEvent(this, mState));
        moves = 0;
    }
    OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
    void _initialize() override {}

    int moves = 0;
};

struct Recorder : OIS::KeyListener, OIS::MouseListener
{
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
    Recorder zed("zed", journal), abe("abe", journal);
    input.addKeyListener(&zed, "zed");
    input.addMouseListener(&zed, "zed");
    input.addKeyListener(&abe, "abe");
    input.addMouseListener(&abe, "abe");

    keyboard.pressed = {OIS::KC_A};
    mouse.moves = 1;
    input.capture();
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
    input.mouseMoved(OIS::MouseEvent(nullptr, OIS::MouseState()));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(input.mouse(), nullptr);
}

TEST(InputManager, MouseAreaIsTheWindowSizeAtInitialisation)
{
    FakeMouse mouse;
    InputManager input;
    input.attachDevices(nullptr, &mouse, 1024, 600);
    EXPECT_EQ(mouse.getMouseState().width, 1024);
    EXPECT_EQ(mouse.getMouseState().height, 600);
}
