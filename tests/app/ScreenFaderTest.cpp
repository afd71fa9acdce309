/*
 * Tests ScreenFader on a headless Ogre root. The overlay and material are created by name and are
 * the test's view of what the fader shows. frames() calls applyOpacity before advancing the
 * tweens, so the material's alpha lags the fader's opacity by one frame.
 */
#include "app/ScreenFader.h"

#include "base/Environment.h"
#include "support/HeadlessOgre.h"

#include <OgreMaterialManager.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

#include <gtest/gtest.h>

namespace
{
class ScreenFaderTest : public ::testing::Test
{
protected:
    // The tween manager is attached to the environment, and the overlay and material are created
    // before the fader is constructed.
    void SetUp() override
    {
        environment.setTweens(&tweens);
        HeadlessOgre::root();
        overlay = Ogre::OverlayManager::getSingleton().create("Overlays/FadeInOut");
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("Materials/OverlayMaterial", "General");
        // Pass 0 has no texture unit until one is created here, and appliedOpacity reads unit 0.
        material->getTechnique(0)->getPass(0)->createTextureUnitState();
        fader = std::make_unique<ScreenFader>();
    }

    void TearDown() override
    {
        // Destroying both by name lets the next SetUp create them again under the same names.
        Ogre::OverlayManager::getSingleton().destroy(overlay);
        Ogre::MaterialManager::getSingleton().remove("Materials/OverlayMaterial", "General");
    }

    void frames(int count)
    {
        // The event is zero-filled, so only the number of updates drives the tweens.
        Ogre::FrameEvent evt{};
        for (int frame = 0; frame < count; ++frame)
        {
            fader->applyOpacity();
            tweens.updateAll(evt);
        }
    }

    float appliedOpacity() const
    {
        const Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName("Materials/OverlayMaterial");
        // The alpha blend's first argument is where the applied opacity is read.
        return material->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getAlphaBlendMode().alphaArg1;
    }

    Environment environment;
    TweenManager tweens;
    Ogre::Overlay* overlay = nullptr;
    std::unique_ptr<ScreenFader> fader;
};
}

TEST_F(ScreenFaderTest, ShowsTheOverlayAndFadesOverTheGivenFrames)
{
    EXPECT_TRUE(overlay->isVisible());
    fader->fadeOut(10.7f);
    EXPECT_TRUE(fader->isFading());
    frames(6);
    EXPECT_NEAR(fader->opacity(), 0.5f, 1e-5f);
    frames(1);
    // Only the seventh frame applies the 0.5 reached after six frames.
    EXPECT_NEAR(appliedOpacity(), 0.5f, 1e-5f) << "the fader applies last frame's value";
    frames(5);
    EXPECT_EQ(fader->opacity(), 1.0f);
    EXPECT_FALSE(fader->isFading());
}

TEST_F(ScreenFaderTest, RequestWhileFadingIsIgnoredAndTheNextStartsFromItsOwnStart)
{
    // Per these checks, fadeIn(4) runs from 1 to 0: 0.75 after two frames, 0.5 after three, 0
    // after five.
    fader->fadeIn(4);
    frames(2);
    const float halfWay = fader->opacity();
    EXPECT_NEAR(halfWay, 0.75f, 1e-5f);
    // The fade-out requested mid-fade is dropped rather than queued.
    fader->fadeOut(100);
    frames(1);
    EXPECT_NEAR(fader->opacity(), 0.5f, 1e-5f) << "the fade-in goes on";
    frames(2);
    EXPECT_EQ(fader->opacity(), 0.0f);
    EXPECT_FALSE(fader->isFading());

    fader->fadeIn(4);
    EXPECT_EQ(fader->opacity(), 1.0f) << "a fade-in starts opaque whatever the screen shows";
}

TEST_F(ScreenFaderTest, SetVisibleHidesAndShows)
{
    fader->setVisible(false);
    EXPECT_FALSE(overlay->isVisible());
    fader->setVisible(true);
    EXPECT_TRUE(overlay->isVisible());
}

TEST_F(ScreenFaderTest, TheOverlayIsDrawnOnlyWhileItDarkensTheScreen)
{
    // With nothing faded in, one frame of applyOpacity hides the overlay.
    frames(1);
    EXPECT_FALSE(overlay->isVisible()) << "clear";
    fader->fadeOut(4);
    frames(3);
    EXPECT_TRUE(overlay->isVisible());
    fader->setVisible(false);
    // Even at full opacity, setVisible(false) keeps the overlay hidden across frames until it is
    // shown again.
    frames(4);
    EXPECT_FALSE(overlay->isVisible()) << "hidden by its screen, opaque as it is";
    fader->setVisible(true);
    frames(1);
    EXPECT_TRUE(overlay->isVisible());
    fader->fadeIn(2);
    frames(4);
    EXPECT_FALSE(overlay->isVisible());
}
