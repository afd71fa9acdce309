/*
 * Builds and runs a door between two rooms in the registry's scene. The constructor makes one
 * barricade per room, a node tree with a hinged leaf, stand and item nodes on each side, and the
 * leaf and frame entities, each with its own material copy. The door's material string chooses
 * textures, swapped on highlight. The material also silences a reinforced door's onomatopoeia.
 * Side 1 answers for the first room, and most room lookups give side 2 to any other number.
 * lostRoomOnBreak turns to the second room once the first is already Lost.
 */
#include "siege/ExitDoor.h"

#include "app/MediaCatalogue.h"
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
std::string doorSuffix(int firstRoom, int secondRoom, int number)
{
    return Room::idText(firstRoom) + "_" + Room::idText(secondRoom) + "_" + Room::idText(number);
}

// The door's own copy of the entity's material, brighter, filtered and showing texture.
Ogre::MaterialPtr ownMaterial(Ogre::Entity* entity, const std::string& name, const std::string& texture)
{
    const Ogre::MaterialPtr& source = entity->getSubEntity(0)->getMaterial();
    // An existing material of that name in the source's group is reused rather than cloned again;
    // the filtering, light and texture settings below are applied to it either way.
    Ogre::MaterialPtr copy = Ogre::MaterialManager::getSingleton().getByName(name, source->getGroup());
    if (!copy)
        copy = source->clone(name);
    copy->setTextureFiltering(Ogre::TFO_ANISOTROPIC);
    copy->setTextureAnisotropy(8);
    copy->setSelfIllumination(0.5f, 0.5f, 0.5f);
    if (!texture.empty())
    {
        Ogre::Pass* pass = copy->getTechnique(0)->getPass(0);
        // The texture goes on the first unit of the first pass, and a unit is created when the
        // pass has none. setTexture later relies on that unit.
        Ogre::TextureUnitState* unit =
            pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0) : pass->createTextureUnitState();
        unit->setTextureName(texture);
    }
    // Only the first sub-entity gets the copy.
    entity->getSubEntity(0)->setMaterial(copy);
    return copy;
}

void setTexture(const Ogre::MaterialPtr& material, const std::string& texture)
{
    // Called only for known materials, whose copies were given a texture unit 0 by ownMaterial.
    material->getTechnique(0)->getPass(0)->getTextureUnitState(0)->setTextureName(texture);
}
}

ExitDoor::ExitDoor(const DoorRecord& door)
    : Exit("door_" + doorSuffix(door.room1, door.room2, door.number)), mFirstRoom(door.room1),
      mSecondRoom(door.room2), mNumber(door.number), mMaterial(door.material)
{
    Ogre::SceneManager& scene = gameScene();
    const std::string suffix = doorSuffix(door.room1, door.room2, door.number);
    const std::string first = Room::idText(door.room1);
    const std::string second = Room::idText(door.room2);

    // The piles only store the door here; their item nodes, created below, are fetched later
    // through itemAccumulationNode.
    mBarricade1 = std::make_unique<Barricade>(*this, door.room1, &scene, door.mapCoords1[0], door.mapCoords1[1]);
    mBarricade2 = std::make_unique<Barricade>(*this, door.room2, &scene, door.mapCoords2[0], door.mapCoords2[1]);

    mMainNode = scene.getRootSceneNode()->createChildSceneNode("main_door_node_" + suffix, door.position);
    mFrameNode = mMainNode->createChildSceneNode("door_frame_node_" + suffix);
    // The pivot sits 0.5 along x and the leaf 0.5 back from it, so the closed leaf lines up with
    // the main node while yawing the pivot turns it about a hinge at x = 0.5.
    mPivotNode = mMainNode->createChildSceneNode("door_pivot_node_" + suffix, Ogre::Vector3(0.5f, 0.0f, 0.0f));
    mLeafNode = mPivotNode->createChildSceneNode("door_node_" + suffix, Ogre::Vector3(-0.5f, 0.0f, 0.0f));
    // The two stand points lie 0.8 on either side of the doorway along z: side 1 at +0.8, side 2
    // at -0.8.
    mStandNode1 = mMainNode->createChildSceneNode("char_node_door_" + suffix + "_" + first,
                                                  Ogre::Vector3(0.0f, 0.0f, 0.8f));
    mStandNode2 = mMainNode->createChildSceneNode("char_node_door_" + suffix + "_" + second,
                                                  Ogre::Vector3(0.0f, 0.0f, -0.8f));
    mItemNode1 = mMainNode->createChildSceneNode("item_accumulation_node_door_" + suffix + "_" + first);
    mItemNode2 = mMainNode->createChildSceneNode("item_accumulation_node_door_" + suffix + "_" + second);
    // Turned half round so room 2's pile faces into room 2.
    mItemNode2->yaw(Ogre::Degree(180.0f));
    // The door's rotation is applied last, to the main node, so every child node turns with it.
    mMainNode->yaw(Ogre::Degree(door.rotation));

    // The leaf entity takes the exit's own name, which is the pickable entity's name.
    mLeafEntity = scene.createEntity(mName, door.doorMesh);
    mFrameEntity = scene.createEntity("door_frame_" + suffix, door.frameMesh);
    mLeafNode->attachObject(mLeafEntity);
    mFrameNode->attachObject(mFrameEntity);

    // Unknown materials keep their mesh texture: ownMaterial gets an empty texture and
    // highlighting leaves the textures alone.
    const bool textured = hasKnownMaterial();
    mLeafMaterial =
        ownMaterial(mLeafEntity, mName + "_door", textured ? MediaCatalogue::doorTexture(mMaterial, false, false) : "");
    mFrameMaterial = ownMaterial(mFrameEntity, mName + "_door_frame",
                                 textured ? MediaCatalogue::doorTexture(mMaterial, true, false) : "");
}

