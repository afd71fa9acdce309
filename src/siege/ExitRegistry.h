#pragma once

#include "siege/ExitState.h"

#include <OgreFrameListener.h>

#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class SceneManager;
}
class Barricade;
class BarricadeItem;
class Exit;
class RoomManager;

// Every door and window of the level, in the order the level lists them, with the attack
// update, the level-start set-up and the global attack speed that scripts change. Exits stay
// until the registry goes.
class ExitRegistry
{
public:
    // The global attack speed starts at 1.
    ExitRegistry();
    ~ExitRegistry();

    void setSceneManager(Ogre::SceneManager* sceneManager) { mSceneManager = sceneManager; }
    Ogre::SceneManager* sceneManager() const { return mSceneManager; }

    Exit& add(std::unique_ptr<Exit> exit);
    std::vector<Exit*> all() const;
    // The first exit of that name; none, with the line "No exit found", when there is none.
    Exit* byName(const std::string& name) const;
    // The first exit joining the two rooms, either way round.
    Exit* between(int roomA, int roomB) const;
    std::vector<Exit*> exitsOfRoom(int room) const;
    // How the exit between the rooms is barricaded as seen from roomA (Exit::barricadeSideFrom);
    // 0 when no exit joins them.
    int barricadeSideBetween(int roomA, int roomB) const;

    // A door leaf "door_" + eight characters, or a window "One_side_window_" + more.
    static bool isExitEntityName(const std::string& name);
    static bool isBarricadeEntityName(const std::string& name);
    Exit* exitOwningBarricade(const std::string& name) const;
    Barricade* barricadeByName(const std::string& name) const;
    BarricadeItem* lastItemOfBarricade(const std::string& name) const;

    // A room has fallen: its exits not yet in that state take it, and with UnderAttack the
    // safe room on each exit's other side becomes attacked.
    void raiseExitsOfRoom(int room, ExitState state);
    void highlightExitsOfRoom(int room, bool highlighted);
    void updateAll(const Ogre::FrameEvent& evt);
    // Every frame after the attacks: attacked rooms take the largest damage of their exits.
    void updateRoomDamage() const;
    // From now on a room that falls attacks its exits (raiseExitsOfRoom with UnderAttack).
    void listenToRooms(RoomManager& rooms);
    // How safe the way from roomA into roomB is: 3 when the exit between them is under attack
    // or broken, else barricadeSideBetween; 0 when no exit joins them.
    int routeRating(int roomA, int roomB) const;
    // For each room id from 0 to roomCount - 1, the rooms joined to it by a door.
    std::vector<std::vector<int>> roomGraph(int roomCount) const;

    // The level start, in this order.
    void applyBaseResistance();
    void applyAttackSpeedMultipliers();
    void applyBarricadeMaxima();

    float globalAttackSpeed() const { return mGlobalAttackSpeed; }
    void setGlobalAttackSpeed(float speed) { mGlobalAttackSpeed = speed; }
    void addGlobalAttackSpeed(float delta) { mGlobalAttackSpeed += delta; }
    void resetGlobalAttackSpeed() { mGlobalAttackSpeed = 1.0f; }

private:
    std::vector<std::unique_ptr<Exit>> mExits;
    float mGlobalAttackSpeed = 1.0f;
    Ogre::SceneManager* mSceneManager = nullptr;
};
