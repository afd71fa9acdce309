/*
 * Owns every exit and answers questions across them: lookups by name, room pair or barricade name,
 * the exits of a room, and the doors-only room graph. It raises and highlights exits room by room
 * and runs each exit's per-frame attack. It also applies the level's tuning to all exits.
 * listenToRooms links it to the room manager: when a room is lost, the exits of that room go under
 * attack and neighbouring Safe rooms become Attacked. Exits are kept in the order added, and every
 * loop and first-match lookup follows that order.
 */
#include "siege/ExitRegistry.h"

#include "app/Trace.h"
#include "base/Environment.h"
#include "level/TuningTable.h"
#include "siege/Barricade.h"
#include "siege/Exit.h"
#include "world/Room.h"
#include "world/RoomManager.h"

#include <OgreLogManager.h>

#include <algorithm>

namespace
{
const std::string doorPrefix = "door_";
const std::string windowPrefix = "One_side_window_";
const std::string barricadePrefix = "item_accumulation_";
// "door_" plus three two-digit numbers joined by two underscores makes 13 characters. The length
// lets isExitEntityName reject other door entities such as "door_frame_...", which also begin with
// "door_".
constexpr std::size_t doorNameLength = 13;

bool beginsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool joins(const Exit& exit, int room)
{
    return exit.roomOnSide(1) == room || exit.roomOnSide(2) == room;
}
}

ExitRegistry::ExitRegistry()
{
    // The global attack speed starts at its reset value for every new registry.
    resetGlobalAttackSpeed();
}

ExitRegistry::~ExitRegistry() = default;

// The registry takes ownership. The returned reference stays valid while the exit is held, since
// only the unique_ptrs move when the vector grows.
Exit& ExitRegistry::add(std::unique_ptr<Exit> exit)
{
    mExits.push_back(std::move(exit));
    return *mExits.back();
}

std::vector<Exit*> ExitRegistry::all() const
{
    std::vector<Exit*> exits;
    exits.reserve(mExits.size());
    for (const auto& exit : mExits)
        exits.push_back(exit.get());
    return exits;
}

Exit* ExitRegistry::byName(const std::string& name) const
{
    for (const auto& exit : mExits)
        if (exit->name() == name)
            return exit.get();
    // A failed lookup is traced as well as returning null.
    trace("No exit found");
    return nullptr;
}

Exit* ExitRegistry::between(int roomA, int roomB) const
{
    for (const auto& exit : mExits)
    {
        const int first = exit->roomOnSide(1);
        const int second = exit->roomOnSide(2);
        // Room order does not matter, and the first exit joining the pair wins.
        if ((first == roomA && second == roomB) || (first == roomB && second == roomA))
            return exit.get();
    }
    return nullptr;
}

std::vector<Exit*> ExitRegistry::exitsOfRoom(int room) const
{
    std::vector<Exit*> exits;
    for (const auto& exit : mExits)
        if (joins(*exit, room))
            exits.push_back(exit.get());
    return exits;
}

int ExitRegistry::barricadeSideBetween(int roomA, int roomB) const
{
    const Exit* exit = between(roomA, roomB);
    return exit ? exit->barricadeSideFrom(roomA) : 0;
}

bool ExitRegistry::isExitEntityName(const std::string& name)
{
    // The size checks make sure something follows the prefix. Door names must also have exactly
    // the door name length, which window names are not held to.
    return (name.size() > doorPrefix.size() && beginsWith(name, doorPrefix) && name.size() == doorNameLength) ||
           (name.size() > windowPrefix.size() && beginsWith(name, windowPrefix));
}

bool ExitRegistry::isBarricadeEntityName(const std::string& name)
{
    return name.size() > barricadePrefix.size() && beginsWith(name, barricadePrefix);
}

Exit* ExitRegistry::exitOwningBarricade(const std::string& name) const
{
    for (const auto& exit : mExits)
        if (exit->ownsBarricade(name))
            return exit.get();
    return nullptr;
}

// Found through the owning exit, so Exit::barricadeByName only ever gets a name that exit owns.
Barricade* ExitRegistry::barricadeByName(const std::string& name) const
{
    Exit* exit = exitOwningBarricade(name);
    return exit ? &exit->barricadeByName(name) : nullptr;
}

BarricadeItem* ExitRegistry::lastItemOfBarricade(const std::string& name) const
{
    Exit* exit = exitOwningBarricade(name);
    return exit ? exit->lastItemOfBarricade(name) : nullptr;
}

