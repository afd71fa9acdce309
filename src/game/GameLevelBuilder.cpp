/*
 * Receives each record the level loader reads and forwards it to the environment's registry for
 * that kind of object. An engine exception thrown while building is rethrown with the entity name,
 * file and line. Checks made here log a critical line and add a Rejected problem instead. Records
 * whose registry is absent are only logged. Problems from the loader arrive through reportProblem
 * and join the same list, which the session reads after loading.
 */
#include "game/GameLevelBuilder.h"

#include "base/Environment.h"
#include "base/LevelScripts.h"
#include "base/SurvivorRoster.h"
#include "items/ItemManager.h"
#include "level/TuningTable.h"
#include "siege/ExitDoor.h"
#include "siege/ExitRegistry.h"
#include "siege/ExitWindowOneSide.h"
#include "world/RoomManager.h"

#include <OgreException.h>
#include <OgreLogManager.h>

#include <utility>

GameLevelBuilder::GameLevelBuilder(std::string fileName) : mFileName(std::move(fileName))
{
}

template <typename Build>
void GameLevelBuilder::building(const std::string& entity, int line, Build&& build)
{
    try
    {
        // The error is rethrown, not recorded, so one failing object stops the whole load; its
        // type becomes ERR_ITEM_NOT_FOUND whatever it was before.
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
    RoomManager& rooms = Environment::get().rooms();
    // A room id met twice is refused before the registry sees it, so the first room keeps its
    // floor.
    if (rooms.findRoom(room.id))
        return refuse(room.fileLine, room.entityName,
                      "room " + std::to_string(room.id) + " already has a floor");
    building(room.entityName, room.fileLine, [&] {
        rooms.createRoom(room.id, room.floorMesh, room.name, room.worldPosition, room.worldOrientation);
    });
}

void GameLevelBuilder::addMapRoom(const MapRoomRecord& room)
{
    MapRoom place;
    place.room = room.room;
    place.rectangle = {room.rectangle[0], room.rectangle[1], room.rectangle[2], room.rectangle[3]};
    // Stairs are set only when the record has them; otherwise the place keeps its default.
    if (room.hasStairs)
        place.stairs = Ogre::Vector2(room.stairs[0], room.stairs[1]);
    place.lostPicture = room.lostPicture;
    Environment::get().rooms().map().addRoom(place);
}

void GameLevelBuilder::setMapWayOut(const MapWayOutRecord& wayOut)
{
    Environment::get().rooms().map().setWayOut(
        {wayOut.rectangle[0], wayOut.rectangle[1], wayOut.rectangle[2], wayOut.rectangle[3]});
}

void GameLevelBuilder::addIdleNode(const IdleNodeRecord& node)
{
    Environment::get().rooms().addIdleNode(node.entityName, node.position, node.room, node.number);
}

void GameLevelBuilder::addDoor(const DoorRecord& door)
{
    // The bound is the number of rooms created so far, so a door is checked only against rooms
    // read before it. With 5 rooms made, a door to room 5 is refused as outside "rooms 0 to 4";
    // with none made, the message reads "0 to -1".
    const int roomCount = Environment::get().rooms().roomCount();
    for (const int room : {door.room1, door.room2})
        if (room < 0 || room >= roomCount)
            return refuse(door.fileLine, door.entityName,
                          "room " + std::to_string(room) + " is outside the rooms 0 to " +
                              std::to_string(roomCount - 1) +
                              " (rooms must be numbered from 0 without gaps)");
    building(door.entityName, door.fileLine, [&] {
        Environment::get().exits().add(std::make_unique<ExitDoor>(door));
    });
}

void GameLevelBuilder::addWindow(const WindowRecord& window)
{
    // Windows get no room-range check here; any error comes from the engine through building.
    building(window.entityName, window.fileLine, [&] {
        Environment::get().exits().add(std::make_unique<ExitWindowOneSide>(window));
    });
}

void GameLevelBuilder::addItemLocation(const ItemLocationRecord& location)
{
    building(location.name, location.fileLine, [&] { Environment::get().items().addItemLocation(location); });
}

void GameLevelBuilder::addStandPoint(const StandPointRecord& standPoint)
{
    building(standPoint.name, standPoint.fileLine, [&] { Environment::get().items().addStandPoint(standPoint); });
}

void GameLevelBuilder::addItem(const ItemRecord& item)
{
    building(item.entityName, item.fileLine, [&] { Environment::get().items().addItem(item); });
}

void GameLevelBuilder::createSurvivor(const SurvivorRecord& survivor)
{
    building(survivor.entityName, survivor.fileLine,
             [&] { Environment::get().roster().createSurvivor(survivor); });
}

void GameLevelBuilder::setTuningValues(const TuningRecord& values)
{
    // Not wrapped in building, so an exception here reaches the loader without the entity and
    // line.
    Environment::get().tuning().setAll(values);
}

void GameLevelBuilder::setRoles(const RoleTableRecord& roles)
{
    // The registry check comes before the once-only flag, so a roles record left out for lack of a
    // registry does not use up the one allowed set.
    if (!Environment::get().hasItems())
        return leaveOut(roles.entityName, "item registry");
    // std::exchange sets the flag and returns its old value: the first record sees false and goes
    // on, and every later one returns with no log line.
    if (std::exchange(mRolesSet, true))
        return;
    Environment::get().items().setRoles(roles.roles);
}

void GameLevelBuilder::addScriptTrigger(const ScriptTriggerRecord& trigger)
{
    // Records of unknown kind are dropped silently, before the registry check, so they never log a
    // left-out line.
    if (trigger.kind == ScriptTriggerRecord::Kind::Unknown)
        return;
    if (!Environment::get().hasScripts())
        return leaveOut(trigger.entityName, "script registry");
    Environment::get().scripts().addTrigger(trigger);
}

void GameLevelBuilder::addScriptAction(const ScriptActionRecord& action)
{
    if (action.kind == ScriptActionRecord::Kind::Unknown)
        return;
    if (!Environment::get().hasScripts())
        return leaveOut(action.entityName, "script registry");
    Environment::get().scripts().addAction(action);
}

void GameLevelBuilder::reportProblem(const LevelProblem& problem)
{
    mProblems.push_back(problem);
}

bool GameLevelBuilder::wasUnreadable() const
{
    // One Unreadable entry anywhere in the list is enough.
    for (const LevelProblem& problem : mProblems)
        if (problem.kind == LevelProblem::Kind::Unreadable)
            return true;
    return false;
}

void GameLevelBuilder::refuse(int line, const std::string& entity, const std::string& reason)
{
    // Logged as critical under the loader's tag and also kept in mProblems, where the session
    // counts refusals after loading.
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

void GameLevelBuilder::leaveOut(const std::string& entity, const char* registry) const
{
    // Only logged: nothing goes into mProblems, so a left-out record is not counted as refused.
    Ogre::LogManager::getSingleton().logMessage("[GameLevelBuilder] " + entity + " left out: the game has no " +
                                                registry + " yet");
}
