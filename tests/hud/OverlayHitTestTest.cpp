/*
 * Checks OverlayHitTest on three relative-metric panels nested one inside another. screenPlace
 * adds up every ancestor's offset. contains counts the left and top edges as inside and the right
 * and bottom edges as outside. The panels are unlinked innermost first and then destroyed, so the
 * shared OverlayManager is left without them.
 */
#include "hud/OverlayHitTest.h"

#include "hud/HudStage.h"

#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

// A choice inside a panel inside a panel: the place on screen adds up every parent's offset,
// the left and top edges are inside, the right and bottom edges outside.
TEST(OverlayHitTest, AnElementLiesAtItsOwnAndItsParentsOffsetsLeftAndTopEdgesIncluded)
{
    hudtest::loadGameMedia();
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // Relative metrics make every position and size a fraction of the screen, which keeps the
    // expected sums exact in binary floats.
    const auto panel = [&overlays](const std::string& name, float left, float top, float width, float height) {
        auto* made = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", name));
        made->setMetricsMode(Ogre::GMM_RELATIVE);
        made->setPosition(left, top);
        made->setDimensions(width, height);
        return made;
    };
    Ogre::OverlayContainer* outer = panel("HitTestOuter", 0.25f, 0.5f, 0.5f, 0.25f);
    Ogre::OverlayContainer* inner = panel("HitTestInner", 0.125f, 0.0625f, 0.25f, 0.125f);
    Ogre::OverlayContainer* choice = panel("HitTestChoice", 0.0625f, 0.03125f, 0.125f, 0.0625f);
    outer->addChild(inner);
    inner->addChild(choice);

    // Left is 0.25 + 0.125 + 0.0625 = 0.4375; top is 0.5 + 0.0625 + 0.03125 = 0.59375.
    const auto [left, top] = OverlayHitTest::screenPlace(*choice);
    EXPECT_FLOAT_EQ(left, 0.4375f);
    EXPECT_FLOAT_EQ(top, 0.59375f);

    // The choice covers x from 0.4375 up to 0.5625 and y from 0.59375 up to 0.65625. The exact
    // right and bottom edges are outside, and so are 0.4374 and 0.5937 just before the left and
    // top. The last point is the choice's own offset, which misses because its parents' offsets
    // are not added.
    const std::vector<std::tuple<float, float, bool>> points = {
        {0.4375f, 0.59375f, true},  {0.5f, 0.6f, true},      {0.5625f, 0.6f, false}, {0.5f, 0.65625f, false},
        {0.4374f, 0.6f, false},     {0.5f, 0.5937f, false},  {0.56f, 0.656f, true},  {0.0625f, 0.03125f, false},
    };
    for (const auto& [x, y, inside] : points)
        EXPECT_EQ(OverlayHitTest::contains(*choice, x, y), inside) << x << ", " << y;
    EXPECT_TRUE(OverlayHitTest::contains(*outer, 0.25f, 0.5f)) << "a top-level element: its own offset only";

    // Children are removed before anything is destroyed, so no container keeps a destroyed child.
    inner->removeChild(choice->getName());
    outer->removeChild(inner->getName());
    for (Ogre::OverlayElement* made : {static_cast<Ogre::OverlayElement*>(choice), static_cast<Ogre::OverlayElement*>(inner),
                                       static_cast<Ogre::OverlayElement*>(outer)})
        overlays.destroyOverlayElement(made);
}
