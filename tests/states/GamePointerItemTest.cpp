/*
 * Drives GamePointer with hand-made targets on a GarageStage world; a target is an entity under
 * the pointer, or a survivor's tab and one of its elements. Presses, moves and releases become
 * requests that give the selected or the targeted survivor an order, or a refusal the survivor
 * says. Hovering fills the item and door panels built by PointerOverlays. Results are read back as
 * each survivor's unfinished order kind, stand point states, captured output and overlay captions.
 * pick() is checked with rays against item boxes.
 */
#include "states/GamePointer.h"

#include "actions/GarageStage.h"
#include "hud/ItemInformationPanel.h"
#include "items/Item.h"
#include "orders/PlayerRequests.h"
#include "siege/Barricade.h"
#include "siege/ExitWindowOneSide.h"
#include "states/GameScreenOverlays.h"

#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMeshManager.h>
#include <OgreSceneNode.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

#include <gtest/gtest.h>

namespace
{
// The item panel, the drag icon and the door-name panel as the game's overlay script lays them out.
struct PointerOverlays
{
    // Builds the overlays once per process. They belong to a singleton that outlives each fixture,
    // so a later fixture finds Overlays/USBD and returns at once.
    PointerOverlays()
    {
        gamescreen::prepareOverlays();
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        if (overlays.getByName("Overlays/USBD") != nullptr)
            return;
        // Makes a child element placed in fractions of its parent, with only its top set.
        const auto element = [&](Ogre::OverlayContainer* parent, const char* type, const char* name, float top) {
            Ogre::OverlayElement* made = overlays.createOverlayElement(type, name);
            made->setMetricsMode(Ogre::GMM_RELATIVE);
            made->setTop(top);
            parent->addChild(made);
            return made;
        };
        Ogre::OverlayContainer* usbd = siegetest::panel(overlays.create("Overlays/USBD"), "USBD", 0.4f, 0.4f, 0.128f,
                                                        0.1f, siegetest::texturedMaterial("Test/USBD", "usbd.png")->getName());
        // The four icons U, S, B and D share one texture here; tests read which are shown and what
        // texture B gets.
        for (const char* icon : {"U", "S", "B", "D"})
            element(usbd, "Panel", icon, 0.046f)
                ->setMaterialName(siegetest::texturedMaterial(std::string("Test/USBD_") + icon, "u_0.png")->getName());
        element(usbd, "TextArea", "ItemUSBDName", 0.009f);
        element(usbd, "TextArea", "ItemUSBDWorth", 0.1f);
        siegetest::panel(overlays.create("Overlays/ItemMouseIcon"), "Icon", 0.0f, 0.0f, 0.04f, 0.071f,
                         siegetest::texturedMaterial("Test/ItemMouseIcon", "item_none.png")->getName());
        Ogre::OverlayContainer* doorName =
            siegetest::panel(overlays.create("Overlays/DoorName"), "DoorNameBackground", 0.4f, 0.035f, 0.2f, 0.046f,
                             siegetest::texturedMaterial("Test/DoorName", "door_name.png")->getName());
        element(doorName, "TextArea", "DoorName", 0.008f);
        element(doorName, "TextArea", "DoorNameWorth", 0.044f);
    }
};

std::string caption(const char* element)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(element)->getCaption();
}

bool shown(const char* element)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(element)->isVisible();
}

