/*
 * Checks how one survivor's HUD follows that survivor. Tab portrait, map icon and inner border
 * track stress. Attaching shows stress, belief, room and ghosts at once, and room entries, deaths,
 * orders, held items and selection then update the matching overlay elements and the selection
 * ring. Each test chooses whether state is set before attachHud, to test the first refresh, or
 * after it, to test live updates. The last test checks that destroying the HUD removes the ghosts
 * and leaves the survivor working without a view.
 */
#include "characters/SurvivorStage.h"

#include "hud/MapRooms.h"

#include "items/Item.h"
#include "items/ItemManager.h"

using stage::frame;
using stage::texture;
using stage::visible;

namespace
{

// Looks a name up in the OverlayManager registry, so creation and removal of ghost elements can be
// checked.
bool exists(const std::string& element)
{
    return Ogre::OverlayManager::getSingleton().hasOverlayElement(element);
}
}

class SurvivorHudTest : public SurvivorStage
{
};

TEST_F(SurvivorHudTest, TheTabAndTheMapIconFollowTheStressState)
{
    // One stress value and the three textures expected for survivor 1 at that value.
    struct Case
    {
        float stress;
        const char* portrait;
        const char* mapIcon;
        const char* innerBorder;
    };
    // Thresholds 0, 5, 25, 50; the panic filter stays shown once a panic showed it.
    const Case cases[] = {
        {3.0f, "character1_0.png", "character1.png", "tab1_inner_border.png"},
        {10.0f, "character1_1.png", "character1.png", "tab1_inner_border.png"},
        {30.0f, "character1_2.png", "character1.png", "tab1_inner_border.png"},
        {55.0f, "character1_3.png", "character1_panicked.png", "panic_filter.png"},
        {10.0f, "character1_1.png", "character1.png", "tab1_inner_border.png"},
    };
    PlayableCharacter& survivor = spawn(1);
    attachHud();
    for (const Case& c : cases)
    {
        // For example, stress 30 is at least 25 but under 50, so the portrait is _2. At 55 the map
        // icon switches to panicked and the inner border to the panic filter. The final 10
        // restores the calm textures.
        survivor.setStress(c.stress);
        EXPECT_EQ(texture("CharacterTabIcon1"), c.portrait) << "stress " << c.stress;
        EXPECT_EQ(texture("Character1"), c.mapIcon) << "stress " << c.stress;
        EXPECT_EQ(texture("InnerBorder1"), c.innerBorder) << "stress " << c.stress;
    }
    EXPECT_TRUE(visible("InnerBorder1"));
}