ExitDoor::~ExitDoor() = default;

bool ExitDoor::hasKnownMaterial() const
{
    return mMaterial == "wood" || mMaterial == "metal" || mMaterial == "reinforced";
}

std::string ExitDoor::sideNumberText(int side) const
{
    return Room::idText(side == 1 ? mFirstRoom : mSecondRoom);
}

void ExitDoor::setHighlighted(bool highlighted)
{
    // Repeated calls with the same value change nothing, which avoids reloading the textures.
    if (highlighted == mHighlighted)
        return;
    mHighlighted = highlighted;
    if (hasKnownMaterial())
        showTextures(highlighted);
}

void ExitDoor::showTextures(bool highlighted)
{
    setTexture(mLeafMaterial, MediaCatalogue::doorTexture(mMaterial, false, highlighted));
    setTexture(mFrameMaterial, MediaCatalogue::doorTexture(mMaterial, true, highlighted));
}

Ogre::SceneNode* ExitDoor::standNode(int room) const
{
    // Any room other than the first, even one not on this door, gets side 2's node;
    // itemAccumulationNode below does the same.
    return room == mFirstRoom ? mStandNode1 : mStandNode2;
}

Ogre::SceneNode* ExitDoor::itemAccumulationNode(int room) const
{
    return room == mFirstRoom ? mItemNode1 : mItemNode2;
}

Ogre::SceneNode* ExitDoor::standNodeOfSide(int side) const
{
    return side == 1 ? mStandNode1 : mStandNode2;
}

bool ExitDoor::ownsBarricade(const std::string& name) const
{
    return mBarricade1->name() == name || mBarricade2->name() == name;
}

int ExitDoor::barricadeSideFrom(int room) const
{
    if (mBarricade1->isEmpty() && mBarricade2->isEmpty())
        return 0;
    // The far side is the pile opposite the asking room. Seen from the first room, with items only
    // on side 1, this gives 1; with items on side 2, it gives 2.
    const Barricade& farSide = room == mFirstRoom ? *mBarricade2 : *mBarricade1;
    return farSide.isEmpty() ? 1 : 2;
}

bool ExitDoor::isBarricaded() const
{
    return !mBarricade1->isEmpty() || !mBarricade2->isEmpty();
}

bool ExitDoor::isBarricadedOnSide(int room) const
{
    return (room == mFirstRoom && !mBarricade1->isEmpty()) || (room == mSecondRoom && !mBarricade2->isEmpty());
}

Barricade& ExitDoor::barricadeByName(const std::string& name)
{
    // Any name other than side 1's gives side 2's pile, so callers check ownsBarricade first.
    return mBarricade1->name() == name ? *mBarricade1 : *mBarricade2;
}

Room* ExitDoor::roomBeyond(int room) const
{
    if (!Environment::get().hasRooms())
        return nullptr;
    // From a room not on this door, the result is the first room.
    return Environment::get().rooms().findRoom(room == mFirstRoom ? mSecondRoom : mFirstRoom);
}

bool ExitDoor::onomatopoeiaDue(float clock)
{
    // The check short-circuits, so a reinforced door never books a next onomatopoeia time.
    return mMaterial != "reinforced" && Exit::onomatopoeiaDue(clock);
}

void ExitDoor::applyAttackSpeedMultiplier()
{
    // The tuning value replaces the attack speed; it is not multiplied into it.
    mAttackSpeed = Environment::get().tuning().zombieAttackSpeedMultiplier(true);
}

void ExitDoor::applyBarricadeMax()
{
    mBarricadeMax = static_cast<float>(Environment::get().tuning().exitBarricadeMax(true));
}

void ExitDoor::swingLeaf(float angle)
{
    // Angles add up, and the yaw is relative to the pivot's current turn, so openAngle is the sum
    // of every swing.
    mOpenAngle += angle;
    mPivotNode->yaw(Ogre::Radian(angle));
}

int ExitDoor::lostRoomOnBreak() const
{
    const Environment& environment = Environment::get();
    const Room* first = environment.hasRooms() ? environment.rooms().findRoom(mFirstRoom) : nullptr;
    // The first room is lost unless it is already Lost. For rooms 3 and 5, a door breaking after
    // room 3 fell loses room 5.
    return first && first->state() == Room::Lost ? mSecondRoom : mFirstRoom;
}
