#pragma once

#include "level/LevelRecords.h"
#include "level/LevelRoles.h"
#include "level/ScriptRecords.h"

#include <string>

// Something in a level file that the game cannot use, already written to the engine log.
struct LevelProblem
{
    enum class Kind
    {
        // The file cannot be opened, read or parsed: nothing was built.
        Unreadable,
        // An entity or element was refused; the rest of the level loads.
        Rejected,
        // The engine refused to build an object (a missing mesh, a duplicate name...).
        Engine
    };

    Kind kind = Kind::Rejected;
    std::string file;
    int line = 0;
    // The entity or element concerned; empty for the whole file.
    std::string object;
    std::string message;
};

// Receives the game objects that the level-object recogniser finds in a scene file, one call
// per object, in the order the file lists them (doors and windows come after the rest, once
// every floor has been seen, still in file order among themselves). The registries that own
// each kind of object take it from here.
class LevelObjectSink
{
public:
    virtual ~LevelObjectSink() = default;

    virtual void createRoom(const RoomRecord& room) = 0;
    virtual void addMapRoom(const MapRoomRecord& room) = 0;
    virtual void setMapWayOut(const MapWayOutRecord& wayOut) = 0;
    virtual void addIdleNode(const IdleNodeRecord& node) = 0;
    virtual void addDoor(const DoorRecord& door) = 0;
    virtual void addWindow(const WindowRecord& window) = 0;
    virtual void addItemLocation(const ItemLocationRecord& location) = 0;
    virtual void addStandPoint(const StandPointRecord& standPoint) = 0;
    virtual void addItem(const ItemRecord& item) = 0;
    virtual void createSurvivor(const SurvivorRecord& survivor) = 0;
    virtual void setTuningValues(const TuningRecord& values) = 0;
    // The "roles" entity; a level without one never calls it.
    virtual void setRoles(const RoleTableRecord& roles) = 0;
    // Records of an unknown type come too (kind Unknown): the game builds nothing for them.
    virtual void addScriptTrigger(const ScriptTriggerRecord& trigger) = 0;
    virtual void addScriptAction(const ScriptActionRecord& action) = 0;

    virtual void reportProblem(const LevelProblem& problem) {}
};
