/*
 * Checks that HelicopterDescent::lower brings a node from height 22 to the ground in the same time
 * at 10, 60 and 144 frames a second, stopping within one frame's step of the ground.
 */
#include "game/HelicopterDescent.h"

#include "support/HeadlessOgre.h"

#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

TEST(HelicopterDescent, TheCalledHelicopterComesDownAtOnePaceWhateverTheFrameRate)
{
    Ogre::SceneManager* scene = HeadlessOgre::root().createSceneManager();
    const auto landing = [scene](int framesASecond) {
        Ogre::SceneNode* pad = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0.0f, 22.0f, 0.0f));
        // Starts at one because the call that reports arrival is itself a frame.
        int frames = 1;
        while (!HelicopterDescent::lower(*pad, 1.0f / static_cast<float>(framesASecond)))
            ++frames;
        EXPECT_GT(pad->getPosition().y, HelicopterDescent::ground - HelicopterDescent::speed / static_cast<float>(framesASecond)) << "it stops once down";
        return static_cast<float>(frames) / static_cast<float>(framesASecond);
    };
    const float seconds = (22.0f - HelicopterDescent::ground) / HelicopterDescent::speed;
    // At 10 frames a second one frame is 0.1 s, so each tolerance is one frame at its rate.
    EXPECT_NEAR(landing(10), seconds, 0.1f);
    EXPECT_NEAR(landing(60), seconds, 1.0f / 60.0f);
    EXPECT_NEAR(landing(144), seconds, 1.0f / 144.0f);
    HeadlessOgre::root().destroySceneManager(scene);
}
