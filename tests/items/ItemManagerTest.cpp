/*
 * Tests ItemManager in an ItemStage scene. Stand points are linked to item locations by the room
 * and number in their names. Items go to their spawn locations, and the nearest free location in a
 * room is searched for. Highlighting, exact-name lookups, refusal of duplicates and stand-point
 * occupancy are also covered. stage::LogLines records log output so that exact message texts can
 * be counted.
 */
#include "ItemStage.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

class ItemManagerTest : public ItemStage
{
};

TEST_F(ItemManagerTest, StandPointsAreLinkedByNameWhileTheirNumbersFollowOnFromZero)
{
    // Stand points are added out of order for 03_05 and with a gap, 0 then 2, for 03_06.
    ItemLocation& pair = addLocation(3, 5);
    ItemLocation& gap = addLocation(3, 6);
    ItemLocation& alone = addLocation(12, 0);
    addStandPoint(3, 5, 1);
    addStandPoint(3, 5, 0);
    addStandPoint(3, 6, 0);
    addStandPoint(3, 6, 2);
    addStandPoint(12, 0, 0);
    // The name points at location 08_01, which does not exist, so this stand point must link to
    // nothing.
    items->addStandPoint({.name = "ItemLocationCharacterNode_08_01_0", .number = 1});

    // Built just before linking, so only linking messages are counted.
    stage::LogLines log;
    items->linkStandPoints();

    // 03_05 gets both stand points ordered 0 then 1, although 1 was added first. 03_06 keeps only
    // 0, since 2 does not follow a 1.
    ASSERT_EQ(pair.standPointCount(), 2u);
    EXPECT_EQ(pair.standPoint(0)->name(), "ItemLocationCharacterNode_03_05_0");
    EXPECT_EQ(pair.standPoint(1)->name(), "ItemLocationCharacterNode_03_05_1");
    EXPECT_EQ(pair.standPoint(2), nullptr);
    ASSERT_EQ(gap.standPointCount(), 1u) << "stand point 2 follows no stand point 1";
    EXPECT_EQ(alone.standPointCount(), 1u);
    // The message texts are matched exactly as written, including the missing space before the
    // location name; a second stand point is reported once, and 03_06 with one linked point not at
    // all.
    EXPECT_EQ(log.count("More than one character node forItemLocation_03_05"), 1);
    EXPECT_EQ(log.count("More than one character node forItemLocation_03_06"), 0);
    EXPECT_EQ(log.count("*****Search for ItemLocationCharacterNode_03_05_0"), 1);
    EXPECT_EQ(log.count("Link item locationItemLocation_12_00 with item_location_character "
                        "ItemLocationCharacterNode_12_00_0"),
              1);
    EXPECT_EQ(log.count("-- Link ItemLocations with CharacterNodes [OK]"), 1);
    for (const auto& location : items->locations())
        for (std::size_t i = 0; i < location->standPointCount(); ++i)
            EXPECT_NE(location->standPoint(i)->name(), "ItemLocationCharacterNode_08_01_0");
    // standPointOf returns null both for an index past the linked ones and for an unknown
    // location.
    EXPECT_EQ(items->standPointOf("ItemLocation_03_05", 1), pair.standPoint(1));
    EXPECT_EQ(items->standPointOf("ItemLocation_03_05", 2), nullptr);
    EXPECT_EQ(items->standPointOf("ItemLocation_09_09", 0), nullptr);
}

TEST_F(ItemManagerTest, ItemsArePlacedAtTheirSpawnLocationsAndTheOthersStayOutOfTheScene)
{
    ItemLocation& shelf = addLocation(1, 2, Ogre::Vector3(1.0f, 2.0f, 3.0f));
    const Item& placed = addItem(8, "ItemLocation_01_02");
    // The spawn name none, and a name with no matching location, both leave the item's node
    // outside the scene.
    const Item& unplaced = addItem(9, "none");
    const Item& lost = addItem(10, "ItemLocation_05_05");

    stage::LogLines log;
    items->placeAllItems();

    EXPECT_EQ(shelf.item(), &placed);
    // A placed item's node hangs under the node of its location.
    EXPECT_EQ(placed.node()->getParentSceneNode(), shelf.node());
    EXPECT_EQ(unplaced.location(), nullptr);
    EXPECT_EQ(unplaced.node()->getParent(), nullptr);
    EXPECT_EQ(lost.node()->getParent(), nullptr);
    EXPECT_EQ(log.count("-- Place Item Item_008 to ItemLocation_01_02"), 1);
    EXPECT_EQ(log.count("-- Place Item Item_008 to ItemLocation_01_02 [OK]"), 1);
    EXPECT_EQ(log.count("-- Place All items to their spawn location [OK]"), 1);
}