// Two thin posts 0.3 high, apart along x: a thing with a gap in it, like a jack's frame.
void postsMesh(Ogre::SceneManager& scene, const std::string& name, float apart)
{
    // Meshes stay registered across tests, so an existing one is kept.
    if (Ogre::MeshManager::getSingleton().resourceExists(name))
        return;
    Ogre::ManualObject* posts = scene.createManualObject();
    posts->begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    // Twelve triangles of a box over eight corners, numbered in the order of the loops below:
    // corner = 4·x + 2·y + z, each 0 or 1.
    const std::array<Ogre::uint32, 36> faces = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                                2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    Ogre::uint32 first = 0;
    // Each post is 0.04 across and deep around its centre. For apart 0.4 the posts span -0.22 to
    // -0.18 and 0.18 to 0.22, leaving a gap of 0.36.
    for (const float centre : {-apart / 2.0f, apart / 2.0f})
    {
        for (const float x : {centre - 0.02f, centre + 0.02f})
            for (const float y : {0.0f, 0.3f})
                for (const float z : {-0.02f, 0.02f})
                    posts->position(x, y, z);
        for (const Ogre::uint32 index : faces)
            posts->index(first + index);
        // The second post's indices start after the first post's eight corners.
        first += 8;
    }
    posts->end();
    posts->convertToMesh(name);
    scene.destroyManualObject(posts);
}

// The carrying world with the level's numbered items and the pointer over it; survivor 0
// selected in room 0.
class GamePointerItemTest : private PointerOverlays, public GarageStage
{
protected:
    // PointerOverlays is the first base, so the overlays exist before GarageStage and the pointer
    // are built. The scene graph is updated at the end so world bounds are current for the first
    // pick or hover.
    GamePointerItemTest()
    {
        requests = std::make_unique<PlayerRequests>(scene, *routes);
        pointer = std::make_unique<GamePointer>(scene, *requests);
        spawnAll();
        roster->selectSurvivor(0);
        scene->getRootSceneNode()->_update(true, false);
    }

    // Panel and icon are shared overlays, so they are hidden for the next test.
    ~GamePointerItemTest() override
    {
        pointer->itemPanel().hide();
        pointer->dragIcon().hide();
    }

    GamePointer::Target on(const std::string& entity) const
    {
        GamePointer::Target target;
        target.entity = scene->getEntity(entity);
        return target;
    }

    static GamePointer::Target tab(int index, const std::string& element = "")
    {
        GamePointer::Target target;
        target.tab = index;
        target.tabElement = element;
        return target;
    }

    // Each press comes a second later on the clock than the last. The drag icon must show while an
    // item lying in the world is dragged, and must be gone after the release.
    void drag(const GamePointer::Target& from, const GamePointer::Target& to)
    {
        clock += 1.0f;
        pointer->leftPressed(from, {0.1f, 0.1f}, clock);
        pointer->moved(to, {0.8f, 0.8f}, 0);
        EXPECT_TRUE(pointer->dragIcon().isShown() || GamePointer::lyingItem(from.entity) == nullptr);
        pointer->leftReleased(to, 0);
        EXPECT_FALSE(pointer->dragIcon().isShown()) << "the drag icon goes with the release";
    }

    void click(const GamePointer::Target& target)
    {
        clock += 1.0f;
        pointer->leftPressed(target, {0.5f, 0.5f}, clock);
        pointer->leftReleased(target, 0);
    }

    // Posts 0.4 apart (Item_060) at z -3 and 2 apart (Item_061) at z -6, both centred on x -8.
    void layPosts()
    {
        postsMesh(*scene, "test_small_posts.mesh", 0.4f);
        postsMesh(*scene, "test_wide_posts.mesh", 2.0f);
        const std::pair<int, const char*> things[] = {{60, "test_small_posts.mesh"}, {61, "test_wide_posts.mesh"}};
        for (const auto& [id, mesh] : things)
        {
            const std::string place = "ItemLocation_01_" + std::to_string(id);
            // Each thing gets its own location in room 1, numbered by its id, and is set at it;
            // the update makes their boxes current for pick.
            items->addItemLocation({.name = place,
                                    .position = {-8.0f, 0.0f, id == 60 ? -3.0f : -6.0f},
                                    .room = 1,
                                    .number = static_cast<std::uint16_t>(id)});
            items->addItem({.entityName = Item::entityNameOf(id), .meshFile = mesh, .id = id, .name = "Posts",
                            .spawnLocation = place, .icon = "icon.png"});
            items->item(Item::entityNameOf(id))->setToLocation(items->location(place));
        }
        scene->getRootSceneNode()->_update(true, false);
    }

