/*
 * Tests the behaviour of Item through the ItemStage fixture: naming, per-part material clones and
 * highlighting, placement at locations and stocking, carrier counts, values read from the tuning
 * table, recipes, sounds, and the effects of using particular ids. Each test builds its locations,
 * stand points and items in the fresh registry. It then calls linkStandPoints to tie stand points
 * to locations and placeAllItems to put items at their spawn locations, in that order, before
 * acting. Items are looked at through their scene objects, the locations they report and the
 * statistics and sound records of the fixture.
 */
#include "ItemStage.h"

#include "items/ItemRecipes.h"
#include "level/TuningTable.h"

#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

using stage::unitTexture;

class ItemTest : public ItemStage
{
};

TEST_F(ItemTest, NamesCarryTheIdInThreeDigits)
{
    // The id is zero-padded to three digits: 5 gives "Item_005", and the scene node is named
    // "ItemNode" followed by the entity name; idFromName parses the number back.
    const Item& item = addItem(5, "none");
    EXPECT_EQ(item.entityName(), "Item_005");
    EXPECT_EQ(item.entity()->getName(), "Item_005");
    EXPECT_EQ(item.node()->getName(), "ItemNodeItem_005");
    EXPECT_EQ(item.idFromName(), 5u);
    EXPECT_EQ(addItem(171, "none").entityName(), "Item_171");
    EXPECT_EQ(Item::entityNameOf(52), "Item_052");
}

TEST_F(ItemTest, EveryPartGetsItsOwnCelShadingCloneWithItsOwnPicture)
{
    // Two items with the same mesh show that the clones are per item as well as per part.
    const Item& first = addItem(1, "none", true, false, stage::crateMesh);
    const Item& second = addItem(2, "none", true, false, stage::crateMesh);

    const Ogre::MaterialPtr textured = first.entity()->getSubEntity(0)->getMaterial();
    const Ogre::MaterialPtr plain = first.entity()->getSubEntity(1)->getMaterial();
    EXPECT_NE(textured->getName(), plain->getName());
    EXPECT_NE(textured->getName(), second.entity()->getSubEntity(0)->getMaterial()->getName());
    EXPECT_NE(textured->getName(), "Examples/CelShadingTextured");

    // The textured part keeps the template's four units with its own picture, "wood.png", moved
    // into unit 3; the plain part, with no picture, ends up with only the three ramp units.
    ASSERT_EQ(textured->getTechnique(0)->getPass(0)->getNumTextureUnitStates(), 4u);
    EXPECT_EQ(unitTexture(textured, 3), "wood.png");
    EXPECT_EQ(unitTexture(textured, 0), "cel_shading_diffuse.png");
    EXPECT_EQ(plain->getTechnique(0)->getPass(0)->getNumTextureUnitStates(), 3u);

    // The part's source material is changed as well: its texture unit gets an anisotropy of 8.
    const Ogre::MaterialPtr wood = Ogre::MaterialManager::getSingleton().getByName("Test/Wood");
    EXPECT_EQ(wood->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureAnisotropy(), 8u);
}

TEST_F(ItemTest, HighlightSwitchesTheRampsOfEveryPart)
{
    Item& item = addItem(1, "none", true, false, stage::crateMesh);
    // Highlighting swaps units 0 to 2 of every part for their "_hl" ramps and leaves unit 3, the
    // part's picture, untouched; switching it off restores the plain ramps.
    item.setHighlight(true);
    EXPECT_TRUE(item.isHighlighted());
    for (unsigned int part = 0; part < 2; ++part)
    {
        const Ogre::MaterialPtr material = item.entity()->getSubEntity(part)->getMaterial();
        EXPECT_EQ(unitTexture(material, 0), "cel_shading_diffuse_hl.png");
        EXPECT_EQ(unitTexture(material, 1), "cel_shading_specular_hl.png");
        EXPECT_EQ(unitTexture(material, 2), "cel_shading_edge_hl.png");
    }
    EXPECT_EQ(unitTexture(item.entity()->getSubEntity(0)->getMaterial(), 3), "wood.png");

    item.setHighlight(false);
    EXPECT_EQ(unitTexture(item.entity()->getSubEntity(1)->getMaterial(), 0), "cel_shading_diffuse.png");
    EXPECT_EQ(unitTexture(item.entity()->getSubEntity(1)->getMaterial(), 2), "cel_shading_edge.png");
}

