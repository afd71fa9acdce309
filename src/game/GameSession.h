#pragma once

#include "base/ServiceBinding.h"

#include <OgreFrameListener.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Ogre
{
class Root;
class SceneManager;
}
class BusStages;
class CharacterManager;
class ConversationLauncher;
class DotSceneLoader;
class ExitRegistry;
class GameMusic;
class GameStatistics;
class HelicopterDescent;
class IdleWalkOrders;
class ItemManager;
class MapOverlay;
class MovableOverlayRegistry;
class ObjectiveMenu;
class OnomatopoeiaManager;
class PlayerRequests;
class RoomManager;
class RoutePlanner;
class ScriptRegistry;
class TextTable;
class TuningTable;
class WalkMap;

// One play-through of one level, with a screen or without one (the balance run, the frame
// benchmark). It owns the game's registries and binds each on the environment for its own
// life; all are cleared before any of them goes. Entering builds the level from its scene file;
// each frame the game is not paused then advances, unless the frame took droppedFrame or more,
// in this order: moving overlays, the exits' attack and then the rooms' largest exit damage,
// onomatopoeias, conversations, the statistics clock, the map, the scripts, and last the
// roster; then the elapsed-time script events. One second into the game the level is set up
// (walk maps, the level's first objectives).
class GameSession
{
public:
    // A frame this long or longer is left out of the game.
    static constexpr float droppedFrame = 0.4f;
    static constexpr float levelSetUpClock = 1.0f;

    // sceneFile: read from the engine's default group. cardHeld is told when an objective card
    // starts and stops holding the game, which the one who runs the session pauses for.
    GameSession(Ogre::Root& root, std::string sceneFile, std::function<void(bool held)> cardHeld);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Makes the scene and builds the level in it: its registries' level-start passes, the
    // walk map and routes, the statistics, the survivors in their start rooms, the map.
    void enter();
    // Takes the level's scene down; the registries stay until the session goes.
    void leave();
    // Starts the game's music, where there is sound.
    void startMusic();

    // One frame the game is not paused in: the game advances (a dropped frame aside) while it
    // goes on, the helicopter flies, and a game that has ended clears its moving overlays.
    void frame(const Ogre::FrameEvent& evt);
    // Runs the level set-up once the clock has passed one second, paused or not.
    void setUpWhenDue();
    // The game ends now (the way out taken, the console's escape).
    void end() { mOver = true; }
    // The console's escape: the record gets the six marks (survivors 0 to 3, the helicopter,
    // the minibus) and the game is over.
    void endWithEscape(const std::string& marks);

    const std::string& sceneFile() const { return mSceneFile; }
    float clock() const { return mClock; }
    bool isOver() const { return mOver; }
    bool isLevelSetUp() const { return mLevelSetUp; }
    bool isMusicLayerRaised() const;
    Ogre::SceneManager* sceneManager() const { return mSceneManager; }
    // Made on entering.
    RoutePlanner* routes() const { return mRoutes.get(); }
    // What the player asks of the survivors, by gesture, console or random player. Made on entering.
    PlayerRequests& requests() const { return *mRequests; }
    MapOverlay* map() const { return mMap.get(); }
    ObjectiveMenu& objectiveMenu() const { return *mObjectiveMenu; }
    CharacterManager& roster() const { return *mRoster; }

private:
    void advance(const Ogre::FrameEvent& evt);
    void loadLevel();
    void startWalking();
    void setUpLevel();
    // Once the game is over, the loading screen that leads to the end shows how it ended: the
    // fallen house after a lost game, the way out after an escape; a lost game's cause is
    // recorded for its end card.
    void showOutcomeWhileLoading();
    // "The house has fallen" when every room is lost, else "Maren was killed in the garage"
    // when survivor 0 is dead, else "Everyone panicked".
    static std::string lossCause();
    static bool isEveryRoomLost();

    Ogre::Root& mRoot;
    std::string mSceneFile;
    float mClock = 0.0f;
    bool mOver = false;
    bool mLevelSetUp = false;
    bool mOutcomeShown = false;
    Ogre::SceneManager* mSceneManager = nullptr;
    std::unique_ptr<DotSceneLoader> mSceneLoader;

    std::unique_ptr<MovableOverlayRegistry> mOverlays;
    std::unique_ptr<TuningTable> mTuning;
    std::unique_ptr<TextTable> mTexts;
    std::unique_ptr<ItemManager> mItems;
    std::unique_ptr<RoomManager> mRooms;
    std::unique_ptr<CharacterManager> mRoster;
    std::unique_ptr<ExitRegistry> mExits;
    std::unique_ptr<OnomatopoeiaManager> mOnomatopoeias;
    std::unique_ptr<ConversationLauncher> mConversations;
    std::unique_ptr<ObjectiveMenu> mObjectiveMenu;
    std::unique_ptr<ScriptRegistry> mScripts;
    std::unique_ptr<GameStatistics> mStatistics;
    std::unique_ptr<WalkMap> mWalkMap;
    std::unique_ptr<RoutePlanner> mRoutes;
    std::unique_ptr<IdleWalkOrders> mIdleWalks;
    std::unique_ptr<PlayerRequests> mRequests;
    std::unique_ptr<MapOverlay> mMap;
    std::unique_ptr<GameMusic> mMusic;
    std::unique_ptr<BusStages> mBusStages;
    std::unique_ptr<HelicopterDescent> mHelicopter;

    // After every object they bind: all are cleared before any goes.
    std::optional<ServiceBinding<ObjectiveDisplay>> mObjectivesBound;
    std::optional<ServiceBinding<LevelScripts>> mScriptsBound;
    std::optional<ServiceBinding<MessageOverlays>> mMessagesBound;
    std::optional<ServiceBinding<TuningTable>> mTuningBound;
    std::optional<ServiceBinding<TextTable>> mTextsBound;
    std::optional<ServiceBinding<ItemManager>> mItemsBound;
    std::optional<ServiceBinding<RoomManager>> mRoomsBound;
    std::optional<ServiceBinding<SurvivorRoster>> mRosterBound;
    std::optional<ServiceBinding<ExitRegistry>> mExitsBound;
    std::optional<ServiceBinding<Onomatopoeias>> mOnomatopoeiasBound;
    std::optional<ServiceBinding<Conversations>> mConversationsBound;
    std::optional<ServiceBinding<GameStatistics>> mStatisticsBound;
    std::optional<ServiceBinding<WalkMap>> mWalkMapBound;
    std::optional<ServiceBinding<IdleWalks>> mIdleWalksBound;
    std::optional<ServiceBinding<MapDisplay>> mMapBound;
};
