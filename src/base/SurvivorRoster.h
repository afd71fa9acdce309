#pragma once

#include <OgreFrameListener.h>
#include <OgreVector.h>

#include <memory>

namespace Ogre
{
class SceneManager;
}
class PlayableCharacter;
class PlayerAction;
class Survivor;
struct SurvivorRecord;

// The four survivors, by index 0 to 3, as the rooms, the exits, the items and the game state
// reach them. The roster (CharacterManager) implements it (Environment::roster()). Calls naming
// an index outside 0 to 3 or a survivor the level left out answer "nobody".
class SurvivorRoster
{
public:
    virtual ~SurvivorRoster() = default;

    virtual void setSceneManager(Ogre::SceneManager* sceneManager) = 0;
    virtual void createSurvivor(const SurvivorRecord& survivor) = 0;
    // The level start: every survivor enters its start room.
    virtual void enterStartRooms() = 0;
    // Every survivor's frame; false once the game is over.
    virtual bool updateAll(const Ogre::FrameEvent& evt) = 0;

    // The survivor itself, for the layers that know survivors; none for nobody.
    virtual PlayableCharacter* survivor(int index) const = 0;
    // The same survivor, for the layers below the survivors'.
    virtual Survivor* actor(int index) const = 0;
    virtual int selectedIndex() const = 0;
    virtual bool isAlive(int index) const = 0;
    // The room the survivor is in, -1 before it entered one.
    virtual int room(int index) const = 0;
    virtual Ogre::Vector3 position(int index) const = 0;
    // -1 not yet evaluated, 0 cool, 1 normal, 2 stress, 3 panic.
    virtual int stressState(int index) const = 0;
    virtual void addStress(int index, float delta, bool holdPanicBoundary) = 0;
    virtual void killSurvivorsInRoom(int room) = 0;
    // The others are deselected first; the survivors' views show it.
    virtual void selectSurvivor(int index) = 0;
    virtual void deselectAll() = 0;
    // False when refused: while the survivor panics, or while its last order is unfinished. A
    // refused order is dropped after giving back what its building reserved.
    virtual bool giveOrder(int index, std::unique_ptr<PlayerAction> order) = 0;
    virtual void cancelAllOrders(int index) = 0;
    // The survivor enters the room, and dies there when the room is lost.
    virtual void moveToRoom(int index, int room) = 0;
    // Whether some survivor's unfinished order is walking to exactly that point.
    virtual bool anyHeadingTo(const Ogre::Vector3& point) const = 0;
};