TEST_F(SurvivorHudTest, AttachingShowsTheSurvivorsStateAtOnce)
{
    // Panic-level stress, belief 2 and start room 2 are set before spawning, and rooms are entered
    // before attaching, so everything is already in place when the HUD is built.
    stage::Spawn values;
    values.stress = 70.0f;
    values.belief = 2;
    values.startRoom = 2;
    PlayableCharacter& survivor = spawn(2, values);
    spawn(3);
    roster->enterStartRooms();
    attachHud();

    EXPECT_EQ(survivor.view(), &hudOf(2));
    EXPECT_EQ(texture("CharacterTabIcon2"), "character2_3.png");
    EXPECT_EQ(texture("Character2"), "character2_panicked.png");
    EXPECT_EQ(texture("InnerBorder2"), "panic_filter.png");
    EXPECT_TRUE(visible("InnerBorder2"));
    EXPECT_EQ(texture("BeliefIcon2"), "belief_2.png");
    EXPECT_EQ(texture("TabInnerBorder2"), "02_artwork.jpg");
    // Survivor 3 keeps default values and shows calm textures, so state from one survivor does not
    // leak into another's elements.
    EXPECT_EQ(texture("InnerBorder3"), "tab3_inner_border.png");
    EXPECT_EQ(texture("Character3"), "character3.png");
    // There is no order, no item and no shown ghost, so these start hidden.
    for (const char* hidden : {"ActionIcon2", "ItemIcon2", "CharacterGhost2"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    const Ogre::Vector2 slot = MapRooms::iconSlot(2, 2);
    EXPECT_FLOAT_EQ(hudOf(2).mapIcon()->getLeft(), slot.x);
    EXPECT_FLOAT_EQ(hudOf(2).mapIcon()->getTop(), slot.y);

    for (int room = 0; room < 3; ++room)
    {
        // Ghost elements are named ghost_<survivor>_0<room>, each placed at its room's slot for
        // this survivor and hidden.
        const std::string name = "ghost_2_0" + std::to_string(room);
        ASSERT_TRUE(exists(name)) << name;
        EXPECT_EQ(hudOf(2).ghost(room)->getName(), name);
        EXPECT_FALSE(hudOf(2).ghost(room)->isVisible());
        const Ogre::Vector2 ghostSlot = MapRooms::iconSlot(room, 2);
        EXPECT_FLOAT_EQ(hudOf(2).ghost(room)->getLeft(), ghostSlot.x);
        EXPECT_FLOAT_EQ(hudOf(2).ghost(room)->getTop(), ghostSlot.y);
    }
    EXPECT_EQ(hudOf(2).ringEntity()->getName(), "character_selection_ring_2");
    // The ring hangs one node below the body node; its own node is the one that is rotated.
    EXPECT_EQ(hudOf(2).ringEntity()->getParentSceneNode()->getParentSceneNode(), survivor.bodyNode());
    EXPECT_FALSE(hudOf(2).isRingVisible());

    // A belief change after attaching updates the icon live.
    survivor.setBelief(1);
    EXPECT_EQ(texture("BeliefIcon2"), "belief_1.png");
}

TEST_F(SurvivorHudTest, EnteringARoomShowsItsArtworkAndHidesItsGhost)
{
    PlayableCharacter& survivor = spawn(1);
    attachHud();
    SurvivorHud& view = hudOf(1);

    // Ghosts are shown in rooms 2 and 0, so entering room 2 can be told apart from hiding every
    // ghost.
    view.showGhost(2, true);
    view.showGhost(0, true);
    survivor.enterRoom(2);
    EXPECT_EQ(texture("TabInnerBorder1"), "02_artwork.jpg");
    EXPECT_FALSE(view.ghost(2)->isVisible());
    EXPECT_TRUE(view.ghost(0)->isVisible()) << "only the ghost of the room entered goes";
    const Ogre::Vector2 slot = MapRooms::iconSlot(2, 1);
    EXPECT_FLOAT_EQ(view.mapIcon()->getLeft(), slot.x);
    EXPECT_FLOAT_EQ(view.mapIcon()->getTop(), slot.y);
}

TEST_F(SurvivorHudTest, TheDeadShowTheirArtworkAndNoIcons)
{
    spawnAll();
    // Survivor 1 dies before attaching and survivor 2 after, so both the first refresh and the
    // live update show the dead artwork; survivor 3 keeps its room 0 artwork.
    roster->survivor(1)->kill();
    attachHud();
    roster->survivor(2)->kill();

    for (const std::string n : {"1", "2"})
    {
        EXPECT_EQ(texture("TabInnerBorder" + n), "dead_artwork.jpg") << n;
        EXPECT_NE(texture("InnerBorder" + n), "panic_filter.png") << "the dead do not panic: " << n;
        for (const char* icon : {"ActionIcon", "Character", "CharacterTabIcon", "BeliefIcon", "ItemIcon"})
            EXPECT_FALSE(visible(icon + n)) << icon << n;
    }
    EXPECT_EQ(texture("TabInnerBorder3"), "00_artwork.jpg");
}

TEST_F(SurvivorHudTest, TheActionIconShowsTheCurrentOrder)
{
    PlayableCharacter& survivor = spawn(0);
    roster->enterStartRooms();
    attachHud();
    auto order = std::make_unique<stage::Order>(stage::OrderKind::LiftItem, "action_lift.png");
    // The step is kept by reference so the test can finish it after the order has been handed
    // over.
    stage::Step& lift = order->add(stage::StepKind::LiftItem, true);
    survivor.pushOrder(std::move(order));

    // An update is needed before the order's icon appears; after the step finishes, the next
    // update hides it.
    survivor.update(frame(0.1f));
    EXPECT_EQ(texture("ActionIcon0"), "action_lift.png");
    EXPECT_TRUE(visible("ActionIcon0"));

    lift.finish();
    survivor.update(frame(0.1f));
    EXPECT_FALSE(visible("ActionIcon0"));
}

TEST_F(SurvivorHudTest, CancellingOrdersHidesTheGhosts)
{
    PlayableCharacter& survivor = spawn(0);
    survivor.enterRoom(0);
    attachHud();
    auto order = std::make_unique<stage::Order>(stage::OrderKind::GoToRoom);
    order->add(stage::StepKind::MovePathFinding, true);
    survivor.pushOrder(std::move(order));
    hudOf(0).showGhost(1, true);
    hudOf(0).showGhost(2, true);

    // Cancelling orders hides every ghost that was shown, not only the one a move targeted.
    survivor.cancelAllOrders();

    EXPECT_FALSE(hudOf(0).ghost(1)->isVisible());
    EXPECT_FALSE(hudOf(0).ghost(2)->isVisible());
}

TEST_F(SurvivorHudTest, TheItemIconShowsTheItemInHand)
{
    Item& plank = plankOnTheFloor();
    PlayableCharacter& survivor = spawn(2);
    attachHud();

    // Taking and holding show the plank's icon; dropping and releasing hide it.
    survivor.takeItem(&plank);
    EXPECT_EQ(texture("ItemIcon2"), "icon_plank.png");
    EXPECT_TRUE(visible("ItemIcon2"));
    survivor.dropItem(&plank, items->location("ItemLocation_00_01"));
    EXPECT_FALSE(visible("ItemIcon2"));
    survivor.holdItem(&plank);
    EXPECT_TRUE(visible("ItemIcon2"));
    survivor.releaseItem();
    EXPECT_FALSE(visible("ItemIcon2"));
}

TEST_F(SurvivorHudTest, TheRingTurnsUnderTheSelectedSurvivorButNotWhileBoarding)
{
    PlayableCharacter& survivor = spawn(0);
    survivor.enterRoom(0);
    attachHud();
    survivor.setSelected(true);
    EXPECT_TRUE(hudOf(0).isRingVisible());
    // After a 0.5 frame, the ring's node is turned 0.5 radians about Y, compared within 0.01
    // degrees.
    survivor.update(frame(0.5f));
    EXPECT_TRUE(hudOf(0).ringEntity()->getParentSceneNode()->getOrientation().equals(
        Ogre::Quaternion(Ogre::Radian(0.5f), Ogre::Vector3::UNIT_Y), Ogre::Degree(0.01f)));

    auto order = stage::boardingOrder();
    // Once a boarding order is pushed, even selecting the survivor keeps the ring hidden.
    survivor.pushOrder(std::move(order));
    survivor.setSelected(true);
    EXPECT_FALSE(hudOf(0).isRingVisible());
    survivor.setSelected(false);
    EXPECT_FALSE(hudOf(0).isRingVisible());
}

TEST_F(SurvivorHudTest, TheSelectedSurvivorsDeathMovesTheRingToTheFirst)
{
    spawnAll();
    attachHud();
    roster->selectSurvivor(3);
    // When the selected survivor dies, the ring moves to survivor 0.
    roster->survivor(3)->kill();
    EXPECT_TRUE(hudOf(0).isRingVisible());
    EXPECT_FALSE(hudOf(3).isRingVisible());
}

TEST_F(SurvivorHudTest, DetachingTakesTheGhostsOffTheMapAndLeavesTheSurvivorWithoutView)
{
    PlayableCharacter& survivor = spawn(1);
    attachHud();
    ASSERT_TRUE(exists("ghost_1_00"));

    // Resetting the pointer destroys the HUD, which clears the survivor's view and removes all
    // three ghost elements.
    hud.reset();

    EXPECT_EQ(survivor.view(), nullptr);
    for (const char* ghost : {"ghost_1_00", "ghost_1_01", "ghost_1_02"})
        EXPECT_FALSE(exists(ghost)) << ghost;
    // Without a view, stress still changes the survivor's state.
    survivor.setStress(60.0f);
    EXPECT_EQ(survivor.stressState(), PlayableCharacter::Panic);
}
