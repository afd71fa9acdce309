#include "siege/ExitWindowOneSide.h"

#include "app/Trace.h"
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
    return Room::idText(room) + "_" + Room::idText(number);
}

Ogre::SceneManager& exitScene(const std::string& exitName)
{
    ExitRegistry* exits = ExitRegistry::getSingletonPtr();
    if (!exits || !exits->sceneManager())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, exitName + " built before the game's scene", "Exit");
    return *exits->sceneManager();
}
}

ExitWindowOneSide::ExitWindowOneSide(int room, int number, float x, float y, float z, float rotation,
                                     const std::string& mesh, bool initialAttack)
    : Exit("One_side_window_" + windowSuffix(room, number)), mRoom(room), mNumber(number)
{
    mState = initialAttack ? ExitState::UnderAttack : ExitState::Idle;
    Ogre::SceneManager& scene = exitScene(mName);
    const std::string suffix = windowSuffix(room, number);
    const std::string roomText = Room::idText(room);

    mBarricade = std::make_unique<Barricade>(*this, room, &scene, 0.0f, 0.0f);

    mMainNode = scene.getRootSceneNode()->createChildSceneNode("main_window_node" + suffix, Ogre::Vector3(x, y, z));
    mStandNode = mMainNode->createChildSceneNode("char_node_window" + suffix + "_" + roomText,
                                                 Ogre::Vector3(0.0f, 0.0f, 0.8f));
    mItemNode = mMainNode->createChildSceneNode("item_accumulation_node_window" + suffix + "_" + roomText,
                                                Ogre::Vector3(0.0f, 0.1f - mMainNode->getPosition().y, 0.0f));
    mMainNode->yaw(Ogre::Degree(rotation));

    mEntity = scene.createEntity(mName, mesh);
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
    const RoomManager* rooms = RoomManager::getSingletonPtr();
    return room == mRoom || !rooms ? nullptr : rooms->findRoom(mRoom);
}

void ExitWindowOneSide::threatenRoom() const
{
    if (RoomManager* rooms = RoomManager::getSingletonPtr())
        if (Room* room = rooms->findRoom(mRoom))
            room->setState(Room::Attacked);
}

void ExitWindowOneSide::applyAttackSpeedMultiplier()
{
    mAttackSpeed = TuningTable::zombieAttackSpeedMultiplier(false);
    if (mState == ExitState::UnderAttack)
        threatenRoom();
}

void ExitWindowOneSide::applyBarricadeMax()
{
    mBarricadeMax = static_cast<float>(TuningTable::exitBarricadeMax(false));
}

void ExitWindowOneSide::setAttacked(bool attacked)
{
    if (attacked && mState == ExitState::Idle)
    {
        threatenRoom();
        mState = ExitState::UnderAttack;
    }
    mAttacked = attacked;
}

void ExitWindowOneSide::suspendAttack(bool suspend)
{
    if (suspend)
    {
        mState = ExitState::Idle;
        return;
    }
    threatenRoom();
    mState = ExitState::UnderAttack;
}
