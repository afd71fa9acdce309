#pragma once

#include <OgreFrameListener.h>

#include <string>

namespace Ogre
{
class SceneManager;
}
class SoundManager;

// The four survivors, by index 0 to 3, as the rooms, the exits and the game state reach them.
// The roster (CharacterManager) implements it; until it exists, current() is none: nobody is
// in any room and the game goes on.
class SurvivorRoster
{
public:
    static SurvivorRoster* current() { return sCurrent; }

    virtual void setSceneManager(Ogre::SceneManager* sceneManager, SoundManager* sound) = 0;
    virtual void createSurvivor(int index, const std::string& name, const std::string& mesh, float x, float y, float z,
                                int startRoom, int cool, int normal, int stress, int panic, float stressLossSpeed,
                                float initialStress, int initialBelief) = 0;
    // The level start: every survivor enters its start room.
    virtual void enterStartRooms() = 0;
    virtual void placeAllMapIcons() = 0;
    // Every survivor's frame; false once the game is over.
    virtual bool updateAll(const Ogre::FrameEvent& evt) = 0;
    virtual void hideAllGhosts() = 0;

    virtual int selectedIndex() const = 0;
    virtual bool isAlive(int index) const = 0;
    // The room the survivor is in, -1 before it entered one.
    virtual int room(int index) const = 0;
    // -1 not yet evaluated, 0 cool, 1 normal, 2 stress, 3 panic.
    virtual int stressState(int index) const = 0;
    virtual void addStress(int index, float delta, bool holdPanicBoundary) = 0;
    virtual void killSurvivorsInRoom(int room) = 0;

protected:
    SurvivorRoster() { sCurrent = this; }
    virtual ~SurvivorRoster()
    {
        if (sCurrent == this)
            sCurrent = nullptr;
    }

private:
    inline static SurvivorRoster* sCurrent = nullptr;
};
