#pragma once

#include "app/State.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Ogre
{
class AnimationState;
class Camera;
class Root;
class SceneManager;
}
class BookPages;
class BookSet;
class CameraTimeline;
class GameConsole;

// The state "End", after a game that ended. A lost game shows the fallen house under the card
// "Nobody got away". An escape shows the journal of the menu on its table: the camera flies in
// along the escape's script ("end_animation_" + flags + ".dat"), whose cues turn to the map of
// the house and then to the page of who got away ("end_" + flags + ".jpg"); the right button
// cuts the flight short, and once it is over clicks on the pages turn them. Escape, or a click
// on the last right-hand page, ends the state and with it the program.
class EndState : public State
{
public:
    static constexpr int faceCount = 16;
    static constexpr int outcomeSpread = 2;

    // escapeMarks: the game's record of who got away (see escapeFlags); killedMarks, four marks
    // "0" or "1" of who was killed, so that the page tells the dead from those who stayed behind.
    // lossCause: what the card of a lost game says under "Nobody got away".
    EndState(Ogre::Root* root, std::string escapeMarks, std::string killedMarks = "0000", std::string lossCause = "");
    ~EndState() override;

    // The four survivor flags of an escape ("1010": survivors 0 and 2 got away) read from the
    // record's six marks (survivors 0 to 3, then a vehicle other than the bus, then the bus), or
    // nothing for a lost game: survivor 0 stayed behind, or nobody boarded a vehicle. A mark
    // other than "1", or missing, counts as "0".
    static std::optional<std::string> escapeFlags(std::string_view escapeMarks);

    // Throws when an escape's set lacks its meshes.
    void enter() override;
    void exit() override;
    std::string getName() const override { return "End"; }
    Status update(const Ogre::FrameEvent& evt) override;
    bool isQuitRequested() const override { return false; }

    bool mouseMoved(const OIS::MouseEvent& evt) override;
    bool mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id) override;
    bool keyPressed(const OIS::KeyEvent& evt) override;
    bool keyReleased(const OIS::KeyEvent&) override { return true; }

    bool isLost() const { return !mFlags; }
    // "lost", or the flags of the escape.
    std::string outcome() const { return mFlags ? *mFlags : "lost"; }
    int spread() const;
    bool isTurning() const;
    bool isFlightDone() const { return mFlightDone; }
    Ogre::SceneManager* sceneManager() const { return mSceneManager; }

private:
    void buildBook();
    void turnPage(int direction);
    void endFlight();
    void showLost(bool shown) const;

    Ogre::Root* mRoot;
    // Survivors 0 to 3 aboard, then the helicopter and the bus boarded, "0" or "1" each.
    std::string mMarks;
    std::string mKilledMarks;
    std::string mLossCause;
    std::optional<std::string> mFlags;
    Status mStatus = Status::Running;
    std::unique_ptr<BookSet> mSet;
    Ogre::SceneManager* mSceneManager = nullptr;
    Ogre::Camera* mCamera = nullptr;
    std::unique_ptr<GameConsole> mGui;
    std::unique_ptr<CameraTimeline> mTimeline;
    std::unique_ptr<BookPages> mPages;
    Ogre::AnimationState* mBookOpening = nullptr;
    // Page cues that came while a sheet was turning: each turns the next sheet once it lies.
    int mPendingTurns = 0;
    bool mFlightDone = false;
    float mPointerX = 0.0f;
    float mPointerY = 0.0f;
};