TEST_F(ItemManagerTest, FreeLocationNearIsTheNearestEmptyLocationOfTheRoom)
{
    addLocation(7, 1, Ogre::Vector3(10.0f, 0.0f, 0.0f));
    addLocation(7, 99, Ogre::Vector3(0.5f, 0.0f, 0.0f));
    addLocation(7, 2, Ogre::Vector3(1.0f, 0.0f, 0.0f));
    addLocation(7, 3, Ogre::Vector3(-4.0f, 0.0f, 0.0f));
    addLocation(7, 4, Ogre::Vector3(4.0f, 0.0f, 0.0f));
    addLocation(6, 1, Ogre::Vector3(0.1f, 0.0f, 0.0f));
    addItem(1, "ItemLocation_07_02");
    items->placeAllItems();
    const auto nearest = [&](int room, const Ogre::Vector3& position) {
        const ItemLocation* found = items->freeLocationNear(room, position);
        return found == nullptr ? std::string("none") : found->name();
    };

    // From the origin, 07_99 at 0.5 is never offered, 07_02 at 1 holds item 1 and 06_01 at 0.1 is
    // in room 6. Of 07_03 and 07_04, both 4 away, 07_03 is returned; it is both added and numbered
    // first.
    EXPECT_EQ(nearest(7, Ogre::Vector3::ZERO), "ItemLocation_07_03")
        << "07_99 is never offered, 07_02 holds an item, 06_01 is another room; 07_03 and 07_04 tie";
    EXPECT_EQ(nearest(7, Ogre::Vector3(9.0f, 0.0f, 0.0f)), "ItemLocation_07_01");
    EXPECT_EQ(nearest(8, Ogre::Vector3::ZERO), "none");
    // A point 200000 units away finds nothing, so the search has a distance limit.
    EXPECT_EQ(nearest(7, Ogre::Vector3(0.0f, 200000.0f, 0.0f)), "none") << "too far";

    // After this call 07_02 counts as free again. Items 11, 13 and 14 then fill 07_01, 07_03 and
    // 07_04, leaving 07_02, 8 away from x = 9, as the only answer.
    items->item("Item_001")->stockWith(Item::nobody);
    for (int number : {1, 3, 4})
        addItem(10 + number, "none").setToLocation(items->location("ItemLocation_07_0" + std::to_string(number)));
    EXPECT_EQ(nearest(7, Ogre::Vector3(9.0f, 0.0f, 0.0f)), "ItemLocation_07_02");
    items->item("Item_001")->setToLocation(items->location("ItemLocation_07_02"));
    EXPECT_EQ(nearest(7, Ogre::Vector3::ZERO), "none") << "only 07_99 is left";
}

TEST_F(ItemManagerTest, HighlightAllSkipsItemsAlreadyInThatState)
{
    Item& first = addItem(1, "none", true, false, stage::crateMesh);
    Item& second = addItem(2, "none", true, false, stage::crateMesh);
    items->highlightAll(true);
    EXPECT_TRUE(first.isHighlighted());
    EXPECT_TRUE(second.isHighlighted());

    // Changing the texture of an already highlighted item shows whether a second
    // highlightAll(true) touches it: the changed texture survives, so it was skipped.
    const Ogre::MaterialPtr marked = first.entity()->getSubEntity(0)->getMaterial();
    marked->getTechnique(0)->getPass(0)->getTextureUnitState(0)->setTextureName("marked.png");
    items->highlightAll(true);
    EXPECT_EQ(stage::unitTexture(marked, 0), "marked.png");

    // Highlighting a single item by name rewrites the texture even though the item is already
    // highlighted.
    items->highlightItem("Item_001", true);
    EXPECT_EQ(stage::unitTexture(marked, 0), "cel_shading_diffuse_hl.png");
    items->highlightAll(false);
    EXPECT_EQ(stage::unitTexture(marked, 0), "cel_shading_diffuse.png");
    EXPECT_FALSE(second.isHighlighted());
}

TEST_F(ItemManagerTest, LookupsTakeTheFirstExactName)
{
    addLocation(1, 1);
    addStandPoint(1, 1, 0);
    addItem(12, "none");
    EXPECT_NE(items->location("ItemLocation_01_01"), nullptr);
    // A prefix of an existing name finds nothing, and item numbers are zero-padded to three
    // digits, so Item_12 misses Item_012.
    EXPECT_EQ(items->location("ItemLocation_01_0"), nullptr);
    EXPECT_TRUE(items->hasStandPoint("ItemLocationCharacterNode_01_01_0"));
    EXPECT_FALSE(items->hasStandPoint("ItemLocationCharacterNode_01_01_1"));
    EXPECT_NE(items->item("Item_012"), nullptr);
    EXPECT_EQ(items->item("Item_12"), nullptr);
    EXPECT_EQ(items->sceneManager(), scene);
}