void ExitRegistry::raiseExitsOfRoom(int room, ExitState state)
{
    const Environment& environment = Environment::get();
    // Only a Safe neighbour becomes Attacked; rooms already Attacked or Lost keep their state.
    const auto threaten = [&environment](int neighbour) {
        Room* found = environment.hasRooms() ? environment.rooms().findRoom(neighbour) : nullptr;
        if (found && found->state() == Room::Safe)
            found->setState(Room::Attacked);
    };
    for (const auto& exit : mExits)
    {
        // States only rise in ExitState's order. An exit already at or beyond the asked state is
        // skipped, and so is its neighbour.
        if (!joins(*exit, room) || exit->state() >= state)
            continue;
        exit->setState(state);
        if (state != ExitState::UnderAttack)
            continue;
        // The neighbour threatened is the room on the exit's other side from the room that raised
        // it.
        if (exit->roomOnSide(1) == room)
            threaten(exit->roomOnSide(2));
        else
            threaten(exit->roomOnSide(1));
    }
}

void ExitRegistry::highlightExitsOfRoom(int room, bool highlighted)
{
    for (const auto& exit : mExits)
        if (joins(*exit, room))
            exit->setHighlighted(highlighted);
}

void ExitRegistry::updateAll(const Ogre::FrameEvent& evt)
{
    for (const auto& exit : mExits)
        exit->updateAttack(evt);
}

void ExitRegistry::updateRoomDamage() const
{
    if (!Environment::get().hasRooms())
        return;
    const RoomManager& rooms = Environment::get().rooms();
    // Room ids run from 0 to roomCount - 1. Only Attacked rooms get their worst exit damage, and a
    // room with no exits gets 0.
    for (int id = 0; id < rooms.roomCount(); ++id)
    {
        Room* room = rooms.findRoom(id);
        if (room == nullptr || room->state() != Room::Attacked)
            continue;
        float largest = 0.0f;
        for (const Exit* exit : exitsOfRoom(id))
            largest = std::max(largest, exit->damage());
        room->setMaxExitDamage(largest);
    }
}

void ExitRegistry::listenToRooms(RoomManager& rooms)
{
    // A lost room puts every exit of that room under attack, through raiseExitsOfRoom's
    // rising-only rule.
    rooms.addRoomLostListener([this](int room) { raiseExitsOfRoom(room, ExitState::UnderAttack); });
}

void ExitRegistry::applyBaseResistance()
{
    for (const auto& exit : mExits)
    {
        const bool window = exit->name().size() > windowPrefix.size() && beginsWith(exit->name(), windowPrefix);
        // Windows are told by their name prefix and pass an empty material. The base value is
        // added to the current resistance rather than set, so each call adds it again.
        const int base = Environment::get().tuning().exitBase(!window, window ? std::string() : exit->material());
        exit->addResistance(static_cast<float>(base));
    }
}

void ExitRegistry::applyAttackSpeedMultipliers()
{
    for (const auto& exit : mExits)
        exit->applyAttackSpeedMultiplier();
}

void ExitRegistry::applyBarricadeMaxima()
{
    for (const auto& exit : mExits)
        exit->applyBarricadeMax();
}

int ExitRegistry::routeRating(int roomA, int roomB) const
{
    const Exit* exit = between(roomA, roomB);
    if (exit == nullptr)
        return 0;
    // With an exit present, the rating is 0 to 2 from barricadeSideBetween while the exit is Idle,
    // and 3 in any other state. Seen from room A, an idle door with items only on A's side rates
    // 1.
    return exit->state() == ExitState::Idle ? barricadeSideBetween(roomA, roomB) : 3;
}

std::vector<std::vector<int>> ExitRegistry::roomGraph(int roomCount) const
{
    // A negative room count gives an empty graph.
    std::vector<std::vector<int>> graph(static_cast<std::size_t>(std::max(roomCount, 0)));
    const auto join = [&graph](int from, int to) {
        auto& neighbours = graph[static_cast<std::size_t>(from)];
        // Two doors joining the same rooms give one neighbour entry, not two.
        if (std::find(neighbours.begin(), neighbours.end(), to) == neighbours.end())
            neighbours.push_back(to);
    };
    for (const auto& exit : mExits)
    {
        if (!beginsWith(exit->name(), doorPrefix))
            continue;
        const int first = exit->roomOnSide(1);
        const int second = exit->roomOnSide(2);
        // A side of -1 leaves the door out of the graph without a log message.
        if (first == -1 || second == -1)
            continue;
        // Any other room number outside 0 to roomCount - 1 would index past the graph, so the door
        // is logged and left out.
        if (first < 0 || second < 0 || first >= roomCount || second >= roomCount)
        {
            // The level loader refuses such doors; one made another way stays out of the routes.
            Ogre::LogManager::getSingleton().logMessage("The door " + exit->name() + " names a room outside 0 to " +
                                                            std::to_string(roomCount - 1) +
                                                            ": left out of the routes between rooms",
                                                        Ogre::LML_CRITICAL);
            continue;
        }
        join(first, second);
        join(second, first);
    }
    return graph;
}
