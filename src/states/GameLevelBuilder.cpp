/*
 * Turns the records of a level file into game objects. Rooms and doors go into the room manager
 * and exit registry given at construction. Windows, items, stand points, survivors and script
 * entries go to the registry that current() returns, and they are left out with a log line when
 * that registry does not exist. Each build call runs inside building(), which wraps any Ogre
 * exception with the entity name, file and line. Records that break a rule are refused: they are
 * logged and kept as Rejected problems next to the problems the reader reports.
 */
#include "states/GameLevelBuilder.h"

#include "characters/SurvivorRoster.h"
#include "items/ItemRegistry.h"
#include "level/TuningTable.h"
#include "script/LevelScripts.h"
#include "siege/ExitDoor.h"
#include "siege/ExitRegistry.h"
#include "siege/ExitWindowOneSide.h"
#include "world/RoomManager.h"

#include <OgreException.h>
#include <OgreLogManager.h>

// Only references are kept, so the rooms and exits must outlive the builder.
GameLevelBuilder::GameLevelBuilder(RoomManager& rooms, ExitRegistry& exits, std::string fileName)
    : mRooms(rooms), mExits(exits), mFileName(std::move(fileName))
{
}

// Whatever went wrong inside build comes back as ERR_ITEM_NOT_FOUND. Only the original description
// survives, prefixed as "entity (file line N): description".
template <typename Build>
void GameLevelBuilder::building(const std::string& entity, int line, Build&& build)
{
    try
    {
        build();
    }
    catch (const Ogre::Exception& error)
    {
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    entity + " (" + mFileName + " line " + std::to_string(line) + "): " + error.getDescription(),
                    "GameLevelBuilder");
    }
}

void GameLevelBuilder::createRoom(const RoomRecord& room)
{
    // A second room with the same id is refused rather than thrown, so loading goes on with the
    // first floor kept.
    if (mRooms.findRoom(room.id))
        return refuse(room.fileLine, room.entityName,
                      "room " + std::to_string(room.id) + " already has a floor");
    building(room.entityName, room.fileLine, [&] {
        mRooms.createRoom(room.id, room.floorMesh, room.name, room.worldPosition, room.worldOrientation);
    });
}

void GameLevelBuilder::addIdleNode(const IdleNodeRecord& node)
{
    // This runs outside building(), so an Ogre exception raised here reaches the caller unwrapped,
    // without file or line.
    mRooms.addIdleNode(node.entityName, node.position, node.room, node.number);
}

void GameLevelBuilder::addDoor(const DoorRecord& door)
{
    // Rooms are counted as created so far, so the rooms must come before the doors in the file.
    // With three rooms, a door to room 3 is refused as "outside the rooms 0 to 2".
    for (const int room : {door.room1, door.room2})
        if (room < 0 || room >= mRooms.roomCount())
            return refuse(door.fileLine, door.entityName,
                          "room " + std::to_string(room) + " is outside the rooms 0 to " +
                              std::to_string(mRooms.roomCount() - 1) +
                              " (rooms must be numbered from 0 without gaps)");
    building(door.entityName, door.fileLine, [&] {
        mExits.add(std::make_unique<ExitDoor>(door.room1, door.room2, door.number, door.position.x, door.position.y,
                                              door.position.z, door.rotation, door.doorMesh, door.frameMesh,
                                              door.material, door.mapCoords1[0], door.mapCoords1[1],
                                              door.mapCoords2[0], door.mapCoords2[1]));
    });
}

void GameLevelBuilder::addWindow(const WindowRecord& window)
{
    // Unlike a door, a window's room is not checked against the room count.
    building(window.entityName, window.fileLine, [&] {
        mExits.add(std::make_unique<ExitWindowOneSide>(window.room, window.number, window.position.x,
                                                       window.position.y, window.position.z, window.rotation,
                                                       window.mesh, window.initialAttack));
    });
}