TEST_F(ItemTest, PuttingAtALocationTakesItsPlaceAndTurn)
{
    ItemLocation& shelf = addLocation(3, 5, Ogre::Vector3(4.0f, 1.0f, -2.0f), 90.0f);
    ItemLocation& table = addLocation(3, 6, Ogre::Vector3(8.0f, 0.0f, 0.0f));
    // The spawn name only records where the item starts; the test places it by hand with
    // setToLocation.
    Item& item = addItem(7, "ItemLocation_03_05");

    item.setToLocation(&shelf);
    EXPECT_EQ(item.location(), &shelf);
    EXPECT_EQ(shelf.item(), &item);
    EXPECT_FALSE(shelf.isFree());
    EXPECT_TRUE(item.liesAtLocation());
    EXPECT_EQ(item.node()->getParentSceneNode(), shelf.node());
    // The item node is a child of the location node, so its world position is the location's
    // position.
    EXPECT_TRUE(item.node()->_getDerivedPosition().positionEquals(Ogre::Vector3(4.0f, 1.0f, -2.0f)));
    const Ogre::Vector3 facing = item.node()->_getDerivedOrientation() * Ogre::Vector3::UNIT_X;
    // With a rotation of 90 the item's +X axis points along -Z, a turn about Y.
    EXPECT_TRUE(facing.positionEquals(Ogre::Vector3(0.0f, 0.0f, -1.0f), 1e-4f));

    stage::LogLines log;
    // Moving to another location logs the move and frees the old location; the item does not need
    // to be released first.
    item.setToLocation(&table);
    EXPECT_TRUE(log.contains("Set item to location ItemLocation_03_06"));
    EXPECT_EQ(table.item(), &item);
    EXPECT_TRUE(shelf.isFree()) << "the location left behind is free again";
}

TEST_F(ItemTest, StockedItemsLeaveTheSceneAndFreeTheirLocation)
{
    ItemLocation& shelf = addLocation(3, 5);
    Item& item = addItem(7, "ItemLocation_03_05");
    items->placeAllItems();

    // Stocking detaches both the item node and the entity from the scene and frees the location
    // the item held.
    item.stockWith(Item::nobody);
    EXPECT_TRUE(shelf.isFree());
    EXPECT_EQ(item.node()->getParent(), nullptr);
    EXPECT_FALSE(item.entity()->isAttached());

    // Putting a stocked item back re-attaches the entity to the item node and the node to the
    // location.
    item.setToLocation(&shelf);
    EXPECT_EQ(item.entity()->getParentSceneNode(), item.node());
    EXPECT_EQ(item.node()->getParentSceneNode(), shelf.node());

    // Releasing frees the location but keeps the item's pointer to it, so location() is not a test
    // of whether the item lies anywhere.
    item.releaseLocation();
    EXPECT_TRUE(shelf.isFree());
    EXPECT_EQ(item.location(), &shelf) << "the item still refers to it until it is put elsewhere";
}

TEST_F(ItemTest, CarriersNeededAreTheStandPointsOfAHeavyBarricadeItem)
{
    addLocation(2, 1);
    addStandPoint(2, 1, 0);
    addStandPoint(2, 1, 1);
    // Linked before any item is added, so carriers are counted from stand points that are already
    // attached.
    items->linkStandPoints();
    struct Case
    {
        int id;
        const char* spawn;
        bool stockable;
        bool barricade;
        int carriers;
    };
    // Only an item that is a barricade, not stockable, and spawned at a location with stand points
    // needs carriers, one per stand point (2 here); each other case gives 0.
    const Case cases[] = {
        {10, "ItemLocation_02_01", false, true, 2},
        {11, "ItemLocation_02_01", true, true, 0},
        {12, "ItemLocation_02_01", false, false, 0},
        {13, "none", false, true, 0},
    };
    for (const Case& c : cases)
    {
        Item& item = addItem(c.id, c.spawn, c.stockable, c.barricade);
        item.updateCarriersNeeded();
        EXPECT_EQ(item.carriersNeeded(), c.carriers) << c.id;
    }
}

