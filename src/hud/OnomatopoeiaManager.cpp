/*
 * Each frame advances its own clock. Then, for each exit in the room shown by the main viewport's
 * camera whose onomatopoeia is due, it projects the exit's scene node onto the screen and asks the
 * environment's moving overlays for a picture centred there.
 */
#include "hud/OnomatopoeiaManager.h"

#include "app/ViewportRegistry.h"
#include "base/Environment.h"
#include "base/MessageOverlays.h"
#include "siege/Exit.h"
#include "siege/ExitRegistry.h"
#include "world/RoomManager.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>

OnomatopoeiaManager::OnomatopoeiaManager() = default;

Ogre::Vector2 OnomatopoeiaManager::screenPoint(const Ogre::Camera& camera, const Ogre::Vector3& position)
{
    const Ogre::Vector3 projected = camera.getProjectionMatrix() * (camera.getViewMatrix() * position);
    // Horizontally, projected -1 to 1 maps to 0 to 1. Vertically the value is flipped and shifted,
    // so the projected centre (0, 0) lands at (0.5, 0.4).
    return {projected.x * 0.5f + 0.5f, 1.0f - (projected.y * 0.5f + 0.6f)};
}

float OnomatopoeiaManager::jitter()
{
    // A draw of 37 gives 0.0037, and a second draw picks the sign. The generator is
    // default-seeded, so it repeats the same sequence on every run.
    const float amount = static_cast<float>(mRandom() % 100) / 10000.0f;
    return mRandom() % 10 < 5 ? -amount : amount;
}

void OnomatopoeiaManager::update(const Ogre::FrameEvent& evt)
{
    const Environment& environment = Environment::get();
    // The clock runs on even when there are no viewports.
    mClock += evt.timeSinceLastFrame;
    if (!environment.hasViewports())
        return;
    const ViewportRegistry& viewports = environment.viewports();
    const std::vector<Exit*> exits = environment.exits().exitsOfRoom(viewports.cameraRoom(RoomManager::mainViewport));
    const Ogre::Camera* camera = viewports.camera(RoomManager::mainViewport);
    for (Exit* exit : exits)
    {
        if (!exit->onomatopoeiaDue(mClock) || !camera)
            continue;
        const Ogre::Entity* entity = exit->entity();
        if (!entity || !entity->getParentSceneNode())
            continue;
        const Ogre::Vector2 point = screenPoint(*camera, entity->getParentSceneNode()->_getDerivedPosition());
        const float x = point.x + jitter();
        const float y = point.y - jitter();
        const float width = exit->onomatopoeiaScale() * widthPerScale;
        // Subtracting half the width centres the picture on the point, and y is its top edge.
        environment.messages().showOnomatopoeia(exit->onomatopoeiaImage(), x - width / 2.0f, y, width,
                                                exit->onomatopoeiaFactor() * lifetimePerFactor);
    }
}