    // The kind of the survivor's unfinished order, none when it has none.
    std::optional<stage::OrderKind> order(int survivor) const { return stage::orderKind(*roster->survivor(survivor)); }

    std::unique_ptr<PlayerRequests> requests;
    std::unique_ptr<GamePointer> pointer;
    float clock = 0.0f;
};
}

TEST_F(GamePointerItemTest, AnItemDraggedOntoAnExitIsBroughtThereByTheSelectedSurvivor)
{
    ::testing::internal::CaptureStdout();
    // A drop on an exit goes to the selected survivor, who reserves a stand point at the item's
    // location; the unselected survivor gets nothing.
    drag(on("Item_012"), on(door->name()));
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("Barricade ok"), std::string::npos);
    EXPECT_EQ(order(0), stage::OrderKind::BarricadeExit);
    EXPECT_EQ(standPoint("ItemLocation_00_01", 0).state(), ItemLocationCharacterNode::Reserved);
    EXPECT_EQ(order(1), std::nullopt);
}

TEST_F(GamePointerItemTest, AnExitThatCannotTakeTheItemIsRefusedInTheSurvivorsWords)
{
    struct Case
    {
        const char* what;
        std::function<void()> arrange;
        std::string said;
    };
    const std::vector<Case> cases = {
        {"broken", [&] { door->setState(ExitState::Broken); }, texts.miscText(0, "refusalExitBroken")},
        {"full", [&] { door->addResistance(door->barricadeMax() + 1.0f); }, "I can't barricade\nthis exit anymore"},
    };
    // Each case changes the door, then puts it back: state to Idle, and resistance to its starting
    // value by adding the difference. The next case starts from the same door.
    const float resistance = door->resistance();
    for (const Case& refused : cases)
    {
        refused.arrange();
        messages.bubbles.clear();
        drag(on("Item_012"), on(door->name()));
        EXPECT_EQ(order(0), std::nullopt) << refused.what;
        // A refused drop leaves no order, frees the stand point, and makes survivor 0 say the
        // reason.
        EXPECT_EQ(said(0), std::vector<std::string>{refused.said}) << refused.what;
        EXPECT_EQ(standPoint("ItemLocation_00_01", 0).state(), ItemLocationCharacterNode::Free) << refused.what;
        door->setState(ExitState::Idle);
        door->addResistance(resistance - door->resistance());
    }
}

TEST_F(GamePointerItemTest, AReservationOfAnOrderThePanickingSurvivorRefusesIsGivenBack)
{
    // Enough stress to put survivor 0 in panic, in which the order is refused.
    roster->addStress(0, 1000.0f, false);
    ASSERT_EQ(roster->survivor(0)->stressState(), PlayableCharacter::Panic);
    drag(on("Item_040"), on(door->name()));
    EXPECT_EQ(order(0), std::nullopt);
    // Item_040 is carried by two, so both its stand points must be freed again.
    for (std::size_t k = 0; k < 2; ++k)
        EXPECT_EQ(standPoint("ItemLocation_00_02", k).state(), ItemLocationCharacterNode::Free) << k;
}

TEST_F(GamePointerItemTest, AnItemDraggedOntoASurvivorOrTheSelectedTabIsLiftedByThatSurvivor)
{
    // A drop on a survivor or a tab gives the order to that survivor, not to the selected one.
    drag(on("Item_012"), on("character1"));
    EXPECT_EQ(order(1), stage::OrderKind::LiftItem);
    EXPECT_EQ(order(0), std::nullopt);

    drag(on("Item_012"), tab(0));
    EXPECT_EQ(order(0), stage::OrderKind::LiftItem);

    drag(on("Item_040"), on("character2"));
    EXPECT_EQ(order(2), std::nullopt) << "a heavy item is not lifted";
}