TEST_F(ItemTest, BarricadeValuesAndActionTimeComeFromTheTuning)
{
    // A key's number picks the entry: barricadeType 1 reads action_time_1 and barricade_gain_1,
    // and an actionTime of 2 reads action_time_2.
    tuning.setInteger("action_time_1", 4000);
    tuning.setInteger("barricade_gain_1", 150);
    tuning.setInteger("action_time_2", 2500);
    Item& board = addItem(20, "none", false, true, stage::plankMesh, 1, 2);
    Item& bottle = addItem(21, "none", true, false, stage::plankMesh, 3, 1);
    // Values are read only when computeBarricadeValues is called, so the tuning must be set before
    // this call.
    board.computeBarricadeValues();
    bottle.computeBarricadeValues();

    // The board's barricadeType 1 gives barricadeTime 4000 and gain 150, and its actionTime 2
    // gives 2500; the bottle is no barricade, so its gain is 0, and its actionTime 1 reads
    // action_time_1, also 4000.
    EXPECT_FLOAT_EQ(board.barricadeTime(), 4000.0f);
    EXPECT_EQ(board.barricadeGain(), 150);
    EXPECT_FLOAT_EQ(board.actionTime(), 2500.0f);
    EXPECT_EQ(bottle.barricadeGain(), 0);
    EXPECT_FLOAT_EQ(bottle.actionTime(), 4000.0f);
}

// The recipes read the roles of the environment's item registry, the main level's here.
TEST_F(ItemTest, CombinationsAreAskedOfTheTarget)
{
    struct Case
    {
        int target;
        int held;
        bool heldIsBarricade;
        bool combines;
    };
    // The ids follow the main level's item numbers used by ItemRecipesTest, e.g. 97 onto 3
    // combines and 52 as a barricade onto 38 does not.
    const Case cases[] = {
        {3, 97, false, true},  {3, 72, false, true},  {23, 97, false, true}, {3, 40, true, true},
        {23, 40, false, false}, {38, 51, false, true}, {38, 52, true, false}, {51, 38, true, false},
    };
    for (const Case& c : cases)
    {
        Item& target = addItem(c.target, "none");
        Item& held = addItem(c.held, "none", true, c.heldIsBarricade);
        EXPECT_EQ(ItemRecipes::find(held, target).has_value(), c.combines) << c.target << " with " << c.held;
        // Ids repeat across cases (3 appears four times), so each case needs a fresh registry and
        // a cleared scene, or a second Item_003 would be added beside the first.
        newItems();
        scene->clearScene();
    }
}

TEST_F(ItemTest, OnlySoundsThatExistArePlayed)
{
    std::filesystem::create_directories(folder / "sounds/items/lift");
    // Only the lift sound exists, so of the three calls below only that one is played.
    std::ofstream(folder / "sounds/items/lift/005.ogg") << "sound";
    const Item& item = addItem(5, "none");

    item.playLiftSound();
    item.playLayDownSound();
    item.playUseSound();

    // played holds the full path under the test folder, while the slot of the "Item" category
    // holds the path relative to the sounds folder.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], (folder / "sounds/items/lift/005.ogg").string());
    EXPECT_EQ(sound->fileInSlot(sound->firstSlot("Item")), "items/lift/005.ogg");
}