TEST_F(ItemManagerTest, DuplicatesAndImpossibleNumbersAreRefusedByName)
{
    addLocation(1, 1);
    addStandPoint(1, 1, 0);
    addItem(12, "none");

    stage::LogLines log;
    // Duplicates of a location, a stand point or an item number are each refused with a message
    // naming the entry, and nothing is added.
    items->addItemLocation({.name = "ItemLocation_01_01", .room = 1, .number = 1});
    items->addStandPoint({.name = "ItemLocationCharacterNode_01_01_0", .number = 1});
    items->addItem({.entityName = "Item_012", .meshFile = stage::plankMesh, .id = 12, .name = "Again",
                    .spawnLocation = "none", .icon = "", .barricadeType = 3});
    // Number 1000 is refused because item names carry exactly three digits.
    items->addItem({.entityName = "Item_1000", .meshFile = stage::plankMesh, .id = 1000, .name = "Too many",
                    .spawnLocation = "none", .icon = "", .barricadeType = 3});

    EXPECT_EQ(items->locations().size(), 1u);
    EXPECT_EQ(items->standPoints().size(), 1u);
    EXPECT_EQ(items->items().size(), 1u);
    EXPECT_TRUE(log.contains("Refused ItemLocation_01_01:"));
    EXPECT_TRUE(log.contains("Refused ItemLocationCharacterNode_01_01_0:"));
    EXPECT_TRUE(log.contains("Refused Item_012: an item with that number already exists"));
    EXPECT_TRUE(log.contains("Refused Item_1000: item number 1000 does not fit in three digits"));
    // A missing mesh throws, and the failed add leaves neither an item nor its scene node behind.
    EXPECT_THROW(items->addItem({.entityName = "Item_013", .meshFile = "no_such.mesh", .id = 13, .name = "Ghost",
                                 .spawnLocation = "none", .icon = "", .barricadeType = 3}),
                 Ogre::Exception);
    EXPECT_EQ(items->items().size(), 1u);
    EXPECT_FALSE(scene->hasSceneNode("ItemNodeItem_013"));
}

TEST_F(ItemManagerTest, StandPointsAndLocationsKeepTheirOccupancy)
{
    ItemLocation& empty = addLocation(2, 2);
    // A location with no stand points counts as fully taken and offers no free one.
    EXPECT_TRUE(empty.allStandPointsTaken()) << "a location without stand points";
    EXPECT_EQ(empty.firstFreeStandPoint(), nullptr);

    ItemLocation& heavy = addLocation(2, 3, Ogre::Vector3(1.0f, 0.0f, 1.0f), 30.0f);
    addStandPoint(2, 3, 0, Ogre::Vector3(1.5f, 0.0f, 1.0f));
    addStandPoint(2, 3, 1, Ogre::Vector3(0.5f, 0.0f, 1.0f));
    items->linkStandPoints();
    ItemLocationCharacterNode& first = *heavy.standPoint(0);
    ItemLocationCharacterNode& second = *heavy.standPoint(1);
    EXPECT_EQ(heavy.firstFreeStandPoint(), &first);
    EXPECT_EQ(first.position(), Ogre::Vector3(1.5f, 0.0f, 1.0f));
    // index() is the trailing digit of the stand point's name, while number() is the location's
    // number, 3.
    EXPECT_EQ(first.index(), 0);
    EXPECT_EQ(second.number(), 3);

    // A Reserved stand point is not free, yet it is not Taken either. So with one Taken and one
    // Reserved, the location is not full until both are Taken.
    first.setState(ItemLocationCharacterNode::Reserved);
    EXPECT_EQ(heavy.firstFreeStandPoint(), &second);
    second.setState(ItemLocationCharacterNode::Taken);
    EXPECT_FALSE(heavy.allStandPointsTaken());
    first.setState(ItemLocationCharacterNode::Taken);
    EXPECT_TRUE(heavy.allStandPointsTaken());

    // Room and number are written as two zero-padded digits, so 2 becomes 02 and 12 stays 12.
    EXPECT_EQ(heavy.roomText(), "02");
    EXPECT_EQ(heavy.numberText(), "03");
    EXPECT_EQ(addLocation(12, 10).roomText(), "12");
    EXPECT_EQ(heavy.position(), Ogre::Vector3(1.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(heavy.rotation(), 30.0f);
    EXPECT_EQ(heavy.node()->getName(), "ItemLocation_02_03");
}
