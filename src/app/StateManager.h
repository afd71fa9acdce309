#pragma once

#include "app/State.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class Root;
}

// The stack of screens, run in the order Intro, Menu, Game, End. A state that finishes stays
// on screen under the loading overlay for 100 frames, then gives way to its successor, which is
// made after the finished state's exit() and before its release. A state the factory does not
// make is passed over: with no menu the intro leads to the game, and with no end screen a
// finished game ends the program.
class StateManager
{
public:
    static constexpr int loadingFrames = 100;

    // Makes the state of that name (sceneFile is for "Game"), or nothing for an unknown name.
    using StateFactory = std::function<std::unique_ptr<State>(const std::string& name, const std::string& sceneFile)>;

    // root is only named in the start-up trace.
    StateManager(Ogre::Root* root, StateFactory factory);
    ~StateManager();

    // sceneFile, when given, is the level a "Game" plays instead of the one the menu chose.
    void changeState(const std::string& name, const std::string& sceneFile = "");
    // The first of Menu and Game that the factory makes: the start that skips the intro, and
    // what follows it.
    void skipIntro();
    // False once the program should stop.
    bool frame(const Ogre::FrameEvent& evt);
    void returnFromState(int code);

    bool isEmpty() const { return mStack.empty(); }
    // The top state's name, or nothing when the stack is empty.
    std::string topName() const;
    int status() const { return mStatus; }

    bool mouseMoved(const OIS::MouseEvent& evt);
    bool mousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id);
    bool mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id);
    bool keyPressed(const OIS::KeyEvent& evt);
    bool keyReleased(const OIS::KeyEvent& evt);

private:
    // Enters the first of names that the factory makes; false when it makes none.
    bool enterFirstOf(const std::vector<std::string>& names, const std::string& sceneFile);
    std::unique_ptr<State> makeFirstOf(const std::vector<std::string>& names, const std::string& sceneFile) const;
    // Pushes and enters the state; false for none.
    bool enter(std::unique_ptr<State> state);
    void showLoading() const;

    std::vector<std::unique_ptr<State>> mStack;
    StateFactory mFactory;
    int mCounter = 0;
    int mStatus = State::running;
};
