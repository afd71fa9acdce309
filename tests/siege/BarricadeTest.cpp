/*
 * Tests the barricade piles that items form on the sides of exits. The fixture creates rooms 0 to
 * 2 and connects the sound, viewports, script journal and statistics through the environment. It
 * then adds a door between rooms 1 and 2, with a map position for each side and a starting
 * resistance of 200, and a one-sided window in room 0. The tests check pile names and map markers,
 * how adding and removing items changes resistance, model size and view notices, and what
 * barricading adds to statistics and script events. They also check which side counts as
 * barricaded from each room, that sound plays only for the room in view, and that a missing model
 * template is named in the error.
 */
#include "siege/Barricade.h"

#include "app/ViewportRegistry.h"
#include "level/GameStatistics.h"
#include "siege/BarricadeView.h"
#include "siege/SiegeTestScene.h"

#include <OgreMesh.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

using namespace siegetest;

namespace
{
// What the piles told: the pile's name, and "holds" or "empty".
struct PileJournal : BarricadeView
{
    // The test below shows this is told only when a pile passes between empty and holding, not
    // once per item.
    void pileChanged(const Barricade& barricade) override
    {
        told.push_back(barricade.name() + (barricade.isEmpty() ? " empty" : " holds"));
    }
    std::vector<std::string> told;
};

class BarricadeTest : public SiegeStage
{
protected:
    // The sound manager writes each file it plays into soundLog so tests can read it back.
    BarricadeTest() : sound(soundManager(soundLog)), viewports(nullptr)
    {
        environment.setSound(sound.get());
        environment.setViewports(&viewports);
        environment.setScripts(&scripts);
        environment.setStatistics(&statistics);
        // Rooms 0, 1 and 2 sit 10 units apart along x.
        for (int id = 0; id < 3; ++id)
            rooms.createRoom(id, "floor.mesh", "Room", Ogre::Vector3(10.0f * id, 0.0f, 0.0f),
                             Ogre::Quaternion::IDENTITY);
        DoorRecord between = doorRecord(1, 2, 0, Ogre::Vector3::ZERO);
        // Side one's marker is at (0.25, 0.5) and side two's at (0.75, 0.6); mapX and mapY read
        // them back.
        between.mapCoords1[0] = 0.25f;
        between.mapCoords1[1] = 0.5f;
        between.mapCoords2[0] = 0.75f;
        between.mapCoords2[1] = 0.6f;
        door = &addDoor(between);
        window = &addWindow(windowRecord(0, 1, Ogre::Vector3(5.0f, 1.0f, 0.0f), 0.0f, false));
        // With a base of 200, each expected resistance in the tests is 200 plus the points piled.
        door->addResistance(200.0f);
    }

    Barricade& sideOne() { return door->barricadeOfSide(1); }
    Barricade& sideTwo() { return door->barricadeOfSide(2); }

    SoundJournal::Log soundLog;
    std::unique_ptr<SoundManager> sound;
    ViewportRegistry viewports;
    ExitDoor* door = nullptr;
    ExitWindowOneSide* window = nullptr;
    ScriptJournal scripts;
    // Members initialize in declaration order, so this call runs after scripts is built and before
    // statistics.
    bool temporaryHome = useTemporaryHome();
    GameStatistics statistics;
};
}

TEST_F(BarricadeTest, NamesMarkersAndPlaces)
{
    // A pile name is "item_accumulation_", then the exit's name, then the side: _01 or _02 for the
    // door and _00 for the window.
    EXPECT_EQ(sideOne().name(), "item_accumulation_door_01_02_00_01");
    EXPECT_EQ(sideTwo().name(), "item_accumulation_door_01_02_00_02");
    EXPECT_EQ(window->barricade().name(), "item_accumulation_One_side_window_00_01_00");
    EXPECT_EQ(sideTwo().itemNode(), door->itemAccumulationNode(2));

    EXPECT_TRUE(sideTwo().hasMapMarker());
    EXPECT_FLOAT_EQ(sideTwo().mapX(), 0.75f);
    EXPECT_FLOAT_EQ(sideTwo().mapY(), 0.6f);
    EXPECT_FLOAT_EQ(sideOne().mapX(), 0.25f);
    EXPECT_FALSE(window->barricade().hasMapMarker()) << "windows have no marker";
    EXPECT_EQ(door->barricades(), (std::vector<Barricade*>{&sideOne(), &sideTwo()}));
    EXPECT_EQ(window->barricades(), std::vector<Barricade*>{&window->barricade()});
    EXPECT_TRUE(sideOne().isEmpty());
    EXPECT_EQ(sideOne().lastItem(), nullptr);
}

