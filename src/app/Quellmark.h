#pragma once

#include "app/CommandLine.h"
#include "app/StateManager.h"
#include "base/Environment.h"
#include "base/ServiceBinding.h"

#include <OISKeyboard.h>
#include <OISMouse.h>
#include <OgreConfigFile.h>
#include <OgreFrameListener.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Ogre
{
class OverlaySystem;
class RenderWindow;
class Root;
class Viewport;
}
class FrameProfile;
class InputManager;
class InputRecorder;
class InputReplayer;
class ScreenFader;
class Settings;
class SoundManager;
class TweenManager;
class ViewportRegistry;

// The application: constructing it runs the whole game, from the engine's set-up through
// the render loop until F12, a closed window or an empty state stack. It holds the environment
// and sets the engine's services on it; the states come from the factory it is given.
class Quellmark : public Ogre::FrameListener, public OIS::KeyListener, public OIS::MouseListener
{
public:
    Quellmark(const LaunchOptions& options, StateManager::StateFactory states);
    ~Quellmark() override;

    bool frameStarted(const Ogre::FrameEvent& evt) override;
    bool frameRenderingQueued(const Ogre::FrameEvent& evt) override;

    bool mouseMoved(const OIS::MouseEvent& evt) override;
    bool mousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id) override;
    bool keyPressed(const OIS::KeyEvent& evt) override;
    bool keyReleased(const OIS::KeyEvent& evt) override;

private:
    bool setup();
    void shutdown();
    bool configureVideo();
    // --replay: reads the recording and takes its level, time step and seed. Throws naming
    // the file and line of what is wrong, before anything opens.
    void loadReplay();
    // --record: draws a seed if none was given and writes the recording's header.
    void startRecording();
    void writeScreenshot(const std::string& file);
    // The file this frame's picture goes to, none when the frame leaves no picture.
    std::optional<std::string> screenshotOfFrame() const;
    // The GUI draws itself from a frame listener of its own, in no set order with this one:
    // held back, it leaves the drawing of the screenshot's frame to this one. False when there
    // is no GUI.
    bool holdGuiBack(bool held);
    // --profile: the window shows the level alone, without the GUI, the overlays and the
    // viewports drawn over the level, or shows them again as they were.
    void showLevelAlone(bool alone);
    bool stop();

    Environment mEnvironment;
    LaunchOptions mOptions;
    StateManager::StateFactory mStateFactory;
    std::unique_ptr<Ogre::Root> mRoot;
    std::unique_ptr<Ogre::OverlaySystem> mOverlaySystem;
    Ogre::RenderWindow* mWindow = nullptr;
    // Each set on the environment while it exists (made in the constructor, where their types are known).
    BoundService<ViewportRegistry> mViewports;
    BoundService<SoundManager> mSound;
    BoundService<Settings> mSettings;
    std::unique_ptr<InputManager> mInput;
    std::unique_ptr<InputRecorder> mRecorder;
    std::unique_ptr<InputReplayer> mReplayer;
    std::unique_ptr<StateManager> mStates;
    BoundService<TweenManager> mTweens;
    BoundService<ScreenFader> mFader;
    std::unique_ptr<FrameProfile> mProfile;
    // What showLevelAlone turned off, to turn on again.
    std::vector<std::pair<Ogre::Viewport*, bool>> mHiddenLayers;
    bool mLevelAlone = false;
    bool mRunning = false;
    long mFramesStarted = 0;
    bool mScreenshotWritten = false;
    bool mGuiHeldBack = false;
    Ogre::ConfigFile mResourceConfig;
};
