/*
 * Helpers shared by the level tests. prepareEngine adds the fixture folders and builds the small
 * meshes once per process; every helper that needs the engine calls it first. freshSceneManager
 * swaps in a new scene manager for each load, and meshFolder exports meshes to disk for the
 * external checker, which runLevelCheck starts through a shell. RecordingSink stores every record
 * it is handed and appends one summary line per record to calls, and LogCapture copies default-log
 * lines while it exists.
 */
#include "LevelTestSupport.h"

#include "support/HeadlessOgre.h"
#include "support/ShellCommand.h"

#include <OgreLogManager.h>
#include <OgreManualObject.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreRoot.h>
#include <OgreStringConverter.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace LevelTest
{
namespace
{
// Despite its name, it builds a single triangle. With size 0.5 the vertices span -0.5 to 0.5 on x
// and z, and 0 to 0.5 on y.
void makeBox(const std::string& name, float size)
{
    Ogre::ManualObject shape("maker_" + name);
    shape.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST, Ogre::RGN_DEFAULT);
    shape.position(-size, 0, -size);
    shape.position(size, 0, -size);
    shape.position(size, size, size);
    shape.triangle(0, 1, 2);
    shape.end();
    // Registers a mesh under the given name in the default group; the ManualObject on the stack is
    // needed only to build it.
    shape.convertToMesh(name, Ogre::RGN_DEFAULT);
}
}

void prepareEngine()
{
    // The lambda runs only on the first call, so the folders are added and the meshes built once
    // per process.
    static const bool prepared = [] {
        HeadlessOgre::addLocation(QUELLMARK_TEST_FIXTURES "/level");
        HeadlessOgre::addLocation(QUELLMARK_TEST_FIXTURES "/level/fuzz");
        makeBox("box.mesh", 0.5f);
        makeBox("floor.mesh", 5.0f);
        makeBox("can.mesh", 0.1f);
        return true;
    }();
    (void)prepared;
}

Ogre::SceneManager* freshSceneManager()
{
    // Pointer to the last scene manager handed out. A fixture's scene pointer stays valid only
    // until the next call.
    static Ogre::SceneManager* current = nullptr;
    prepareEngine();
    Ogre::Root& root = HeadlessOgre::root();
    if (current != nullptr)
        root.destroySceneManager(current);
    current = root.createSceneManager();
    return current;
}

CheckerRun runLevelCheck(const std::string& arguments, const std::string& folder)
{
    const auto checker = std::filesystem::path(QUELLMARK_GAME_EXECUTABLE).parent_path() / "quellmark-levelcheck";
    // The folder is single-quoted and the arguments are pasted in as given, so the caller must
    // quote them. 2>&1 sends standard error into the captured output.
    const std::string command = "cd '" + folder + "' && '" + checker.string() + "' " + arguments + " 2>&1";
    ShellRun run = runShell(command);
    return {run.exitCode, std::move(run.output)};
}