TEST_F(GamePointerItemTest, TheItemIconOfATabLaysDownWhatTheSurvivorHoldsAndNothingWhenItHoldsNothing)
{
    // With empty hands, a click on the tab's item icon acts as a click on the tab and selects
    // survivor 1.
    click(tab(1, "ItemIcon1"));
    EXPECT_EQ(order(1), std::nullopt);
    EXPECT_TRUE(said(1).empty());
    EXPECT_EQ(roster->selectedIndex(), 1) << "with nothing in hand the icon is a plain part of the tab";

    // The plank leaves its lying place before survivor 1 takes it, so it is held rather than
    // lying.
    plank->releaseLocation();
    roster->survivor(1)->takeItem(plank);
    click(tab(1, "ItemIcon1"));
    EXPECT_EQ(order(1), stage::OrderKind::LayDownItem);
    EXPECT_EQ(roster->survivor(1)->currentOrder()->icon(), "action_lay_down.png");
}

TEST_F(GamePointerItemTest, ABarricadeDraggedAwayIsTakenDownByTheSelectedSurvivor)
{
    door->barricadeWithItem(*plank, 0);
    // A barricade shows as a pile entity named after the exit with a two-digit number, 00 for
    // index 0.
    const std::string pile = "item_accumulation_" + door->name() + "_00";
    ASSERT_TRUE(scene->hasEntity(pile));
    ::testing::internal::CaptureStdout();
    // Dragging the pile and dropping it anywhere else, here on the wardrobe, orders it taken down.
    drag(on(pile), on("Item_040"));
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("Demolish barricade " + pile), std::string::npos);
    EXPECT_EQ(order(0), stage::OrderKind::DemolishBarricade);
}

TEST_F(GamePointerItemTest, HoveringAnItemOrABarricadeShowsWhatItIsGoodForAndWhatTheExitHolds)
{
    // Hovering Item_040 shows its name and highlights it. S stays hidden for a heavy item, B shows
    // the two-carrier picture, and the worth line gives its barricade class and points.
    pointer->moved(on("Item_040"), {0.5f, 0.5f}, 0);
    ASSERT_TRUE(pointer->itemPanel().isShown());
    EXPECT_EQ(caption("ItemUSBDName"), "Wardrobe");
    EXPECT_TRUE(wardrobe->isHighlighted());
    EXPECT_FALSE(shown("S")) << "a heavy item is not carried in hand";
    EXPECT_TRUE(shown("B"));
    EXPECT_EQ(HudPicture::texture(Ogre::OverlayManager::getSingleton().getOverlayElement("B")), "bc_2.png")
        << "the look of items that take two";
    EXPECT_TRUE(shown("ItemUSBDWorth"));
    EXPECT_EQ(caption("ItemUSBDWorth"), "Heavy barricade: 3000\nTwo carry it");
    pointer->moved(on("Item_012"), {0.5f, 0.5f}, 0);
    EXPECT_EQ(caption("ItemUSBDWorth"), "Medium barricade: 1000") << "barricade type 1, whatever its points";
    pointer->moved(on("Item_020"), {0.5f, 0.5f}, 0);
    EXPECT_FALSE(shown("ItemUSBDWorth")) << "a bottle is worth nothing to a barricade";

    const float base = door->resistance();
    door->barricadeWithItem(*plank, 0);
    // Hovering the pile removes the wardrobe's highlight and shows the door's worth text instead
    // of an item's.
    pointer->moved(on("item_accumulation_" + door->name() + "_00"), {0.5f, 0.5f}, 0);
    EXPECT_FALSE(wardrobe->isHighlighted());
    EXPECT_EQ(caption("ItemUSBDName"), "Barricade item");
    EXPECT_TRUE(shown("ItemUSBDWorth"));
    EXPECT_EQ(caption("ItemUSBDWorth"), ItemInformationPanel::worthText(*door));

    pointer->moved(GamePointer::Target(), {0.5f, 0.5f}, 0);
    EXPECT_FALSE(pointer->itemPanel().isShown());
    // Hovering changes no resistance: the door holds only its base plus the plank's 1000.
    EXPECT_EQ(door->resistance(), base + 1000.0f);
}

