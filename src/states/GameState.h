#pragma once

#include "app/State.h"
#include "game/GameSession.h"
#include "states/GamePointer.h"

#include <array>
#include <bitset>
#include <memory>
#include <string>

namespace Ogre
{
class Entity;
class Root;
class SceneManager;
class SceneNode;
}
class GameConsole;
struct ConsoleCommand;
class InGameMenu;
class MapOverlay;
class ObjectiveMenu;
class RosterHud;

// The state "Game": the screen of one play-through of one level. The game itself is its
// GameSession; the screen routes the pointer and the keys, shows the views, the survivors' tabs,
// the debug console and the pause menu (the console, the views and the music only where the
// application has a window, viewports and sound: without them the game plays unseen), and holds
// the game while paused. Pause pauses, Delete shows the console (GameConsole), Return runs its
// line, Escape opens the pause menu.
class GameState : public State
{
public:
    // A frame this long or longer is left out of the game.
    static constexpr float droppedFrame = GameSession::droppedFrame;
    static constexpr Status playing = Status::Running;
    static constexpr Status over = Status::Over;
    static constexpr Status left = Status::Left;

    // sceneFile: "scene.scene" or "tutorial.scene", read from the engine's default group.
    // Throws when the media lack the pause menu.
    GameState(Ogre::Root* root, std::string sceneFile);
    ~GameState() override;

    void enter() override;
    void exit() override;
    std::string getName() const override { return "Game"; }
    Status update(const Ogre::FrameEvent& evt) override;
    bool isQuitRequested() const override { return false; }

    bool mouseMoved(const OIS::MouseEvent& evt) override;
    bool mousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id) override;
    bool keyPressed(const OIS::KeyEvent& evt) override;
    bool keyReleased(const OIS::KeyEvent& evt) override;

    // What Return does with the console's line: look through another room's camera, or
    // frighten the selected survivor; anything else is discarded.
    void runConsoleCommand(const std::string& text);

    const std::string& sceneFile() const { return mSceneFile; }
    float clock() const { return mSession->clock(); }
    Status status() const { return mStatus; }
    // Why the game stands still: play resumes when no reason is left.
    enum class PauseReason
    {
        Player,
        Menu,
        Objective
    };
    bool isPaused() const { return mPauses.any(); }
    bool isPausedFor(PauseReason reason) const { return mPauses.test(static_cast<std::size_t>(reason)); }
    void pause(PauseReason reason, bool on) { mPauses.set(static_cast<std::size_t>(reason), on); }
    bool isLevelSetUp() const { return mSession->isLevelSetUp(); }
    bool isMusicLayerRaised() const { return mSession->isMusicLayerRaised(); }
    InGameMenu& inGameMenu() { return *mInGameMenu; }
    ObjectiveMenu& objectiveMenu() { return mSession->objectiveMenu(); }
    GameSession& session() { return *mSession; }
    // Made when the level is entered.
    MapOverlay* map() const { return mSession->map(); }
    Ogre::SceneManager* sceneManager() const { return mSession->sceneManager(); }
    // Made when the level is entered.
    GamePointer* pointer() const { return mPointer.get(); }

    struct TabZone
    {
        float xFraction;
        float yFraction;
        float x;
        float y;
    };
    // The four survivors' tabs in the screen corners: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    const std::array<TabZone, 4>& tabZones() const { return mTabZones; }
    float tabWidth() const { return mTabWidth; }
    float tabHeight() const { return mTabHeight; }

private:
    void startViewports();
    // Writes where the main view shows the entity's centre.
    void locate(const std::string& entityName) const;
    // A request typed into the console, asked of the survivor it names; the answer to show.
    std::string request(const ConsoleCommand& command) const;
    void writeToConsole(const std::string& line) const;
    // Each mouse event carries the pointer's place: a press may come before the move that brought it there.
    void followPointer(const OIS::MouseState& state);
    // What lies under the pointer: a tab, the map while it shows, else the scene.
    GamePointer::Target targetAtPointer(bool dragging);
    int tabAt(float x, float y) const;
    // The element of the survivor's tab under the pointer ("ActionIcon0"...), empty for none.
    std::string tabElementAt(int tab) const;
    // The entity a click at the pointer means, through the main view.
    Ogre::Entity* pickAtPointer(bool dragging);
    int viewedRoom() const;

    std::string mSceneFile;
    Ogre::Root* mRoot;
    std::unique_ptr<InGameMenu> mInGameMenu;
    // Goes after everything of the screen that reaches the game.
    std::unique_ptr<GameSession> mSession;
    // Made once the survivors are in their start rooms; goes before them.
    std::unique_ptr<RosterHud> mHud;
    std::unique_ptr<GamePointer> mPointer;
    float mTabWidthFraction = 0.3f;
    float mTabHeightFraction = 0.17f;
    float mTabWidth = 0.0f;
    float mTabHeight = 0.0f;
    std::array<TabZone, 4> mTabZones{};
    unsigned int mWindowWidth = 0;
    unsigned int mWindowHeight = 0;
    Status mStatus = playing;
    std::bitset<3> mPauses;
    bool mLeftButtonDown = false;
    bool mRightButtonDown = false;
    std::unique_ptr<GameConsole> mConsole;
    float mPointerX = 0.0f;
    float mPointerY = 0.0f;
    float mPointerRelativeX = 0.0f;
    float mPointerRelativeY = 0.0f;
};
