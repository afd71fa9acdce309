#pragma once

#include "app/State.h"
#include "states/MenuPageLayout.h"

#include <memory>
#include <string>

namespace Ogre
{
class AnimationState;
class Camera;
class Entity;
class Root;
class SceneManager;
}
class BookPages;
class BookSet;
class CameraTimeline;
class GameConsole;
class SettingsAndCredits;

// The state "Menu": the game's journal lying closed on a table. A first click opens it and the
// camera flies in along its script ("menu_animation.dat"), whose cues turn the pages to the
// main-menu spread; the right button cuts the flight short. The entries printed on that page
// start the game or the tutorial, show the settings or the credits, or quit. Once a game is
// chosen the script plays on and turns the remaining pages; a click on the last right-hand
// page, or Escape at any time, starts the chosen game. Clicks on the pages turn them by hand,
// but never while a page is turning.
class MenuState : public State
{
public:
    enum class Phase
    {
        Waiting,
        Flight,
        Menu,
        GameChosen,
        Finished
    };

    static constexpr int mainMenuSpread = 2;
    // What update() returns once a game is chosen: the status the screens' flow plays it by.
    static constexpr Status mainLevel = Status::Over;
    static constexpr Status tutorial = Status::TutorialChosen;

    // Shows itself in the environment's viewports, plays through its sound, and keeps the
    // settings' option on the environment's settings when there are any.
    explicit MenuState(Ogre::Root* root);
    ~MenuState() override;

    // Throws when the media lack the set's meshes or the menu's overlays.
    void enter() override;
    void exit() override;
    std::string getName() const override { return "Menu"; }
    Status update(const Ogre::FrameEvent& evt) override;
    bool isQuitRequested() const override { return mQuitRequested; }

    bool mouseMoved(const OIS::MouseEvent& evt) override;
    bool mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id) override;
    bool keyPressed(const OIS::KeyEvent& evt) override;
    bool keyReleased(const OIS::KeyEvent&) override { return true; }

    Phase phase() const;
    int spread() const;
    bool isTurning() const;
    bool isTutorialChosen() const { return mTutorialChosen; }
    bool isFlightDone() const { return mFlightDone; }
    bool isSettingsShown() const;
    bool isCreditsShown() const;
    // The picture on the main-menu page: plain, or with the hovered entry lit.
    std::string mainMenuTexture() const;
    const SettingsAndCredits& overlays() const { return *mOverlays; }
    const CameraTimeline& timeline() const { return *mTimeline; }
    Ogre::SceneManager* sceneManager() const { return mSceneManager; }

private:
    void buildSet();
    void start();
    void cutFlightShort();
    void turnPage(int direction);
    void turnCompleted();
    void choose(MenuPageLayout::Entry entry);
    void finish();
    void leftClick();
    void hoverBook();
    void showMainMenuEntry(MenuPageLayout::Entry entry);
    bool optionOn() const;
    void toggleOption();

    Ogre::Root* mRoot;
    Status mStatus = Status::Running;
    std::unique_ptr<BookSet> mSet;
    Ogre::SceneManager* mSceneManager = nullptr;
    Ogre::Camera* mCamera = nullptr;
    std::unique_ptr<GameConsole> mGui;
    std::unique_ptr<CameraTimeline> mTimeline;
    std::unique_ptr<BookPages> mPages;
    std::unique_ptr<SettingsAndCredits> mOverlays;
    Ogre::AnimationState* mBookOpening = nullptr;
    float mPointerX = 0.0f;
    float mPointerY = 0.0f;
    MenuPageLayout::Entry mHovered = MenuPageLayout::Entry::None;
    bool mStarted = false;
    bool mFlightDone = false;
    bool mSkip = false;
    bool mGameChosen = false;
    bool mTutorialChosen = false;
    bool mQuitRequested = false;
};
