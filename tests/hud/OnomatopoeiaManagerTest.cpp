#include "hud/OnomatopoeiaManager.h"

#include "support/HeadlessOgre.h"

#include <OgreCamera.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>

#include <gtest/gtest.h>

namespace
{
// A camera at the origin looking down -Z, square picture, 90 degrees wide.
Ogre::Camera& camera()
{
    static Ogre::Camera* made = [] {
        Ogre::SceneManager* scene = HeadlessOgre::root().createSceneManager();
        Ogre::Camera* camera = scene->createCamera("OnomatopoeiaTestCamera");
        camera->setNearClipDistance(0.1f);
        camera->setAspectRatio(1.0f);
        camera->setFOVy(Ogre::Degree(90.0f));
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        return camera;
    }();
    return *made;
}

TEST(OnomatopoeiaPlacement, AnExitAheadSitsInTheMiddleALittleAboveCentre)
{
    const struct
    {
        Ogre::Vector3 position;
        float x;
        float y;
    } cases[] = {
        {{0.0f, 0.0f, -5.0f}, 0.5f, 0.4f},  // straight ahead: 0.1 above the centre
        {{5.0f, 0.0f, -5.0f}, 1.0f, 0.4f},  // on the right edge
        {{-5.0f, 0.0f, -5.0f}, 0.0f, 0.4f}, // on the left edge
        {{0.0f, 5.0f, -5.0f}, 0.5f, -0.1f}, // the top edge, lifted by the same 0.1
        {{0.0f, -5.0f, -5.0f}, 0.5f, 0.9f}, // the bottom edge
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Ogre::StringConverter::toString(c.position));
        const Ogre::Vector2 point = OnomatopoeiaManager::screenPoint(camera(), c.position);
        EXPECT_NEAR(point.x, c.x, 1e-4f);
        EXPECT_NEAR(point.y, c.y, 1e-4f);
    }
}
}
