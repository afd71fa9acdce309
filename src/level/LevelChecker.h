#pragma once

#include "level/LevelObjectSink.h"

#include <string>
#include <vector>

namespace Ogre
{
class SceneManager;
}

// What a level designer wants to know about a scene file before the game trips over it:
// loads the file with the game's own loader, collects every object the recogniser finds,
// and checks the cross-references the game relies on later (stand points and their item
// locations, items and their spawn locations, script triggers and actions and what they name,
// room numbering and cameras, barricade templates, survivors, the rooms of the building map, the roles).
class LevelChecker : public LevelObjectSink
{
public:
    enum class Outcome { Clean = 0, Problems = 1, Unreadable = 2 };

    // Loads the scene into sceneManager, which should be empty.
    void checkScene(const std::string& fileName, const std::string& groupName, Ogre::SceneManager* sceneManager);
    // Loads a text table and checks it holds what the game asks of every survivor.
    void checkTexts(const std::string& path);
    // Where the sounds of play_sound actions are looked for, as the game does (folder + file);
    // before checkScene. Without one they are not checked.
    void addSoundFolder(const std::string& folder) { mSoundFolders.push_back(folder); }

    Outcome outcome() const;
    // False when the scene file could not be read or parsed: there is nothing to sum up.
    bool sceneRead() const { return mSceneRead; }
    // What the level holds, one object a line.
    std::string summary() const;
    // "file:line: object: message", in the order found.
    const std::vector<std::string>& problems() const { return mProblems; }

    // Both are used by names written in scripts and by the game's lookups.
    static std::string twoDigits(int number);
    static std::string exitName(const DoorRecord& door);
    static std::string exitName(const WindowRecord& window);

    void createRoom(const RoomRecord& room) override;
    void addMapRoom(const MapRoomRecord& room) override;
    void setMapWayOut(const MapWayOutRecord& wayOut) override;
    void addIdleNode(const IdleNodeRecord& node) override;
    void addDoor(const DoorRecord& door) override;
    void addWindow(const WindowRecord& window) override;
    void addItemLocation(const ItemLocationRecord& location) override;
    void addStandPoint(const StandPointRecord& standPoint) override;
    void addItem(const ItemRecord& item) override;
    void createSurvivor(const SurvivorRecord& survivor) override;
    void setTuningValues(const TuningRecord& values) override;
    void setRoles(const RoleTableRecord& roles) override;
    void addScriptTrigger(const ScriptTriggerRecord& trigger) override;
    void addScriptAction(const ScriptActionRecord& action) override;
    void reportProblem(const LevelProblem& problem) override;

private:
    void problem(int line, const std::string& object, const std::string& message);
    void checkCrossReferences(const std::vector<std::string>& entityNames, const Ogre::SceneManager& sceneManager);
    void checkRooms(const Ogre::SceneManager& sceneManager);
    // Every floor has one place on the map and every place a floor.
    void checkMap();
    void checkStandPoints();
    void checkItems();
    void checkSurvivors();
    void checkScripts();
    // The items and rooms the triggers wait for.
    void checkTriggerReferences();
    // The survivors, sounds, objective cards and objective lines the actions name.
    void checkActionReferences();
    void checkTemplates(const std::vector<std::string>& entityNames);
    // Every role given once, to an item or place that exists and to no other role's.
    void checkRoles();
    std::string rolesSummary() const;
    bool hasRoom(int id) const;
    bool hasItem(int id) const;
    // The stand points the game links to each location, by name as it does.
    std::vector<std::string> linkedStandPoints(const ItemLocationRecord& location) const;

    std::string mFile;
    bool mUnreadable = false;
    bool mSceneRead = false;
    std::vector<RoomRecord> mRooms;
    std::vector<MapRoomRecord> mMapRooms;
    std::vector<MapWayOutRecord> mMapWayOuts;
    std::vector<IdleNodeRecord> mIdleNodes;
    std::vector<DoorRecord> mDoors;
    std::vector<WindowRecord> mWindows;
    std::vector<ItemLocationRecord> mLocations;
    std::vector<StandPointRecord> mStandPoints;
    std::vector<ItemRecord> mItems;
    std::vector<SurvivorRecord> mSurvivors;
    std::vector<TuningRecord> mTunings;
    std::vector<RoleTableRecord> mRoleTables;
    std::vector<ScriptTriggerRecord> mTriggers;
    std::vector<ScriptActionRecord> mActions;
    std::vector<std::string> mProblems;
    std::vector<std::string> mSoundFolders;
    std::string mTextsSummary;
};