TEST_F(BarricadeTest, PileGrowsByTheExitsResistance)
{
    PileJournal view;
    sideOne().setView(&view);
    sideTwo().setView(&view);
    // Skins 100, 300, 600; the door starts at 200.
    PileItem plank(5, 50), table(6, 100), wardrobe(7, 300);
    // The pile's totals of 50, 150 and 450 points, checked against 100, 300 and 600, give model
    // levels 0, 1 and 2. The door's resistance becomes 200 plus that total.
    const std::vector<std::tuple<PileItem*, float, int>> steps = {
        {&plank, 250.0f, 0}, {&table, 350.0f, 1}, {&wardrobe, 650.0f, 2}};
    for (const auto& [item, resistance, level] : steps)
    {
        sideOne().addItem(*item);
        EXPECT_EQ(door->resistance(), resistance);
        EXPECT_EQ(sideOne().modelLevel(), level);
        ASSERT_NE(sideOne().model(), nullptr);
        EXPECT_EQ(sideOne().model()->getName(), "item_accumulation_door_01_02_00_01");
        EXPECT_EQ(sideOne().model()->getMesh()->getName(),
                  "Barricade_model_door_" + std::to_string(level) + ".mesh");
        EXPECT_EQ(sideOne().model()->getParentSceneNode(), door->itemAccumulationNode(1));
        // A piled item is hidden; one taken back off returns to "spawn".
        EXPECT_EQ(item->where, "hidden");
    }
    EXPECT_EQ(view.told, std::vector<std::string>{"item_accumulation_door_01_02_00_01 holds"})
        << "told once, when the pile starts holding items";
    EXPECT_EQ(sideOne().lastItem(), &wardrobe);

    // Taking the wardrobe off returns its 300 points, giving 350, but the model stays at level 2.
    sideOne().removeLastItem();
    EXPECT_EQ(door->resistance(), 350.0f);
    EXPECT_EQ(sideOne().modelLevel(), 2) << "the pile keeps its size while items remain";
    EXPECT_EQ(wardrobe.where, "spawn");
    sideOne().removeLastItem();
    sideOne().removeLastItem();
    EXPECT_TRUE(sideOne().isEmpty());
    // When the last item is removed, the model is destroyed and its entity leaves the scene.
    EXPECT_EQ(sideOne().model(), nullptr);
    EXPECT_FALSE(scene->hasEntity("item_accumulation_door_01_02_00_01"));
    EXPECT_EQ(view.told, (std::vector<std::string>{"item_accumulation_door_01_02_00_01 holds",
                                                   "item_accumulation_door_01_02_00_01 empty"}));
    EXPECT_EQ(door->resistance(), 200.0f);
    // Removing from an empty pile changes nothing and tells the view nothing.
    sideOne().removeLastItem();
    EXPECT_EQ(view.told.size(), 2u);
    EXPECT_EQ(door->resistance(), 200.0f) << "an empty pile has nothing to give back";
}

TEST_F(BarricadeTest, AWindowPileShowsTheSmallestModelBelowEveryThreshold)
{
    // 40 points is below the lowest threshold, yet the pile still shows model 0.
    PileItem board(9, 40);
    window->barricade().addItem(board);
    EXPECT_EQ(window->barricade().modelLevel(), 0);
    EXPECT_NE(window->barricade().model(), nullptr);
    EXPECT_EQ(window->barricade().model()->getMesh()->getName(), "Barricade_model_window_0.mesh");
}

