#pragma once

#include "level/DotSceneLoader.h"
#include "level/LevelObjectSink.h"

#include <OgreLog.h>
#include <OgreSceneManager.h>

#include <sstream>
#include <string>
#include <vector>

// Shared by the level tests: the fixture folder in the engine's "General" group, small
// meshes made in code, a sink that writes down what the recogniser hands on, and the
// engine log's lines.
namespace LevelTest
{
// Adds tests/fixtures/level and its fuzz/ folder to "General" and makes "box.mesh", "floor.mesh"
// and "can.mesh" (once).
void prepareEngine();
// A new generic scene manager; the previous one given out is destroyed first.
Ogre::SceneManager* freshSceneManager();

std::string text(const Ogre::Vector3& v);

struct CheckerRun
{
    int exitCode = -1;
    std::string output;
};
// Runs quellmark-levelcheck with these arguments (quoted by the caller) from that folder,
// standard error folded into the output.
CheckerRun runLevelCheck(const std::string& arguments, const std::string& folder);
// A folder holding "box.mesh" and "floor.mesh" as files, for the checker's --media.
std::string meshFolder();

struct RecordingSink : LevelObjectSink
{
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

    std::vector<LevelProblem> problemsOf(LevelProblem::Kind kind) const;

    // One line per call, in call order.
    std::vector<std::string> calls;
    std::vector<RoomRecord> rooms;
    std::vector<MapRoomRecord> mapRooms;
    std::vector<MapWayOutRecord> mapWayOuts;
    std::vector<IdleNodeRecord> idleNodes;
    std::vector<DoorRecord> doors;
    std::vector<WindowRecord> windows;
    std::vector<ItemLocationRecord> locations;
    std::vector<StandPointRecord> standPoints;
    std::vector<ItemRecord> items;
    std::vector<SurvivorRecord> survivors;
    std::vector<TuningRecord> tunings;
    std::vector<RoleTableRecord> roleTables;
    std::vector<ScriptTriggerRecord> triggers;
    std::vector<ScriptActionRecord> actions;
    std::vector<LevelProblem> problems;
};

// Lines written to the engine's default log while it lives.
class LogCapture : public Ogre::LogListener
{
public:
    LogCapture();
    ~LogCapture() override;
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool maskDebug,
                       const Ogre::String& logName, bool& skipThisMessage) override;
    bool contains(const std::string& part) const;
    // Lines containing the text.
    int count(const std::string& part) const;

    std::vector<std::string> lines;
};

// Loads a fixture of tests/fixtures/level into a fresh scene manager.
struct LoadedFixture
{
    explicit LoadedFixture(const std::string& file);

    RecordingSink sink;
    Ogre::SceneManager* scene = nullptr;
    DotSceneLoader loader{sink};
};
}
