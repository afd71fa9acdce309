/*
 * Keeps the level's rooms and idle spots and answers lookups by id, by map point and by survivor
 * occupancy. Rooms can only be created once a scene manager is set, since each room builds its
 * floor in that scene. Survivor queries read the roster of the Environment, checking survivors 0
 * to 3, and report none when there is no roster. When a room falls, the loss count rises and then
 * every listener registered at that moment hears the room's id, in registration order.
 */
#include "world/RoomManager.h"

#include "app/Trace.h"
#include "base/Environment.h"
#include "base/SurvivorRoster.h"

#include <OgreException.h>
#include <OgreLogManager.h>

#include <algorithm>

namespace
{
// Roster indexes 0 to survivorCount - 1 are the only survivors ever checked.
constexpr int survivorCount = 4;
// The comparison is strict, so a node exactly this far away or farther is never returned.
constexpr float idleNodeReach = 1000.0f;
// A survivor whose stress state equals this value is passed over by firstAbleSurvivor.
constexpr int panicState = 3;
}

RoomManager::RoomManager()
{
    trace("Create the RoomManager");
}

RoomManager::~RoomManager() = default;

Room& RoomManager::createRoom(int id, const std::string& floorMesh, const std::string& name,
                              const Ogre::Vector3& worldPosition, const Ogre::Quaternion& worldOrientation)
{
    // Throws before anything is built, so no half-made room is kept.
    if (!mSceneManager)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "Room " + Room::idText(id) + " made before the game's scene",
                    "RoomManager::createRoom");
    mRooms.push_back(
        std::make_unique<Room>(*this, *mSceneManager, id, floorMesh, name, worldPosition, worldOrientation));
    // The reference stays valid as more rooms are added, because the vector holds owning pointers
    // and growing it moves only the pointers.
    return *mRooms.back();
}

void RoomManager::addIdleNode(const std::string& name, const Ogre::Vector3& position, int room, int number)
{
    mIdleNodes.push_back({name, position, room, number, true});
}

Room* RoomManager::findRoom(int id) const
{
    const auto found = std::find_if(mRooms.begin(), mRooms.end(), [id](const auto& room) { return room->id() == id; });
    return found == mRooms.end() ? nullptr : found->get();
}

Room* RoomManager::roomAtMapPoint(float x, float y) const
{
    // Places are tried in the map's order, and a place naming an id with no room is skipped, so a
    // later overlapping place can still answer.
    for (const MapRoom& place : mMap.rooms())
        if (place.contains(x, y))
            if (Room* room = findRoom(place.room))
                return room;
    return nullptr;
}

int RoomManager::aliveSurvivors(int room) const
{
    if (!Environment::get().hasRoster())
        return 0;
    const SurvivorRoster& roster = Environment::get().roster();
    int alive = 0;
    for (int index = 0; index < survivorCount; ++index)
        if (roster.room(index) == room && roster.isAlive(index))
            ++alive;
    return alive;
}

std::optional<int> RoomManager::firstAbleSurvivor(int room) const
{
    if (!Environment::get().hasRoster())
        return std::nullopt;
    const SurvivorRoster& roster = Environment::get().roster();
    for (int index = 0; index < survivorCount; ++index)
        if (roster.room(index) == room && roster.isAlive(index) && roster.stressState(index) != panicState)
            return index;
    return std::nullopt;
}

void RoomManager::showOccupiedRooms()
{
    // Only ids 0 to roomCount() - 1 are tried, so a room whose id lies outside that range is never
    // shown here.
    for (int id = 0; id < roomCount(); ++id)
        if (aliveSurvivors(id) > 0)
            if (Room* room = findRoom(id))
                room->showOnMap(true);
}

IdleNode* RoomManager::nearestFreeIdleNode(int room, const Ogre::Vector3& position)
{
    IdleNode* nearest = nullptr;
    // Starting at the reach means a node must be closer to win, and a tie keeps the node met
    // first.
    float best = idleNodeReach;
    for (IdleNode& node : mIdleNodes)
    {
        if (node.room != room || !node.free)
            continue;
        const float distance = node.position.distance(position);
        if (distance < best)
        {
            best = distance;
            nearest = &node;
        }
    }
    return nearest;
}

void RoomManager::buildWalkMaps()
{
    for (const auto& room : mRooms)
        room->buildWalkMap();
}

void RoomManager::countLostRoom(int room)
{
    // The count rises before the listeners run, so lostRoomCount() already includes this room when
    // they query it.
    ++mLostRooms;
    // A listener may add or remove listeners: those told are the ones there when the room fell.
    const auto listeners = mRoomLost;
    for (const auto& [number, listener] : listeners)
        listener(room);
}

int RoomManager::addRoomLostListener(RoomLostListener listener)
{
    mRoomLost.emplace_back(mNextListener, std::move(listener));
    // Numbers rise from 0 and are never handed out again, even after a removal.
    return mNextListener++;
}

void RoomManager::removeRoomLostListener(int listener)
{
    // An unknown number removes nothing.
    std::erase_if(mRoomLost, [listener](const auto& entry) { return entry.first == listener; });
}