TEST_F(ItemTest, TheRadioCallsTheHelicopter)
{
    Item& radio = addItem(101, "none");
    // Sets the clock to 100 before the radio (id 101) is used; the expected arrival, 220, is 120
    // after that time.
    statistics->updateClock(Ogre::FrameEvent{0.0f, 100.0f});

    EXPECT_TRUE(radio.use());

    EXPECT_TRUE(statistics->helicopterCalled());
    EXPECT_FLOAT_EQ(statistics->helicopterArrivalTime(), 220.0f);
}

TEST_F(ItemTest, TheFlareLightsRedAboveItselfAndMovesTheFlareItems)
{
    // Location 99_0 and "Hidden_item_location" lie at the same point; the latter is the one the
    // test expects the used flare to move to.
    addLocation(99, 0, Ogre::Vector3(0.0f, -50.0f, 0.0f));
    items->addItemLocation(
        {.name = "Hidden_item_location", .position = Ogre::Vector3(0.0f, -50.0f, 0.0f), .room = 99, .itemType = 2});
    ItemLocation& roof = addLocation(7, 3, Ogre::Vector3(5.0f, 10.0f, 1.0f));
    ItemLocation& landing = addLocation(7, 8, Ogre::Vector3(6.0f, 10.0f, 3.0f));
    // The flare (171) lies on the roof, 07_03, and the lit flare (172) is nowhere until use moves
    // it to 07_08.
    Item& flare = addItem(171, "ItemLocation_07_03");
    Item& litFlare = addItem(172, "none");
    items->placeAllItems();
    statistics->updateClock(Ogre::FrameEvent{0.0f, 42.0f});

    // Using the flare records the clock's 42 as the flare time, hides the flare, frees the roof
    // and puts a red point light 4 above the roof, at (5, 14, 1).
    EXPECT_TRUE(flare.use());

    EXPECT_FLOAT_EQ(statistics->flareTime(), 42.0f);
    EXPECT_EQ(flare.location(), items->location("Hidden_item_location"));
    EXPECT_EQ(litFlare.location(), &landing);
    EXPECT_TRUE(roof.isFree());
    ASSERT_TRUE(scene->hasLight("flare_light"));
    const Ogre::Light* light = scene->getLight("flare_light");
    EXPECT_EQ(light->getType(), Ogre::Light::LT_POINT);
    EXPECT_TRUE(light->getParentSceneNode()->_getDerivedPosition().positionEquals(Ogre::Vector3(5.0f, 14.0f, 1.0f)));
    EXPECT_EQ(light->getDiffuseColour(), Ogre::ColourValue(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(light->getSpecularColour(), Ogre::ColourValue(1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(light->getAttenuationRange(), 10.0f);
    EXPECT_FLOAT_EQ(light->getAttenuationConstant(), 1.0f);
    EXPECT_FLOAT_EQ(light->getAttenuationLinear(), 0.0f);
    EXPECT_FLOAT_EQ(light->getAttenuationQuadric(), 0.0f);
    EXPECT_FLOAT_EQ(light->getPowerScale(), 0.24f);

    // use returns true for an id with no effect as well, so its result does not tell whether
    // anything happened.
    EXPECT_TRUE(addItem(30, "none").use()) << "other items have no effect";
}

TEST_F(ItemTest, BarricadeItemsGoHiddenAndBackToTheirSpawnWithItsStandPointsFreed)
{
    items->addItemLocation({.name = "Hidden_item_location", .room = 99, .itemType = 2});
    ItemLocation& spawn = addLocation(4, 2);
    addStandPoint(4, 2, 0);
    addStandPoint(4, 2, 1);
    items->linkStandPoints();
    Item& door = addItem(44, "ItemLocation_04_02", false, true);
    items->placeAllItems();
    // Stand point states set by hand so the test can see that returning to the spawn frees them.
    spawn.standPoint(0)->setState(ItemLocationCharacterNode::Taken);
    spawn.standPoint(1)->setState(ItemLocationCharacterNode::Reserved);

    // Hiding frees the spawn location even though the item keeps its spawn name.
    door.moveToHiddenLocation();
    EXPECT_EQ(door.location()->name(), "Hidden_item_location");
    EXPECT_TRUE(spawn.isFree());

    door.returnToSpawnLocation();
    EXPECT_EQ(door.location(), &spawn);
    EXPECT_EQ(spawn.standPoint(0)->state(), ItemLocationCharacterNode::Free);
    EXPECT_EQ(spawn.standPoint(1)->state(), ItemLocationCharacterNode::Free);
    // The binding compiles only because Item can be viewed as a BarricadeItem, and the id is the
    // same through both.
    const BarricadeItem& asBarricade = door;
    EXPECT_EQ(asBarricade.id(), 44);
}

// Another item may lie on the spawn location by the time a barricade item comes back to it (a
// demolished pile): the item takes the free location of that room nearest to its spawn
// location, and stays where it is when the room has none.
TEST_F(ItemTest, AnItemSentBackToATakenSpawnLocationTakesTheNearestFreeOneOfItsRoom)
{
    items->addItemLocation({.name = "Hidden_item_location", .room = 99, .itemType = 2});
    ItemLocation& spawn = addLocation(7, 1, Ogre::Vector3(0.0f, 0.0f, 0.0f));
    addLocation(7, 99, Ogre::Vector3(1.0f, 0.0f, 0.0f));
    addLocation(8, 1, Ogre::Vector3(0.5f, 0.0f, 0.0f));
    ItemLocation& near = addLocation(7, 2, Ogre::Vector3(3.0f, 0.0f, 0.0f));
    addLocation(7, 3, Ogre::Vector3(-6.0f, 0.0f, 0.0f));
    addStandPoint(7, 1, 0);
    addStandPoint(7, 2, 0);
    items->linkStandPoints();
    Item& table = addItem(44, "ItemLocation_07_01", false, true);
    Item& chair = addItem(45, "none");
    Item& crate = addItem(46, "none");
    Item& box = addItem(47, "none");
    items->placeAllItems();
    // The spawn's stand point is Taken and near's is Reserved before the loop; the loop shows
    // which of them returning frees.
    spawn.standPoint(0)->setState(ItemLocationCharacterNode::Taken);
    near.standPoint(0)->setState(ItemLocationCharacterNode::Reserved);
    const stage::LogLines log;

    // Each time, another item takes the place the table went back to.
    const std::vector<std::pair<Item*, std::string>> steps = {
        {&chair, "ItemLocation_07_02"}, // not 07_99, kept clear, nor 08_01, another room
        {&crate, "ItemLocation_07_03"},
        {&box, "Hidden_item_location"},
    };
    ItemLocation* taken = &spawn;
    // Trace: the chair takes the spawn, so the table goes to 07_02 at distance 3; the crate takes
    // 07_02, so the table goes to 07_03 at distance 6; the box takes 07_03, no free location of
    // room 7 remains and the table stays hidden.
    for (const auto& [occupant, expected] : steps)
    {
        SCOPED_TRACE(expected);
        // Hiding the table first frees the place it holds, so the occupant can be put there.
        table.moveToHiddenLocation();
        occupant->setToLocation(taken);
        table.returnToSpawnLocation();
        ASSERT_NE(table.location(), nullptr);
        EXPECT_EQ(table.location()->name(), expected);
        EXPECT_EQ(table.location()->item(), &table);
        EXPECT_EQ(taken->item(), occupant) << "what lies there stays";
        EXPECT_EQ(occupant->location(), taken);
        // The next occupant takes the place the table reached in this step.
        taken = table.location();
    }
    EXPECT_EQ(near.standPoint(0)->state(), ItemLocationCharacterNode::Free)
        << "the stand points of the place it went to are freed";
    EXPECT_EQ(spawn.standPoint(0)->state(), ItemLocationCharacterNode::Taken)
        << "those of the spawn location belong to what lies there";
    EXPECT_TRUE(log.contains("Item_044 stays")) << "the item that finds no place is named";
}
