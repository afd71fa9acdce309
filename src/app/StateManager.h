#pragma once

#include "app/ScreenFlow.h"
#include "app/State.h"

#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class Root;
}

// The stack of screens, in the order its flow gives. A state that ends stays on screen under
// the loading overlay for 100 frames, then gives way to its successor, which the flow makes
// after the ended state's exit() and before its release. Without a successor the stack
// empties, and the program ends.
class StateManager
{
public:
    static constexpr int loadingFrames = 100;

    // Shared: the application keeps it to make its stack once the engine runs.
    using StateFactory = std::shared_ptr<const ScreenFlow>;

    // root is only named in the start-up trace.
    StateManager(Ogre::Root* root, StateFactory flow);
    ~StateManager();

    // sceneFile, when given, is the level a "Game" plays instead of the main one.
    void changeState(const std::string& name, const std::string& sceneFile = "");
    // The start that skips the intro, on the flow's choice.
    void skipIntro();
    // False once the program should stop.
    bool frame(const Ogre::FrameEvent& evt);
    // The top state exits and gives way to the flow's successor at once.
    void returnFromState(State::Status status);

    bool isEmpty() const { return mStack.empty(); }
    // The top state's name, or nothing when the stack is empty.
    std::string topName() const;
    State::Status status() const { return mStatus; }

    bool mouseMoved(const OIS::MouseEvent& evt);
    bool mousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id);
    bool mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id);
    bool keyPressed(const OIS::KeyEvent& evt);
    bool keyReleased(const OIS::KeyEvent& evt);

private:
    // Pushes and enters the state; false for none.
    bool enter(std::unique_ptr<State> state);
    void showLoading() const;

    std::vector<std::unique_ptr<State>> mStack;
    StateFactory mFlow;
    int mCounter = 0;
    State::Status mStatus = State::Status::Running;
};
