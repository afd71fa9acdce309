#pragma once

#include "app/State.h"

#include <OgreMaterial.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class Camera;
class Rectangle2D;
class Root;
class SceneManager;
}

// The opening slideshow: full-screen pictures faded in from black, two seconds each.
// Escape skips it.
class IntroState : public State
{
public:
    // Shows itself in the environment's viewports, under its fader.
    explicit IntroState(Ogre::Root* root);
    ~IntroState() override;

    void enter() override;
    void exit() override;
    std::string getName() const override { return "Intro"; }
    Status update(const Ogre::FrameEvent& evt) override;
    bool isQuitRequested() const override { return false; }

    bool mouseMoved(const OIS::MouseEvent&) override { return true; }
    bool mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool keyPressed(const OIS::KeyEvent&) override { return true; }
    bool keyReleased(const OIS::KeyEvent& evt) override;

    // The slide on screen, or -1 before enter().
    int currentSlide() const { return static_cast<int>(mNextSlide) - 1; }

private:
    void showNextSlide();

    Ogre::Root* mRoot;
    Ogre::SceneManager* mSceneManager = nullptr;
    Ogre::Camera* mCamera = nullptr;
    std::vector<std::string> mSlideNames;
    std::vector<Ogre::MaterialPtr> mSlideMaterials;
    std::uint16_t mNextSlide = 0;
    std::unique_ptr<Ogre::Rectangle2D> mBackground;
    float mElapsed = 0.0f;
    bool mRunning = true;
};