TEST_F(GamePointerItemTest, AnExitsWorthIsItsResistanceItsBarricadesShareAndWhetherMoreFits)
{
    const int base = static_cast<int>(door->resistance());
    door->barricadeWithItem(*plank, 0);
    door->barricadeWithItem(*wardrobe, 1);
    // The plank adds 1000 and the wardrobe 3000, as their panels show.
    const int total = base + 4000;
    // Share is the barricade's percentage of the total, rounded: with a base of 6000, the total is
    // 10000 and 400000 / 10000 gives 40.
    const std::string share = std::to_string(static_cast<int>(std::lround(400000.0 / total)));
    const std::string first = "Resistance " + std::to_string(total) + " - barricade 4000 (" + share + "%)\n";
    // The room left under the cap decides the second line; pushing resistance one past the cap
    // turns it to "No more items fit".
    const float room = door->barricadeMax() - door->resistance();
    EXPECT_EQ(ItemInformationPanel::worthText(*door), first + (room >= 0.0f ? "Another item fits" : "No more items fit"));
    door->addResistance(room + 1.0f);
    EXPECT_EQ(ItemInformationPanel::worthText(*door).substr(ItemInformationPanel::worthText(*door).find('\n') + 1),
              "No more items fit");
}

// A one-sided opening is named by what it is: a door to the outside shows the doors' leaf.
TEST_F(GamePointerItemTest, AnOpeningToTheOutsideIsNamedADoorOrAWindowByItsLeaf)
{
    siegetest::boxMesh(*scene, "test_window.mesh", 1.0f, 1.0f, 0.1f, "BaseWhite");
    WindowRecord window = siegetest::windowRecord(0, 1, Ogre::Vector3(-1.0f, 1.0f, 2.0f), 90.0f, false);
    window.mesh = "test_window.mesh";
    WindowRecord outside = siegetest::windowRecord(0, 2, Ogre::Vector3(-1.0f, 1.0f, 0.5f), 90.0f, false);
    outside.mesh = DoorRecord::leafMesh;
    // The same one-sided exit type is named Window with any other mesh and Door with the door
    // leaf's mesh.
    for (const auto& [record, title] : {std::pair{window, "Window"}, {outside, "Door"}})
    {
        exits->add(std::make_unique<ExitWindowOneSide>(record));
        pointer->moved(on(record.entityName), {0.5f, 0.5f}, 0);
        EXPECT_EQ(caption("DoorName"), title);
    }
}


TEST_F(GamePointerItemTest, ASmallItemIsPickedAnywhereInItsBoxALargeOneOnlyOnItself)
{
    layPosts();

    // Rays start at z 0 and run toward -z, past the small posts at z -3 and the wide ones at z -6.
    // At x -8, between the small posts, the ray lies inside Item_060's box, which counts as a hit.
    const Ogre::Ray throughTheSmallGap(Ogre::Vector3(-8.0f, 0.15f, 0.0f), Ogre::Vector3::NEGATIVE_UNIT_Z);
    const Ogre::Entity* picked = pointer->pick(throughTheSmallGap, false);
    EXPECT_EQ(picked != nullptr ? picked->getName() : "", "Item_060") << "grabbed between its posts";
    // Starting at z -4.5, the ray meets only the wide posts. x -8 is midway between posts at -9
    // and -7: inside their box but on neither post.
    const Ogre::Ray throughTheWideGap(Ogre::Vector3(-8.0f, 0.15f, -4.5f), Ogre::Vector3::NEGATIVE_UNIT_Z);
    EXPECT_EQ(pointer->pick(throughTheWideGap, false), nullptr) << "a thing a metre or more wide is picked on itself";
    const Ogre::Ray onAWidePost(Ogre::Vector3(-7.0f, 0.15f, -4.5f), Ogre::Vector3::NEGATIVE_UNIT_Z);
    picked = pointer->pick(onAWidePost, false);
    EXPECT_EQ(picked != nullptr ? picked->getName() : "", "Item_061");
}

