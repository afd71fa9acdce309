/*
 * Builds a window between one room and the outside from its level record: a main node placed and
 * turned in the game scene, a stand point and an item pile under it, the window's entity and one
 * barricade for its room. Highlighting swaps the entity's first sub-entity to a glowing copy of
 * its material and back. Starting or resuming an attack marks the window's room attacked when the
 * environment has rooms.
 */
#include "siege/ExitWindowOneSide.h"

#include "app/Trace.h"
#include "base/Environment.h"
#include "level/TuningTable.h"
#include "siege/ExitRegistry.h"
#include "world/Room.h"
#include "world/RoomManager.h"

#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

namespace
{
std::string windowSuffix(int room, int number)
{
    // Room 3, window 2 gives idText(3) + "_" + idText(2); the exit's name and all three node names
    // share it.
    return Room::idText(room) + "_" + Room::idText(number);
}
}

ExitWindowOneSide::ExitWindowOneSide(const WindowRecord& window)
    : Exit("One_side_window_" + windowSuffix(window.room, window.number)), mRoom(window.room), mNumber(window.number),
      mOutsideDoor(window.isOutsideDoor())
{
    // The room is not marked here; applyAttackSpeedMultiplier marks it at level start when the
    // window begins attacked.
    mState = window.initialAttack ? ExitState::UnderAttack : ExitState::Idle;
    Ogre::SceneManager& scene = gameScene();
    const std::string suffix = windowSuffix(window.room, window.number);
    const std::string roomText = Room::idText(window.room);

    mBarricade = std::make_unique<Barricade>(*this, window.room, &scene, 0.0f, 0.0f);

    mMainNode = scene.getRootSceneNode()->createChildSceneNode("main_window_node" + suffix, window.position);
    mStandNode = mMainNode->createChildSceneNode("char_node_window" + suffix + "_" + roomText,
                                                 Ogre::Vector3(0.0f, 0.0f, 0.8f));
    // The y offset cancels the main node's height so the pile lies at world height 0.1: a window
    // at y 2.5 gives -2.4.
    mItemNode = mMainNode->createChildSceneNode("item_accumulation_node_window" + suffix + "_" + roomText,
                                                Ogre::Vector3(0.0f, 0.1f - mMainNode->getPosition().y, 0.0f));
    // The children's offsets are in the main node's space, so the yaw still swings the stand point
    // round with the window while leaving heights alone.
    mMainNode->yaw(Ogre::Degree(window.rotation));

    mEntity = scene.createEntity(mName, window.mesh);
    const Ogre::MaterialPtr& material = mEntity->getSubEntity(0)->getMaterial();
    material->getTechnique(0)->getPass(0)->setSelfIllumination(0.5f, 0.5f, 0.5f);
    mMainNode->attachObject(mEntity);
    mSavedMaterialName = material->getName();
}

ExitWindowOneSide::~ExitWindowOneSide() = default;

std::string ExitWindowOneSide::sideNumberText(int side) const
{
    return side == 1 ? Room::idText(mRoom) : "00";
}

void ExitWindowOneSide::setHighlighted(bool highlighted)
{
    if (highlighted == mHighlighted)
        return;
    Ogre::SubEntity* face = mEntity->getSubEntity(0);
    if (highlighted)
    {
        if (!mHighlightMaterial)
        {
            const Ogre::MaterialPtr& current = face->getMaterial();
            const std::string name = mName + "_highlight";
            // A copy of that name already in the material's group is reused, not cloned again.
            mHighlightMaterial = Ogre::MaterialManager::getSingleton().getByName(name, current->getGroup());
            if (!mHighlightMaterial)
                mHighlightMaterial = current->clone(name);
            mHighlightMaterial->getTechnique(0)->getPass(0)->setSelfIllumination(1.0f, 0.5f, 0.0f);
        }
        face->setMaterial(mHighlightMaterial);
    }
    else
    {
        trace(mSavedMaterialName);
        face->setMaterialName(mSavedMaterialName, mHighlightMaterial->getGroup());
    }
    mHighlighted = highlighted;
}

Room* ExitWindowOneSide::roomBeyond(int room) const
{
    // Asked from another room, the answer is the window's own room; asked from its own room, only
    // the outside lies beyond, so null.
    return room == mRoom || !Environment::get().hasRooms() ? nullptr : Environment::get().rooms().findRoom(mRoom);
}

void ExitWindowOneSide::threatenRoom() const
{
    if (Environment::get().hasRooms())
        if (Room* room = Environment::get().rooms().findRoom(mRoom))
            room->setState(Room::Attacked);
}

void ExitWindowOneSide::applyAttackSpeedMultiplier()
{
    mAttackSpeed = Environment::get().tuning().zombieAttackSpeedMultiplier(false);
    if (mState == ExitState::UnderAttack)
        threatenRoom();
}

void ExitWindowOneSide::applyBarricadeMax()
{
    mBarricadeMax = static_cast<float>(Environment::get().tuning().exitBarricadeMax(false));
}

void ExitWindowOneSide::setAttacked(bool attacked)
{
    // Only an Idle exit starts an attack; a Broken one stays broken, though mAttacked still
    // records the call.
    if (attacked && mState == ExitState::Idle)
    {
        threatenRoom();
        mState = ExitState::UnderAttack;
    }
    mAttacked = attacked;
}

void ExitWindowOneSide::suspendAttack(bool suspend)
{
    // Suspending sets Idle whatever the state; resuming always marks the room and sets
    // UnderAttack.
    if (suspend)
    {
        mState = ExitState::Idle;
        return;
    }
    threatenRoom();
    mState = ExitState::UnderAttack;
}