void GameLevelBuilder::addItemLocation(const ItemLocationRecord& location)
{
    ItemRegistry* items = ItemRegistry::current();
    // A left-out record is only logged; it never enters the problem list.
    if (!items)
        return leaveOut(location.name, "item registry");
    building(location.name, location.fileLine, [&] {
        items->addItemLocation(location.name, location.position, location.room, location.number, location.itemType,
                               static_cast<float>(location.rotation));
    });
}

void GameLevelBuilder::addStandPoint(const StandPointRecord& standPoint)
{
    ItemRegistry* items = ItemRegistry::current();
    if (!items)
        return leaveOut(standPoint.name, "item registry");
    building(standPoint.name, standPoint.fileLine, [&] {
        items->addStandPoint(standPoint.name, standPoint.position, standPoint.number, standPoint.index);
    });
}

void GameLevelBuilder::addItem(const ItemRecord& item)
{
    ItemRegistry* items = ItemRegistry::current();
    if (!items)
        return leaveOut(item.entityName, "item registry");
    building(item.entityName, item.fileLine, [&] {
        items->addItem(item.meshFile, item.id, item.name, item.spawnLocation, item.usable, item.stockable,
                       item.barricade, item.defense, item.icon, item.barricadeType, item.actionTime);
    });
}

void GameLevelBuilder::createSurvivor(const SurvivorRecord& survivor)
{
    SurvivorRoster* roster = SurvivorRoster::current();
    if (!roster)
        return leaveOut(survivor.entityName, "survivor roster");
    building(survivor.entityName, survivor.fileLine, [&] {
        roster->createSurvivor(survivor.index, survivor.name, survivor.mesh, survivor.position.x,
                               survivor.position.y, survivor.position.z, survivor.startRoom, survivor.cool,
                               survivor.normal, survivor.stress, survivor.panic, survivor.stressLossSpeed,
                               survivor.initialStress, survivor.initialBelief);
    });
}

void GameLevelBuilder::setTuningValues(const TuningRecord& values)
{
    // Values go straight to the static table, without the building wrapper.
    TuningTable::setAll(values);
}

void GameLevelBuilder::addScriptTrigger(const ScriptTriggerRecord& trigger)
{
    // Records of unknown kind are dropped silently, with no log line and no problem.
    if (trigger.kind == ScriptTriggerRecord::Kind::Unknown)
        return;
    LevelScripts* scripts = LevelScripts::current();
    if (!scripts)
        return leaveOut(trigger.entityName, "script registry");
    scripts->addTrigger(trigger);
}

void GameLevelBuilder::addScriptAction(const ScriptActionRecord& action)
{
    if (action.kind == ScriptActionRecord::Kind::Unknown)
        return;
    LevelScripts* scripts = LevelScripts::current();
    if (!scripts)
        return leaveOut(action.entityName, "script registry");
    scripts->addAction(action);
}

void GameLevelBuilder::reportProblem(const LevelProblem& problem)
{
    // Problems from the reader are kept in arrival order, mixed with the ones refuse adds.
    mProblems.push_back(problem);
}

bool GameLevelBuilder::wasUnreadable() const
{
    for (const LevelProblem& problem : mProblems)
        if (problem.kind == LevelProblem::Kind::Unreadable)
            return true;
    return false;
}

// Both logs the refusal at critical level and records it as a Rejected problem with its file, line
// and entity.
void GameLevelBuilder::refuse(int line, const std::string& entity, const std::string& reason)
{
    Ogre::LogManager::getSingleton().logMessage("[DotSceneLoader] Rejected entity " + entity + " (" + mFileName +
                                                    " line " + std::to_string(line) + "): " + reason,
                                                Ogre::LML_CRITICAL);
    LevelProblem problem;
    problem.kind = LevelProblem::Kind::Rejected;
    problem.file = mFileName;
    problem.line = line;
    problem.object = entity;
    problem.message = reason;
    mProblems.push_back(problem);
}

// This records no problem, so left-out entities never show in wasUnreadable or among the problems.
void GameLevelBuilder::leaveOut(const std::string& entity, const char* registry) const
{
    Ogre::LogManager::getSingleton().logMessage("[GameLevelBuilder] " + entity + " left out: the game has no " +
                                                registry + " yet");
}
