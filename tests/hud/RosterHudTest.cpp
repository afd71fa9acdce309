/*
 * Drives selections, room moves and ghost hiding through the roster and the HUD of a
 * SurvivorStage, and reads the results from overlay materials, ring visibility and the list of
 * played sounds. Two helpers read the texture of a tab border material and the first texture unit
 * of a map icon's material. RosterHudTest builds its HUD over all four survivors in its
 * constructor. PartialRosterHudTest leaves spawning and attaching to the test itself, so it can
 * leave roster entries empty.
 */
#include "characters/SurvivorStage.h"

#include "hud/MapRooms.h"

#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

using stage::texture;

namespace
{
// Name of the texture used by the tab border material of survivor i.
std::string border(int i)
{
    return HudPicture::texture(Ogre::MaterialManager::getSingleton().getByName("tab" + std::to_string(i) + "_border"));
}

// First texture unit of the first pass of the Character<i> map icon material; tests change and
// read its alpha blending directly.
Ogre::TextureUnitState& iconPicture(int i)
{
    return *Ogre::OverlayManager::getSingleton()
                .getOverlayElement("Character" + std::to_string(i))
                ->getMaterial()
                ->getTechnique(0)
                ->getPass(0)
                ->getTextureUnitState(0);
}
}

// The HUD sees the roster's selections when it is attached to the four survivors, cool in room 0.
class RosterHudTest : public SurvivorStage
{
protected:
    // Survivors are spawned before the HUD is attached, so the HUD is built with an entry for each
    // of them.
    RosterHudTest()
    {
        spawnAll();
        attachHud();
    }
};

TEST_F(RosterHudTest, SelectionLightsTheTabBorderAndTheMapIconAndBeatsTheHeart)
{
    // Stress 10 is a calm state; clearing the sounds afterwards leaves only what the selection
    // plays.
    roster->survivor(3)->setStress(10.0f);
    played.clear();

    roster->selectSurvivor(3);

    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(border(i), "black.png") << i;
        EXPECT_EQ(texture("Character" + std::to_string(i)), "character" + std::to_string(i) + ".png");
        EXPECT_FALSE(hudOf(i).isRingVisible());
    }
    EXPECT_EQ(border(3), "tab_border_white.png");
    EXPECT_EQ(texture("Character3"), "character3_selected.png");
    EXPECT_TRUE(hudOf(3).isRingVisible());
    // Exactly one heartbeat is expected. Its trailing digit follows the stress state: stress 10
    // gives _1 here, and survivor 2 at its starting stress gives _0 below.
    EXPECT_EQ(played, std::vector<std::string>{"sounds/interface/pulsing_heart_female_1.ogg"});

    // Changing the selection moves the white border and the ring from survivor 3 to survivor 2.
    roster->selectSurvivor(2);
    EXPECT_EQ(played.back(), "sounds/interface/pulsing_heart_male_0.ogg");
    EXPECT_EQ(border(3), "black.png");
    EXPECT_EQ(border(2), "tab_border_white.png");
    EXPECT_FALSE(hudOf(3).isRingVisible());
    EXPECT_TRUE(hudOf(2).isRingVisible());
}

TEST_F(RosterHudTest, APanickingSurvivorsIconStaysPanickedWhenSelected)
{
    // Stress 80 is past the panic threshold, so the panicked icon wins over the selected one and
    // the heartbeat is _3.
    roster->survivor(1)->setStress(80.0f);
    played.clear();
    roster->selectSurvivor(1);
    EXPECT_EQ(texture("Character1"), "character1_panicked.png");
    EXPECT_EQ(played.back(), "sounds/interface/pulsing_heart_male_3.ogg");

    // Calm again, the selected survivor's icon says it is the one selected.
    roster->survivor(1)->setStress(10.0f);
    // The selected icon comes back on a stress change alone, without selecting again.
    EXPECT_EQ(texture("Character1"), "character1_selected.png");
    EXPECT_EQ(texture("Character0"), "character0.png");
    roster->survivor(1)->setStress(80.0f);
    EXPECT_EQ(texture("Character1"), "character1_panicked.png");
}

TEST_F(RosterHudTest, IconsComeBackToFullOpacityOnlyWhileTheMapIsShown)
{
    // Sets a manual 0.4 alpha on every icon, so a later reset to full opacity can be seen.
    for (int i = 0; i < 4; ++i)
        iconPicture(i).setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, 0.4f);

    roster->selectSurvivor(1);
    // With the map hidden, a selection leaves every icon's alpha alone; only the border changes.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(iconPicture(i).getAlphaBlendMode().operation, Ogre::LBX_SOURCE1) << "map hidden, icon " << i;
    EXPECT_EQ(border(1), "tab_border_white.png");

    // With the map shown, a selection resets all four icons to the texture's alpha times a manual
    // 1.0, not only the newly selected one.
    map.shown = true;
    roster->selectSurvivor(2);
    for (int i = 0; i < 4; ++i)
    {
        const Ogre::LayerBlendModeEx alpha = iconPicture(i).getAlphaBlendMode();
        EXPECT_EQ(alpha.operation, Ogre::LBX_MODULATE) << i;
        EXPECT_EQ(alpha.source1, Ogre::LBS_MANUAL);
        EXPECT_EQ(alpha.source2, Ogre::LBS_TEXTURE);
        EXPECT_FLOAT_EQ(alpha.alphaArg1, 1.0f);
    }
}

