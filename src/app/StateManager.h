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
class ViewportRegistry;
class SoundManager;
class TweenManager;

// The stack of screens. A state that finishes stays on screen under the loading overlay
// for 100 frames, then gives way to its successor.
class StateManager
{
public:
    static constexpr int loadingFrames = 100;

    // Makes the state of that name (sceneFile is for "Game"), or nothing for an unknown name.
    using StateFactory = std::function<std::unique_ptr<State>(const std::string& name, const std::string& sceneFile)>;

    StateManager(Ogre::Root* root, ViewportRegistry* viewports, SoundManager* sound, TweenManager* tweens);
    StateManager(Ogre::Root* root, ViewportRegistry* viewports, SoundManager* sound, TweenManager* tweens,
                 StateFactory factory);
    ~StateManager();

    // sceneFile, when given, is the level a "Game" plays instead of the one the menu chose.
    void changeState(const std::string& name, const std::string& sceneFile = "");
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
    std::unique_ptr<State> makeState(const std::string& name, const std::string& sceneFile) const;
    void showLoading() const;

    Ogre::Root* mRoot;
    std::vector<std::unique_ptr<State>> mStack;
    ViewportRegistry* mViewports;
    SoundManager* mSound;
    TweenManager* mTweens;
    StateFactory mFactory;
    int mCounter = 0;
    int mStatus = State::running;
};