std::string meshFolder()
{
    static const std::string folder = [] {
        prepareEngine();
        // The process id in the folder name keeps separate test processes from sharing it. The
        // folder is filled once, with box.mesh and floor.mesh only.
        const auto path = std::filesystem::temp_directory_path() / ("quellmark-levelcheck-meshes-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        Ogre::MeshSerializer serializer;
        for (const char* name : {"box.mesh", "floor.mesh"})
        {
            const Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName(name, Ogre::RGN_DEFAULT);
            serializer.exportMesh(mesh.get(), (path / name).string());
        }
        return path.string();
    }();
    return folder;
}

std::string text(const Ogre::Vector3& v)
{
    std::ostringstream out;
    // Uses default stream formatting, so whole floats print without decimals, for example
    // "(11,2,3)".
    out << "(" << v.x << "," << v.y << "," << v.z << ")";
    return out.str();
}

void RecordingSink::createRoom(const RoomRecord& room)
{
    rooms.push_back(room);
    // The call formats here must match the expected lines in the recogniser tests character for
    // character.
    calls.push_back("room " + std::to_string(room.id) + " " + room.name + " " + room.floorMesh + " " +
                    text(room.worldPosition));
}

void RecordingSink::addMapRoom(const MapRoomRecord& room)
{
    mapRooms.push_back(room);
    calls.push_back("map room " + std::to_string(room.room));
}

void RecordingSink::setMapWayOut(const MapWayOutRecord& wayOut)
{
    mapWayOuts.push_back(wayOut);
    calls.push_back("map way out");
}

void RecordingSink::addIdleNode(const IdleNodeRecord& node)
{
    idleNodes.push_back(node);
    calls.push_back("idle " + node.entityName + " " + std::to_string(node.room) + " " + std::to_string(node.number) +
                    " " + text(node.position));
}

void RecordingSink::addDoor(const DoorRecord& door)
{
    doors.push_back(door);
    calls.push_back("door " + std::to_string(door.room1) + " " + std::to_string(door.room2) + " " +
                    std::to_string(door.number) + " " + door.material);
}

void RecordingSink::addWindow(const WindowRecord& window)
{
    windows.push_back(window);
    calls.push_back("window " + std::to_string(window.room) + " " + std::to_string(window.number) + " " + window.mesh);
}

void RecordingSink::addItemLocation(const ItemLocationRecord& location)
{
    locations.push_back(location);
    calls.push_back("location " + location.name + " " + std::to_string(location.room) + " " +
                    std::to_string(location.number) + " " + text(location.position));
}

void RecordingSink::addStandPoint(const StandPointRecord& standPoint)
{
    standPoints.push_back(standPoint);
    calls.push_back("stand " + standPoint.name + " " + std::to_string(standPoint.number) + " " +
                    std::to_string(standPoint.index) + " " + text(standPoint.position));
}

void RecordingSink::addItem(const ItemRecord& item)
{
    items.push_back(item);
    calls.push_back("item " + std::to_string(item.id) + " " + item.name);
}

void RecordingSink::createSurvivor(const SurvivorRecord& survivor)
{
    survivors.push_back(survivor);
    calls.push_back("survivor " + std::to_string(survivor.index) + " " + survivor.name + " " + text(survivor.position));
}

void RecordingSink::setTuningValues(const TuningRecord& values)
{
    tunings.push_back(values);
    // Only the number of tuning values is written, for example "tuning 95".
    calls.push_back("tuning " + std::to_string(values.values.size()));
}

void RecordingSink::setRoles(const RoleTableRecord& table)
{
    roleTables.push_back(table);
    calls.push_back("roles " + std::to_string(table.entries.size()));
}

void RecordingSink::addScriptTrigger(const ScriptTriggerRecord& trigger)
{
    triggers.push_back(trigger);
    calls.push_back("trigger " + std::to_string(trigger.id) + " " + trigger.type);
}

void RecordingSink::addScriptAction(const ScriptActionRecord& action)
{
    actions.push_back(action);
    calls.push_back("action " + std::to_string(action.trigger) + " " + action.type);
}

void RecordingSink::reportProblem(const LevelProblem& problem)
{
    // Problems are stored but add no line to calls, so calls lists only records.
    problems.push_back(problem);
}

std::vector<LevelProblem> RecordingSink::problemsOf(LevelProblem::Kind kind) const
{
    // Keeps the problems in the order they were reported.
    std::vector<LevelProblem> found;
    for (const LevelProblem& problem : problems)
        if (problem.kind == kind)
            found.push_back(problem);
    return found;
}

LogCapture::LogCapture()
{
    prepareEngine();
    // The listener stays registered until the destructor removes it, so the capture must be
    // destroyed while the log manager still exists.
    Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this);
}

LogCapture::~LogCapture()
{
    Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(this);
}

void LogCapture::messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&)
{
    lines.push_back(message);
}

bool LogCapture::contains(const std::string& part) const
{
    return count(part) > 0;
}

int LogCapture::count(const std::string& part) const
{
    int found = 0;
    for (const std::string& line : lines)
        found += line.find(part) != std::string::npos ? 1 : 0;
    return found;
}

// sink is declared before loader, so it already exists when loader is built with it; the load
// itself runs only in the body, after both exist.
LoadedFixture::LoadedFixture(const std::string& file) : scene(freshSceneManager())
{
    loader.loadScene(file, Ogre::RGN_DEFAULT, scene);
}
}
