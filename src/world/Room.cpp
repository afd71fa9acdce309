/*
 * Creates a room's floor in the scene and tracks its state, telling the room manager's view when
 * the room is attacked or lost and when its map mark changes. It also divides the floor into
 * half-unit cells, which buildWalkMap() hands to the environment's walk map as nodes before
 * linking them. A lost room is counted with the manager only once.
 */
#include "world/Room.h"

#include "app/NumberText.h"
#include "app/Trace.h"
#include "base/Environment.h"
#include "world/RoomManager.h"
#include "world/RoomView.h"
#include "world/WalkMap.h"

#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreMaterial.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace
{
constexpr float cellWidth = 0.5f;
}

Room::Room(RoomManager& rooms, Ogre::SceneManager& scene, int id, const std::string& floorMesh,
           const std::string& name, const Ogre::Vector3& worldPosition, const Ogre::Quaternion& worldOrientation)
    : mRooms(rooms), mId(id), mName(name)
{
    setState(Safe);
    const std::string nn = idText(id);

    // The floor node is named "node_floor_NN", with the two-digit id from idText().
    Ogre::SceneNode* node = scene.getRootSceneNode()->createChildSceneNode("node_floor_" + nn, worldPosition);
    node->setOrientation(worldOrientation);

    mFloorEntity = scene.createEntity("Floor_" + nn, floorMesh);
    mFloorEntity->setCastShadows(false);
    // Anisotropic filtering is set on the first sub-entity's material only.
    if (mFloorEntity->getNumSubEntities() > 0)
        if (const Ogre::MaterialPtr& material = mFloorEntity->getSubEntity(0)->getMaterial())
        {
            material->setTextureFiltering(Ogre::TFO_ANISOTROPIC);
            material->setTextureAnisotropy(8);
        }
    node->attachObject(mFloorEntity);
}

std::string Room::idText(int id)
{
    return NumberText::twoDigits(id);
}

void Room::setState(std::int16_t state)
{
    // Setting the current state again has no effect, so nothing is reported twice in a row.
    if (state == mState)
        return;
    mState = state;
    // mFallen makes a room count as lost once, even if it leaves Lost and returns to it; Attacked
    // is reported on each entry, and other states change silently.
    if (state == Lost && !mFallen)
    {
        mFallen = true;
        trace("Room " + idText(mId) + " lost");
        mRooms.countLostRoom(mId);
        tellView(true);
    }
    else if (state == Attacked)
    {
        trace("Room " + idText(mId) + " attacked");
        tellView(true);
    }
}

void Room::showOnMap(bool shown)
{
    mMarkedOnMap = shown;
    tellView(false);
}

// true reports a state change, false a map-mark change; without a view nothing is reported.
void Room::tellView(bool state) const
{
    RoomView* view = mRooms.view();
    if (view == nullptr)
        return;
    if (state)
        view->stateChanged(*this);
    else
        view->markChanged(*this);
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
    // The bounding box is taken as centred on the floor node's position, and cells lie at the
    // box's lowest height.
    const Ogre::Vector3 position = mFloorEntity->getParentSceneNode()->getPosition();
    const Ogre::Vector3 minimum = position - size / 2.0f;
    const Ogre::Vector3 maximum = position + size / 2.0f;
    // Partial cells are dropped: a 3.2-wide floor gives 6 columns with the last 0.2 left bare.
    const int columns = static_cast<int>((maximum.x - minimum.x) / cellWidth);
    const int rows = static_cast<int>((maximum.z - minimum.z) / cellWidth);
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(std::max(columns, 0)) * static_cast<std::size_t>(std::max(rows, 0)));
    // Cells go column by column, each centred in its half-unit square, e.g. column 0 at minimum.x
    // + 0.25.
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
    // Links are made only after every node of the room exists, so each node can find its
    // neighbours.
    walkMap.linkRoom(mId);
}

std::string Room::nameInSentence() const
{
    std::string lower = mName;
    // Only the first character is lowered; the unsigned char cast keeps std::tolower defined for
    // negative char values.
    if (!lower.empty())
        lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
    return lower;
}
