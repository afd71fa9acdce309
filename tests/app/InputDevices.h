/*
 * Test doubles for OIS input. The fake keyboard and mouse hold queued key presses, moves and
 * button presses until capture() hands them to their listener, as buffered devices do. EventLog
 * records each event it receives, in order, with its kind, pointer state, button, key and text.
 * The fakes talk to no hardware and answer queries with fixed values.
 */
#pragma once

#include <OISKeyboard.h>
#include <OISMouse.h>

#include <string>
#include <utility>
#include <vector>

// Devices that deliver what the test queued when they are captured, as buffered devices do.
class FakeKeyboard : public OIS::Keyboard
{
public:
    FakeKeyboard() : OIS::Keyboard("fake", true, 0, nullptr) {}
    void setBuffered(bool) override {}
    void capture() override
    {
        // Only presses are delivered; nothing here sends a key release. A listener must be set
        // before capture(), because mListener is called without a check.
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
    // Each queued place is one move there; a queued press happens where the pointer is. As
    // OIS's, the relative motion counts from the capture's start.
    void capture() override
    {
        // Zeroing first means each counted move repeats the present state with no relative motion.
        mState.X.rel = mState.Y.rel = mState.Z.rel = 0;
        for (int move = 0; move < moves; ++move)
            mListener->mouseMoved(OIS::MouseEvent(this, mState));
        moves = 0;
        for (const auto& [x, y] : places)
        {
            // From (0, 0), the places (100, 50) and then (320, 180) give relative motions of (100,
            // 50) and then (220, 130).
            mState.X.rel = x - mState.X.abs;
            mState.Y.rel = y - mState.Y.abs;
            mState.X.abs = x;
            mState.Y.abs = y;
            mListener->mouseMoved(OIS::MouseEvent(this, mState));
        }
        places.clear();
        for (const OIS::MouseButtonID button : presses)
        {
            // The bit stays set because nothing here clears it, so the button still counts as held
            // in later states.
            mState.buttons |= 1 << button;
            mListener->mousePressed(OIS::MouseEvent(this, mState), button);
        }
        presses.clear();
    }
    OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
    void _initialize() override {}

    int moves = 0;
    std::vector<std::pair<int, int>> places;
    std::vector<OIS::MouseButtonID> presses;
};

// Keeps every event it is handed, with the pointer state it came with.
struct EventLog : OIS::KeyListener, OIS::MouseListener
{
    struct Entry
    {
        std::string kind;
        OIS::MouseState state;
        int button = -1;
        OIS::KeyCode key = OIS::KC_UNASSIGNED;
        unsigned int text = 0;
    };

    bool keyPressed(const OIS::KeyEvent& evt) override
    {
        // Key events carry an empty mouse state.
        entries.push_back({"key-down", {}, -1, evt.key, evt.text});
        return true;
    }
    bool keyReleased(const OIS::KeyEvent& evt) override
    {
        entries.push_back({"key-up", {}, -1, evt.key, evt.text});
        return true;
    }
    bool mouseMoved(const OIS::MouseEvent& evt) override
    {
        entries.push_back({"move", evt.state});
        return true;
    }
    bool mousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id) override
    {
        entries.push_back({"press", evt.state, id});
        return true;
    }
    bool mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id) override
    {
        entries.push_back({"release", evt.state, id});
        return true;
    }

    std::vector<Entry> entries;
};