TEST_F(BarricadeTest, BarricadingCountsExitsAndPointsAndRaisesTheirEvents)
{
    PileItem plank(5, 50), table(16, 100), chair(17, 30);
    // The second argument picks the side. Only the exit's first item raises BarricadeTotal,
    // carrying the count of barricaded exits. Each item then raises BarricadeWithItem with its id
    // and BarricadeTotalGain with the running points: 50, then 150.
    door->barricadeWithItem(plank, 2);
    door->barricadeWithItem(table, 1);
    EXPECT_EQ(sideTwo().items().size(), 1u);
    EXPECT_EQ(sideOne().items().size(), 1u);
    EXPECT_EQ(statistics.barricadedExits(), 1) << "only the first item of an unbarricaded exit counts";
    EXPECT_EQ(statistics.barricadePointsGained(), 150);
    EXPECT_EQ(scripts.events, (std::vector<std::string>{"BarricadeTotal 1", "BarricadeWithItem 5",
                                                        "BarricadeTotalGain 50", "BarricadeWithItem 16",
                                                        "BarricadeTotalGain 150"}));

    // The window's chair adds 30 points, making 180, and a second barricaded exit.
    window->barricadeWithItem(chair, 0);
    EXPECT_EQ(statistics.barricadedExits(), 2);
    window->barricade().removeLastItem();
    EXPECT_EQ(statistics.barricadePointsGained(), 180) << "taking items off counts nothing back";
    window->barricadeWithItem(chair, 0);
    EXPECT_EQ(statistics.barricadedExits(), 3) << "emptied and barricaded again counts again";

    // Piles can be found by name through the exit registry.
    EXPECT_EQ(exits.lastItemOfBarricade("item_accumulation_door_01_02_00_02"), &plank);
    EXPECT_EQ(exits.barricadeByName("item_accumulation_door_01_02_00_01"), &sideOne());
}

TEST_F(BarricadeTest, SidesSeenFromEachRoom)
{
    // 0 means no side holds items. From room 1 the pile reads as side 1, near. From room 2 it
    // reads as 2, the far side.
    EXPECT_EQ(door->barricadeSideFrom(1), 0);
    EXPECT_FALSE(door->isBarricaded());
    PileItem plank(5, 50);
    sideOne().addItem(plank);
    EXPECT_EQ(door->barricadeSideFrom(1), 1) << "piled on the near side only";
    EXPECT_EQ(door->barricadeSideFrom(2), 2) << "piled on the far side";
    EXPECT_EQ(exits.barricadeSideBetween(2, 1), 2);
    EXPECT_EQ(exits.barricadeSideBetween(0, 2), 0) << "no exit joins them";
    EXPECT_TRUE(door->isBarricadedOnSide(1));
    EXPECT_FALSE(door->isBarricadedOnSide(2));
    EXPECT_TRUE(door->hasBarricadeItems());
}

TEST_F(BarricadeTest, TheSoundPlaysOnlyInTheRoomInView)
{
    // The main view looks into room 0 until a camera is switched.
    PileItem board(9, 40), plank(5, 50);
    // Piling on the door between rooms 1 and 2 plays nothing, while the window's pile in room 0
    // plays barricade_0.
    sideOne().addItem(plank);
    EXPECT_TRUE(soundLog.played.empty());
    window->barricade().addItem(board);
    EXPECT_EQ(soundLog.played, std::vector<std::string>{"actions/barricade_0.ogg"});
}

TEST_F(BarricadeTest, AMissingTemplateIsNamed)
{
    // A pile of 150 points needs the level 1 template, so the door's level 1 model is destroyed
    // first. addItem must then throw an Ogre::Exception that names it.
    scene->destroyEntity("Barricade_model_door_1");
    PileItem wardrobe(7, 150);
    try
    {
        sideOne().addItem(wardrobe);
        FAIL() << "the level lacks a template";
    }
    catch (const Ogre::Exception& error)
    {
        EXPECT_NE(error.getDescription().find("Barricade_model_door_1"), std::string::npos) << error.getDescription();
    }
}
