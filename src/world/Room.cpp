#include "world/Room.h"

#include "app/MaterialPass.h"
#include "app/MediaCatalogue.h"
#include "app/NumberText.h"
#include "app/SoundManager.h"
#include "app/Trace.h"
#include "base/Environment.h"
#include "base/LevelScripts.h"
#include "base/MapDisplay.h"
#include "base/MessageOverlays.h"
#include "world/RoomManager.h"
#include "world/WalkMap.h"

#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <algorithm>
#include <cmath>

namespace
{
const char* const roomsOverlay = "Overlays/Map/Rooms";
const char* const roomsAttackOverlay = "Overlays/Map/RoomsAttack";
const char* const charactersOverlay = "Overlays/Map/Characters";
const char* const roomNameOverlay = "Overlays/Map/RoomName";
constexpr float cellWidth = 0.5f;
}

Room::Room(RoomManager& rooms, Ogre::SceneManager& scene, int id, const std::string& floorMesh,
           const std::string& name, const Ogre::Vector3& worldPosition, const Ogre::Quaternion& worldOrientation)
    : mRooms(rooms), mId(id), mName(name)
{
    setState(Safe);
    const std::string nn = idText(id);

    Ogre::SceneNode* node = scene.getRootSceneNode()->createChildSceneNode("node_floor_" + nn, worldPosition);
    node->setOrientation(worldOrientation);

    mFloorEntity = scene.createEntity("Floor_" + nn, floorMesh);
    mFloorEntity->setCastShadows(false);
    if (mFloorEntity->getNumSubEntities() > 0)
        if (const Ogre::MaterialPtr& material = mFloorEntity->getSubEntity(0)->getMaterial())
        {
            material->setTextureFiltering(Ogre::TFO_ANISOTROPIC);
            material->setTextureAnisotropy(8);
        }
    node->attachObject(mFloorEntity);

    mapElement(MediaCatalogue::mapRoomAttackElement(id), roomsAttackOverlay)->hide();
    const Ogre::OverlayElement* rectangle = mapElement(MediaCatalogue::mapRoomElement(id), roomsOverlay);
    mMapRect = {rectangle->getLeft(), rectangle->getTop(), rectangle->getWidth(), rectangle->getHeight()};
}

std::string Room::idText(int id)
{
    return NumberText::twoDigits(id);
}

Ogre::OverlayElement* Room::mapElement(const std::string& element, const std::string& overlay) const
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    if (!overlays.hasOverlayElement(element))
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    "Room " + idText(mId) + " (" + mName + "): the overlay element '" + element + "' of '" + overlay +
                        "' is missing from the game's media",
                    "Room");
    return overlays.getOverlayElement(element);
}

void Room::setState(std::int16_t state)
{
    if (state == mState)
        return;
    mState = state;
    if (state == Lost && !mFallen)
    {
        mFallen = true;
        trace("Room " + idText(mId) + " lost");
        mRooms.countLostRoom(mId);
        showLostOnMap();
        const Environment& environment = Environment::get();
        if (environment.hasScripts())
            environment.scripts().raiseEvent("RoomLost", std::to_string(mId), -1);
        if (environment.hasMessages())
            environment.messages().showCartouche("The undead invasion spreads", "red");
        if (environment.hasMap() && environment.map().isShown() && environment.hasSound())
            environment.sound().play("interface/lose_room_map.ogg", "Interface", true, false);
    }
    else if (state == Attacked)
    {
        trace("Room " + idText(mId) + " attacked");
        mapElement(MediaCatalogue::mapRoomAttackElement(mId), roomsAttackOverlay)->show();
    }
}

void Room::showLostOnMap() const
{
    const std::string nn = idText(mId);
    const std::string element = MediaCatalogue::mapRoomAttackElement(mId);
    Ogre::OverlayElement* layer = mapElement(element, roomsAttackOverlay);
    Ogre::Pass* pass = MaterialPass::first(layer->getMaterial());
    if (pass == nullptr)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    "Room " + nn + ": the map element " + element + " has no material to show the lost room on",
                    "Room::setState");
    Ogre::TextureUnitState* unit =
        pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0) : pass->createTextureUnitState();
    unit->setTextureName(MediaCatalogue::lostRoomPicture(mId));
    pass->setSceneBlending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
    layer->show();
}

void Room::showOnMap(bool shown)
{
    Ogre::OverlayElement* rectangle = mapElement(MediaCatalogue::mapRoomElement(mId), roomsOverlay);
    if (shown)
        rectangle->show();
    else
        rectangle->hide();
}

void Room::showName(bool shown)
{
    Ogre::OverlayElement* background = mapElement("RoomNameCartoucheBackground", roomNameOverlay);
    mNameShown = shown;
    if (!shown)
    {
        background->hide();
        return;
    }
    background->setPosition(mMapRect[0] - 0.001f, mMapRect[1] - 0.001f);
    background->setWidth(mMapRect[2] + 0.002f);
    Ogre::OverlayElement* label = mapElement("RoomNameCartouche", roomNameOverlay);
    label->setCaption(mName);
    label->show();
    background->show();
    if (Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName(roomNameOverlay))
        overlay->show();
}

bool Room::containsMapPoint(float x, float y) const
{
    return mMapRect[0] < x && x < mMapRect[0] + mMapRect[2] && mMapRect[1] < y && y < mMapRect[1] + mMapRect[3];
}

Ogre::Vector2 Room::mapSlot(int slot) const
{
    const Ogre::OverlayElement* icon = mapElement("Character0", charactersOverlay);
    const float w = icon->getWidth();
    const float h = icon->getHeight();
    const float left = mMapRect[0];
    const float top = mMapRect[1];
    const float height = mMapRect[3];
    if (mMapRect[2] > 4.0f * w)
        return {left + w * slot, top + height - h};
    return {left + w * (slot % 2), slot < 2 ? top + height - 2.0f * h : top + height - h};
}

std::vector<Room::Cell> Room::walkMapCells() const
{
    const Ogre::Vector3 size = mFloorEntity->getBoundingBox().getSize();
    if (!std::isfinite(size.x) || !std::isfinite(size.z))
    {
        Ogre::LogManager::getSingleton().logMessage("Room " + idText(mId) +
                                                    ": the floor has no finite size, no walk map is laid on it");
        return {};
    }
    const Ogre::Vector3 position = mFloorEntity->getParentSceneNode()->getPosition();
    const Ogre::Vector3 minimum = position - size / 2.0f;
    const Ogre::Vector3 maximum = position + size / 2.0f;
    const int columns = static_cast<int>((maximum.x - minimum.x) / cellWidth);
    const int rows = static_cast<int>((maximum.z - minimum.z) / cellWidth);
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(std::max(columns, 0)) * static_cast<std::size_t>(std::max(rows, 0)));
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            cells.push_back({Ogre::Vector3(minimum.x + cellWidth * i + cellWidth / 2.0f, minimum.y,
                                           minimum.z + cellWidth * j + cellWidth / 2.0f),
                             i, j});
    return cells;
}

void Room::buildWalkMap() const
{
    trace("CREATE WALK MAP FOR ROOM " + std::to_string(mId));
    if (!Environment::get().hasWalkMap())
        return;
    WalkMap& walkMap = Environment::get().walkMap();
    for (const Cell& cell : walkMapCells())
        walkMap.createNode(cell.position, mId, cell.column, cell.row);
    walkMap.linkRoom(mId);
}
