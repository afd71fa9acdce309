#pragma once

#include "base/RandomSource.h"

#include <string>
#include <vector>

class Conversations;
class Cursor;
class ExitRegistry;
class GameStatistics;
class IdleWalks;
class ItemManager;
class LevelScripts;
class MapDisplay;
class MessageOverlays;
class ObjectiveDisplay;
class Onomatopoeias;
class RoomManager;
class ScreenFader;
class Settings;
class SoundManager;
class SurvivorRoster;
class TextTable;
class TuningTable;
class TweenManager;
class ViewportRegistry;
class WalkMap;

// Where the game's services are found. The application sets the engine's services when it
// starts, the game state sets the game's when a game starts, and tools and tests set what they
// use; each service is set once and cleared by whoever set it. Everything else reads them
// here. A getter throws std::logic_error naming its service when it is not set: code that
// may run before a service exists, or in a game that lacks it, asks has...() first. Services not made yet are listed by
// absentServices() and logged once when a level starts.
class Environment
{
public:
    // Becomes the environment of the process; there is one at a time.
    Environment();
    ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    static Environment& get();

    // The engine's, for the whole run.
    SoundManager& sound() const;
    TweenManager& tweens() const;
    ViewportRegistry& viewports() const;
    ScreenFader& fader() const;
    Cursor& cursor() const;
    // The player's settings, kept between runs.
    Settings& settings() const;
    void setSound(SoundManager* sound) { mSound = sound; }
    void setTweens(TweenManager* tweens) { mTweens = tweens; }
    void setViewports(ViewportRegistry* viewports) { mViewports = viewports; }
    void setFader(ScreenFader* fader) { mFader = fader; }
    void setCursor(Cursor* cursor) { mCursor = cursor; }
    void setSettings(Settings* settings) { mSettings = settings; }
    bool hasSound() const { return mSound != nullptr; }
    bool hasViewports() const { return mViewports != nullptr; }
    bool hasFader() const { return mFader != nullptr; }
    bool hasCursor() const { return mCursor != nullptr; }
    bool hasSettings() const { return mSettings != nullptr; }

    // The game's, for one game.
    TuningTable& tuning() const;
    TextTable& texts() const;
    GameStatistics& statistics() const;
    RoomManager& rooms() const;
    ExitRegistry& exits() const;
    ItemManager& items() const;
    SurvivorRoster& roster() const;
    MessageOverlays& messages() const;
    Onomatopoeias& onomatopoeias() const;
    void setTuning(TuningTable* tuning) { mTuning = tuning; }
    void setTexts(TextTable* texts) { mTexts = texts; }
    void setStatistics(GameStatistics* statistics) { mStatistics = statistics; }
    void setRooms(RoomManager* rooms) { mRooms = rooms; }
    void setExits(ExitRegistry* exits) { mExits = exits; }
    void setItems(ItemManager* items) { mItems = items; }
    void setRoster(SurvivorRoster* roster) { mRoster = roster; }
    void setMessages(MessageOverlays* messages) { mMessages = messages; }
    void setOnomatopoeias(Onomatopoeias* onomatopoeias) { mOnomatopoeias = onomatopoeias; }
    bool hasTuning() const { return mTuning != nullptr; }
    bool hasTexts() const { return mTexts != nullptr; }
    bool hasStatistics() const { return mStatistics != nullptr; }
    bool hasRooms() const { return mRooms != nullptr; }
    bool hasExits() const { return mExits != nullptr; }
    bool hasItems() const { return mItems != nullptr; }
    bool hasRoster() const { return mRoster != nullptr; }
    bool hasMessages() const { return mMessages != nullptr; }
    bool hasOnomatopoeias() const { return mOnomatopoeias != nullptr; }

    // The game's, still to be made: until then has...() is false and their work is not done.
    LevelScripts& scripts() const;
    Conversations& conversations() const;
    IdleWalks& idleWalks() const;
    MapDisplay& map() const;
    ObjectiveDisplay& objectives() const;
    WalkMap& walkMap() const;
    void setScripts(LevelScripts* scripts) { mScripts = scripts; }
    void setConversations(Conversations* conversations) { mConversations = conversations; }
    void setIdleWalks(IdleWalks* idleWalks) { mIdleWalks = idleWalks; }
    void setMap(MapDisplay* map) { mMap = map; }
    void setObjectives(ObjectiveDisplay* objectives) { mObjectives = objectives; }
    void setWalkMap(WalkMap* walkMap) { mWalkMap = walkMap; }
    bool hasScripts() const { return mScripts != nullptr; }
    bool hasConversations() const { return mConversations != nullptr; }
    bool hasIdleWalks() const { return mIdleWalks != nullptr; }
    bool hasMap() const { return mMap != nullptr; }
    bool hasObjectives() const { return mObjectives != nullptr; }
    bool hasWalkMap() const { return mWalkMap != nullptr; }

    // The game's one source of chance, always there: seeded with 1 until someone reseeds it.
    RandomSource& random() { return mRandom; }

    // One line per game service that is not set, naming it and what the game does without it.
    std::vector<std::string> absentServices() const;

private:
    RandomSource mRandom;
    SoundManager* mSound = nullptr;
    TweenManager* mTweens = nullptr;
    ViewportRegistry* mViewports = nullptr;
    ScreenFader* mFader = nullptr;
    Cursor* mCursor = nullptr;
    Settings* mSettings = nullptr;
    TuningTable* mTuning = nullptr;
    TextTable* mTexts = nullptr;
    GameStatistics* mStatistics = nullptr;
    RoomManager* mRooms = nullptr;
    ExitRegistry* mExits = nullptr;
    ItemManager* mItems = nullptr;
    SurvivorRoster* mRoster = nullptr;
    MessageOverlays* mMessages = nullptr;
    Onomatopoeias* mOnomatopoeias = nullptr;
    LevelScripts* mScripts = nullptr;
    Conversations* mConversations = nullptr;
    IdleWalks* mIdleWalks = nullptr;
    MapDisplay* mMap = nullptr;
    ObjectiveDisplay* mObjectives = nullptr;
    WalkMap* mWalkMap = nullptr;
};