// Whatever its shape, a lying item is a target of at least the least size on screen the view
// asks for: its box grows to that size at its distance.
TEST_F(GamePointerItemTest, ALyingItemIsATargetOfAtLeastTheLeastSizeOnScreen)
{
    layPosts();
    // At x -7.7 the ray misses the small posts' box, which ends at -7.78. With a least size of
    // 0.15, the box grows enough to take it.
    const Ogre::Ray beside(Ogre::Vector3(-7.7f, 0.15f, 0.0f), Ogre::Vector3::NEGATIVE_UNIT_Z);
    EXPECT_EQ(pointer->pick(beside, false), nullptr);
    const Ogre::Entity* picked = pointer->pick(beside, false, 0.15f);
    EXPECT_EQ(picked != nullptr ? picked->getName() : "", "Item_060");
    // At x -7.0 even the grown small box is missed, and the ray goes on to strike the wide post at
    // x -7, z -6.
    const Ogre::Ray farBeside(Ogre::Vector3(-7.0f, 0.15f, 0.0f), Ogre::Vector3::NEGATIVE_UNIT_Z);
    picked = pointer->pick(farBeside, false, 0.15f);
    EXPECT_EQ(picked != nullptr ? picked->getName() : "", "Item_061") << "the wide posts, on one of them";
}

TEST_F(GamePointerItemTest, ItemsAreGivenCombinedAndUsedByDraggingAndClicking)
{
    // Dropped on another survivor's tab, the item is fetched by the selected survivor and handed
    // over, giving two matching orders.
    drag(on("Item_012"), tab(1));
    EXPECT_EQ(order(0), stage::OrderKind::LiftAndGiveItem) << "the selected survivor fetches it for the other";
    EXPECT_EQ(order(1), stage::OrderKind::ReceiveItem);
    // Both orders are dropped and the plank must still lie at its place, so the next drag starts
    // from the world again.
    roster->survivor(0)->cancelAllOrders();
    roster->survivor(1)->cancelAllOrders();
    ASSERT_TRUE(plank->liesAtLocation());

    drag(on("Item_012"), on("Item_003"));
    ASSERT_EQ(order(0), stage::OrderKind::CombineItems) << "barricade material loads the minibus";
    EXPECT_EQ(roster->survivor(0)->currentOrder()->icon(), "action_barricade_0.png");
    roster->survivor(0)->cancelAllOrders();

    drag(on("Item_020"), on("Item_003"));
    EXPECT_EQ(order(0), std::nullopt) << "a bottle does nothing for the minibus";

    click(on("Item_101"));
    EXPECT_EQ(order(0), stage::OrderKind::UseItem) << "a click on a usable item uses it";
}

TEST_F(GamePointerItemTest, WhatATabHoldsIsDraggedFromItsIconOntoWhatItCombinesWith)
{
    // Survivor 2 holds the plank and the drag starts on its tab icon, so the order goes to
    // survivor 2, not to the selected survivor 0.
    plank->releaseLocation();
    roster->survivor(2)->takeItem(plank);
    clock += 1.0f;
    pointer->leftPressed(tab(2, "ItemIcon2"), {0.1f, 0.1f}, clock);
    pointer->moved(on("Item_020"), {0.6f, 0.6f}, 0);
    pointer->leftReleased(on("Item_020"), 0);
    EXPECT_EQ(order(2), std::nullopt) << "the plank does nothing for a bottle";

    clock += 1.0f;
    pointer->leftPressed(tab(2, "ItemIcon2"), {0.1f, 0.1f}, clock);
    pointer->moved(on("Item_003"), {0.6f, 0.6f}, 0);
    pointer->leftReleased(on("Item_003"), 0);
    EXPECT_EQ(order(2), stage::OrderKind::CombineItems) << "the tab's own survivor brings what it holds to the minibus";
    EXPECT_EQ(order(0), std::nullopt);
}
