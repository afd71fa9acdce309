/*
 * Keeps the pile of barricade items on one room's side of an exit. addItem adds the item's points
 * to the exit's resistance, picks a model level from that resistance and shows it, plays a sound
 * when the main camera is in the room, counts the points in the game statistics and hides the
 * item. removeLastItem undoes an item's points and returns it to its spawn. When the pile empties
 * it drops its model. The pile tells its view only when it gets its first item or loses its last.
 */
#include "siege/Barricade.h"

#include "app/MediaCatalogue.h"
#include "app/SoundManager.h"
#include "app/Trace.h"
#include "app/ViewportRegistry.h"
#include "base/Environment.h"
#include "base/LevelScripts.h"
#include "items/BarricadeItem.h"
#include "items/Item.h"
#include "level/GameStatistics.h"
#include "level/TuningTable.h"
#include "siege/BarricadeView.h"
#include "siege/Exit.h"
#include "world/Room.h"
#include "world/RoomManager.h"

#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cmath>

namespace
{
// One model level per tuning threshold, 0 to 2; showModel builds the template name from this
// level.
constexpr int modelLevels = 3;

std::string resistanceText(const Exit& exit)
{
    return std::to_string(std::lround(exit.resistance()));
}
}

Barricade::Barricade(Exit& exit, int room, Ogre::SceneManager* sceneManager, float mapX, float mapY)
    : mSceneManager(sceneManager), mExit(exit), mRoom(room), mRoomText(Room::idText(room)),
      mName("item_accumulation_" + exit.name() + "_" + mRoomText),
      mKind(exit.name().compare(0, 5, "door_") == 0 ? "door" : "window"), mMapX(mapX), mMapY(mapY)
{
}

Barricade::~Barricade() = default;

Ogre::SceneNode* Barricade::itemNode() const
{
    return mExit.itemAccumulationNode(mRoom);
}

int Barricade::levelForResistance() const
{
    int level = 0;
    // The result is the last level whose skin threshold the resistance exceeds. With thresholds of
    // 0, 50 and 100, a resistance of 60 gives level 1, and a resistance of 0 gives level 0.
    for (int i = 0; i < modelLevels; ++i)
        if (mExit.resistance() > static_cast<float>(Environment::get().tuning().barricadeSkin(i, mKind == "door")))
            level = i;
    return level;
}

void Barricade::showModel(int level)
{
    // Keeps the shown entity when the level is unchanged, so piling more items does not rebuild
    // it.
    if (mModel && level == mModelLevel)
        return;
    const std::string templateName = "Barricade_model_" + mKind + "_" + std::to_string(level);
    if (!mSceneManager->hasEntity(templateName))
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    "The level has no barricade template entity '" + templateName + "' to draw " + mName,
                    "Barricade::addItem");
    // The old clone goes before the new one is made, because the new clone takes the same name,
    // mName, and Ogre entity names are unique within a scene manager.
    if (mModel)
        mSceneManager->destroyEntity(mModel);
    mModel = mSceneManager->getEntity(templateName)->clone(mName);
    itemNode()->attachObject(mModel);
    mModelLevel = level;
}

void Barricade::addItem(BarricadeItem& item)
{
    const int points = item.barricadeGain();
    mExit.addResistance(static_cast<float>(points));
    const int level = levelForResistance();
    // Read before the item is pushed, so it is true only for the item that starts the pile.
    const bool first = mItems.empty();
    showModel(level);

    const Environment& environment = Environment::get();
    // Sound plays only when the main viewport's camera shows this pile's room and sound is
    // available.
    if (environment.hasViewports() && environment.viewports().cameraRoom(RoomManager::mainViewport) == mRoom &&
        environment.hasSound())
        environment.sound().play(MediaCatalogue::barricadeSound(level), "Action", true, false);

    environment.statistics().addBarricadePointsGained(points);
    if (environment.hasScripts())
        environment.scripts().raiseEvent("BarricadeTotalGain",
                                         std::to_string(environment.statistics().barricadePointsGained()), -1);

    mItems.push_back(&item);
    // The view hears only the change from empty to holding items; later items do not notify it.
    if (first && mView)
        mView->pileChanged(*this);
    item.moveToHiddenLocation();
    trace("Barricade: " + Item::entityNameOf(item.id()) + " added to " + mExit.name() + " on the side of room " +
          std::to_string(mRoom) + ", resistance " + resistanceText(mExit));
}

void Barricade::removeLastItem()
{
    if (mItems.empty())
        return;
    BarricadeItem* item = mItems.back();
    mExit.addResistance(-static_cast<float>(item->barricadeGain()));
    mItems.pop_back();
    trace("Barricade: " + Item::entityNameOf(item->id()) + " taken off " + mExit.name() + ", resistance " +
          resistanceText(mExit));
    // The model keeps its level while items remain, even as the resistance drops. Only an emptied
    // pile destroys the model and resets the level to -1, so the next addItem builds a new one.
    if (mItems.empty())
    {
        if (mView)
            mView->pileChanged(*this);
        if (mModel)
            mSceneManager->destroyEntity(mModel);
        mModel = nullptr;
        mModelLevel = -1;
    }
    item->returnToSpawnLocation();
}