TEST_F(RosterHudTest, ABoardingSurvivorIsSelectedWithoutTouchingTabsIconsOrSound)
{
    roster->selectSurvivor(0);
    // Survivor 2 gets a boarding order and is then killed, so it counts as caught while escaping.
    auto order = stage::boardingOrder();
    roster->giveOrder(2, std::move(order));
    roster->survivor(2)->kill();
    ASSERT_TRUE(roster->survivor(2)->caughtWhileEscaping());
    played.clear();

    // Selecting a boarding survivor deselects everyone, which is why survivor 0's ring is off, yet
    // leaves tab 0 white and plays nothing.
    roster->selectSurvivor(2);

    EXPECT_EQ(border(0), "tab_border_white.png");
    EXPECT_EQ(border(2), "black.png");
    EXPECT_EQ(texture("Character2"), "character2.png");
    EXPECT_TRUE(played.empty());
    EXPECT_FALSE(hudOf(0).isRingVisible()) << "every survivor was deselected";
    EXPECT_FALSE(hudOf(2).isRingVisible()) << "no ring while boarding";
}

TEST_F(RosterHudTest, MapIconsSitInTheSlotsOfTheirRooms)
{
    roster->moveToRoom(0, 2);
    roster->moveToRoom(1, 0);
    // A room entry places the icon; placing them all puts every icon back in its slot.
    Ogre::OverlayElement* first = hudOf(0).mapIcon();
    // The icon is moved away first, so the checks show that placeAllMapIcons recomputes every
    // position.
    first->setPosition(0.0f, 0.0f);
    hud->placeAllMapIcons();

    // Room 00 is wide: icons in a row along its bottom. Room 02 is narrow: a 2 by 2 block.
    const Ogre::OverlayElement* second = hudOf(1).mapIcon();
    // Survivor 0 is in room 2 and survivor 1 in room 0; the values are the fixed slot coordinates
    // for those rooms.
    EXPECT_FLOAT_EQ(first->getLeft(), 0.6f);
    EXPECT_FLOAT_EQ(first->getTop(), 0.7f - 2.0f * 0.039f);
    EXPECT_FLOAT_EQ(second->getLeft(), 0.1f + 0.022f);
    EXPECT_FLOAT_EQ(second->getTop(), 0.7f - 0.039f);

    // A room in the Lost state still gets the icon placed, at the slot given by room 1 and
    // survivor 2.
    rooms->findRoom(1)->setState(Room::Lost);
    roster->moveToRoom(2, 1);
    const Ogre::Vector2 slot = MapRooms::iconSlot(1, 2);
    EXPECT_FLOAT_EQ(hudOf(2).mapIcon()->getLeft(), slot.x);
    EXPECT_FLOAT_EQ(hudOf(2).mapIcon()->getTop(), slot.y);
}

TEST_F(RosterHudTest, GhostsAreHiddenTogether)
{
    // Two survivors show ghosts in different rooms; afterwards all twelve ghosts are checked, not
    // only those shown.
    hudOf(0).showGhost(1, true);
    hudOf(3).showGhost(2, true);
    hud->hideAllGhosts();
    for (int i = 0; i < 4; ++i)
        for (int room = 0; room < 3; ++room)
            EXPECT_FALSE(hudOf(i).ghost(room)->isVisible()) << i << " in " << room;
}

class PartialRosterHudTest : public SurvivorStage
{
};

TEST_F(PartialRosterHudTest, EmptyEntriesHaveNoHud)
{
    // Only entries 1 and 2 exist, so the HUD entries for 0 and the out-of-range 4 are null.
    spawn(1);
    spawn(2);
    roster->enterStartRooms();
    attachHud();

    EXPECT_EQ(hud->survivor(0), nullptr);
    EXPECT_EQ(hud->survivor(4), nullptr);
    EXPECT_EQ(roster->survivor(2)->view(), hud->survivor(2));
    // Calls that go over every entry must skip the null ones; this sequence only has to run and
    // leave survivor 2 selected.
    hud->placeAllMapIcons();
    roster->selectSurvivor(2);
    hud->hideAllGhosts();
    EXPECT_EQ(texture("Character2"), "character2_selected.png");
}
