#pragma once

#include "app/State.h"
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
class CharacterManager;
class ConversationLauncher;
class DotSceneLoader;
class ExitRegistry;
class GameConsole;
class IdleWalkOrders;
class GameStatistics;
class InGameMenu;
class ItemManager;
class MapOverlay;
class MovableOverlayRegistry;
class ObjectiveMenu;
class OnomatopoeiaManager;
class RoomManager;
class RosterHud;
class RoutePlanner;
class ScriptRegistry;
class TextTable;
class TuningTable;
class WalkMap;

// The state "Game": one play-through of one level. It makes the game's registries and sets
// them on the environment for its life. Entering builds the level from its scene file with
// them, the debug console, the viewports and the music (each only where the application has a
// window, viewports and sound: without them the game plays unseen); every frame then advances the game,
// through the environment's services, in a fixed order, unless the game is paused or the
// frame took 0.4 s or more. One second into the game the level is set up (walk maps, first objectives).
// Pause pauses, Delete shows the console (GameConsole), Return runs its line, Escape opens the
// pause menu.
class GameState : public State
{
public:
    // A frame this long or longer is left out of the game.
    static constexpr float droppedFrame = 0.4f;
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
    float clock() const { return mClock; }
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
    bool isLevelSetUp() const { return mLevelSetUp; }
    bool isMusicLayerRaised() const { return mMusicLayerRaised; }
    InGameMenu& inGameMenu() { return *mInGameMenu; }
    ObjectiveMenu& objectiveMenu() { return *mObjectiveMenu; }
    // Made when the level is entered.
    MapOverlay* map() const { return mMap.get(); }
    Ogre::SceneManager* sceneManager() const { return mSceneManager; }
    // Lowers the called helicopter's place for a frame of dt seconds, at one pace whatever the
    // frame rate; true once it is down.
    static bool lowerHelicopter(Ogre::SceneNode& pad, float dt);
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
    void advanceGame(const Ogre::FrameEvent& evt);
    void flyHelicopter(float dt);
    void setUpLevel();
    void loadLevel();
    void startViewports();
    void startMusic();
    // The console's escape: the record gets the six marks and the game is over.
    void endWithEscape(const std::string& marks);
    // Writes where the main view shows the entity's centre.
    void locate(const std::string& entityName) const;
    void writeToConsole(const std::string& line) const;
    void startWalking();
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

    std::unique_ptr<DotSceneLoader> mSceneLoader;
    std::string mSceneFile;
    float mClock = 0.0f;
    Ogre::Root* mRoot;
    std::unique_ptr<TuningTable> mTuning;
    std::unique_ptr<TextTable> mTexts;
    std::unique_ptr<MovableOverlayRegistry> mOverlays;
    Ogre::SceneManager* mSceneManager = nullptr;
    std::unique_ptr<ItemManager> mItems;
    std::unique_ptr<RoomManager> mRooms;
    std::unique_ptr<CharacterManager> mRoster;
    // Made once the survivors are in their start rooms; goes before them.
    std::unique_ptr<RosterHud> mHud;
    std::unique_ptr<ExitRegistry> mExits;
    std::unique_ptr<OnomatopoeiaManager> mOnomatopoeias;
    std::unique_ptr<ConversationLauncher> mConversations;
    std::unique_ptr<GameStatistics> mStatistics;
    std::unique_ptr<ScriptRegistry> mScripts;
    std::unique_ptr<WalkMap> mWalkMap;
    std::unique_ptr<RoutePlanner> mRoutes;
    std::unique_ptr<IdleWalkOrders> mIdleWalks;
    std::unique_ptr<GamePointer> mPointer;
    std::unique_ptr<MapOverlay> mMap;
    float mTabWidthFraction = 0.3f;
    float mTabHeightFraction = 0.17f;
    float mTabWidth = 0.0f;
    float mTabHeight = 0.0f;
    std::array<TabZone, 4> mTabZones{};
    unsigned int mWindowWidth = 0;
    unsigned int mWindowHeight = 0;
    Status mStatus = playing;
    bool mLevelSetUp = false;
    bool mMusicLayerRaised = false;
    std::unique_ptr<InGameMenu> mInGameMenu;
    std::unique_ptr<ObjectiveMenu> mObjectiveMenu;
    std::bitset<3> mPauses;
    bool mLeftButtonDown = false;
    bool mRightButtonDown = false;
    std::unique_ptr<GameConsole> mConsole;
    float mPointerX = 0.0f;
    float mPointerY = 0.0f;
    float mPointerRelativeX = 0.0f;
    float mPointerRelativeY = 0.0f;
};
