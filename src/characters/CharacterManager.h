#pragma once

#include "base/SurvivorRoster.h"

#include <OgreVector.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class SceneManager;
}
class Item;
class ItemLocation;
class PlayableCharacter;
class PlayerAction;

// The roster of the four survivors, by index 0 to 3: creates them from the level's spawns,
// remembers the selected one, runs their frames and tells whether the game goes on.
// An entry the level left empty is reported when the level starts and skipped from then on;
// calls naming an empty entry or an index outside 0 to 3 do nothing and answer "nobody".
class CharacterManager : public SurvivorRoster
{
public:
    static constexpr int survivorCount = 4;

    CharacterManager();
    ~CharacterManager() override;

    void setSceneManager(Ogre::SceneManager* sceneManager) override;
    Ogre::SceneManager* sceneManager() const { return mSceneManager; }

    // A spawn with an index outside 0 to 3 or a second spawn for an index is refused with a
    // line in the engine log naming the spawn entity. A body the engine cannot build throws.
    void createSurvivor(const SurvivorRecord& survivor) override;
    // One line per survivor the level did not provide, naming its spawn entity.
    std::vector<std::string> missingSpawns() const;

    PlayableCharacter* survivor(int index) const override;
    Survivor* actor(int index) const override;
    int selectedIndex() const override { return mSelectedIndex; }

    bool isAlive(int index) const override;
    bool hasUnfinishedOrder(int index) const;
    Item* heldItem(int index) const;
    Ogre::Vector3 position(int index) const override;
    int room(int index) const override;
    std::string roomText(int index) const;
    int stressState(int index) const override;
    void addStress(int index, float delta, bool holdPanicBoundary) override;
    void cancelAllOrders(int index) override;
    void dropItem(int index, Item* item, ItemLocation* location);
    void takeItem(int index, Item* item);

    // Refused (and dropped) while the survivor panics or its last order is unfinished.
    bool giveOrder(int index, std::unique_ptr<PlayerAction> order) override;
    // Kills the survivor when the room is lost.
    void moveToRoom(int index, int room) override;
    void enterStartRooms() override;
    void killSurvivorsInRoom(int room) override;
    // One of the survivors in the room, dead or alive, drawn from the game's random source; none for an empty room.
    PlayableCharacter* randomSurvivorInRoom(int room) const;
    bool anyHeadingTo(const Ogre::Vector3& point) const override;
    // How many survivors are at the boarding step of a use-item order into that vehicle.
    int boardingCount(const Item* item) const;

    // False once survivor 0 is dead or every living survivor panics.
    bool updateAll(const Ogre::FrameEvent& evt) override;
    // A survivor caught while boarding is selected without becoming the selected index.
    void selectSurvivor(int index) override;
    void deselectAll() override;

private:
    template <typename Action> void forEachSurvivor(Action action) const;

    std::array<std::unique_ptr<PlayableCharacter>, survivorCount> mSurvivors;
    int mSelectedIndex = 0;
    Ogre::SceneManager* mSceneManager = nullptr;
};
