/*
 * Tests how doors and one-sided windows build their scene nodes, entities and materials, and how
 * highlighting, the door's swing and the attack switches behave. The fixture creates rooms 3, 4
 * and 12. door() adds a door between rooms 3 and 12 at (1, 0, 2), turned 90 degrees, with a chosen
 * material. window() adds a window in room 4 that starts attacked or not. The tests check name
 * patterns, the positions of stand and item nodes, each door's own copies of its materials, and
 * texture swaps. They also check the leaf's swing and how attack changes reach the exit's state
 * and its room's state.
 */
#include "siege/ExitDoor.h"
#include "siege/ExitWindowOneSide.h"
#include "siege/SiegeTestScene.h"

#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <gtest/gtest.h>

using namespace siegetest;

namespace
{
class DoorsAndWindowsTest : public SiegeStage
{
protected:
    DoorsAndWindowsTest()
    {
        for (const int id : {3, 4, 12})
            rooms.createRoom(id, "floor.mesh", "Room", Ogre::Vector3(10.0f * id, 0.0f, 0.0f),
                             Ogre::Quaternion::IDENTITY);
    }

    // number tells apart exits between the same rooms; the default 1 gives door_03_12_01.
    ExitDoor& door(const std::string& material, int number = 1)
    {
        return addDoor(doorRecord(3, 12, number, Ogre::Vector3(1.0f, 0.0f, 2.0f), 90.0f, material));
    }

    ExitWindowOneSide& window(bool attacked, int number = 2)
    {
        return addWindow(windowRecord(4, number, Ogre::Vector3(5.0f, 1.5f, 0.0f), 0.0f, attacked));
    }

    std::int16_t roomState(int id) const { return rooms.findRoom(id)->state(); }
};
}

TEST_F(DoorsAndWindowsTest, DoorBuildsItsNodesEntitiesAndOwnMaterials)
{
    ExitDoor& exit = door("metal");
    EXPECT_EQ(exit.name(), "door_03_12_01");
    EXPECT_EQ(exit.entity()->getName(), "door_03_12_01");
    EXPECT_TRUE(scene->hasEntity("door_frame_03_12_01"));
    EXPECT_EQ(exit.standNode(3)->getName(), "char_node_door_03_12_01_03");
    EXPECT_EQ(exit.standNode(12)->getName(), "char_node_door_03_12_01_12");
    EXPECT_EQ(exit.standNode(7)->getName(), "char_node_door_03_12_01_12") << "any other room: the second side";
    EXPECT_EQ(exit.standNodeOfSide(1), exit.standNode(3));
    EXPECT_EQ(exit.itemAccumulationNode(12)->getName(), "item_accumulation_node_door_03_12_01_12");
    // The stand nodes sit 0.8 either side along local z. A 90-degree turn about the vertical axis
    // carries local (0, 0, 0.8) to +0.8 on x, so side one lands at (1.8, 0, 2).
    EXPECT_EQ(exit.standNode(3)->getPosition(), Ogre::Vector3(0.0f, 0.0f, 0.8f));
    EXPECT_EQ(exit.standNode(12)->getPosition(), Ogre::Vector3(0.0f, 0.0f, -0.8f));
    const Ogre::Vector3 side1 = exit.standNode(3)->_getDerivedPosition();
    EXPECT_NEAR(side1.x, 1.8f, 1e-5f) << "the door turns 90 degrees about its vertical axis";
    EXPECT_NEAR(side1.z, 2.0f, 1e-5f);

    // Each door gets its own copies, named after the door, so textures can change per door. The
    // mesh's material Test/DoorLeaf keeps its picture.
    EXPECT_EQ(exit.leafMaterial()->getName(), "door_03_12_01_door");
    EXPECT_EQ(exit.frameMaterial()->getName(), "door_03_12_01_door_frame");
    EXPECT_EQ(exit.entity()->getSubEntity(0)->getMaterial(), exit.leafMaterial());
    EXPECT_EQ(textureOf(exit.leafMaterial()), "door_metal.jpg");
    EXPECT_EQ(textureOf(exit.frameMaterial()), "door_frame_metal.jpg");
    EXPECT_EQ(exit.leafMaterial()->getTechnique(0)->getPass(0)->getSelfIllumination(),
              Ogre::ColourValue(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(textureOf(Ogre::MaterialManager::getSingleton().getByName("Test/DoorLeaf")), "door_plain.png")
        << "the mesh's own material is left alone";
}

TEST_F(DoorsAndWindowsTest, HighlightingADoorSwapsItsTexturesOnce)
{
    ExitDoor& wood = door("wood");
    // Highlighting twice swaps the textures only once: the name gains a single "_hl", and turning
    // it off restores the plain name.
    wood.setHighlighted(true);
    wood.setHighlighted(true);
    EXPECT_EQ(textureOf(wood.leafMaterial()), "door_wood_hl.jpg");
    EXPECT_EQ(textureOf(wood.frameMaterial()), "door_frame_wood_hl.jpg");
    wood.setHighlighted(false);
    EXPECT_EQ(textureOf(wood.leafMaterial()), "door_wood.jpg");

    ExitDoor& oak = door("oak", 2);
    // A material with no texture of its own leaves the mesh's picture; highlighting still sets the
    // flag but cannot swap it.
    EXPECT_EQ(textureOf(oak.leafMaterial()), "door_plain.png") << "an unknown material keeps the mesh's picture";
    oak.setHighlighted(true);
    EXPECT_TRUE(oak.isHighlighted());
    EXPECT_EQ(textureOf(oak.leafMaterial()), "door_plain.png");
}

TEST_F(DoorsAndWindowsTest, DoorLeafSwingsAboutItsHinge)
{
    ExitDoor& exit = door("wood");
    // The scene graph is updated first, because derived positions are only refreshed by an update.
    const auto leafPosition = [&] {
        scene->getRootSceneNode()->_update(true, false);
        return exit.entity()->getParentSceneNode()->_getDerivedPosition();
    };
    // swingLeaf adds to the angle: 0.3, then -0.3, gives 0. When open, the leaf moves more than
    // 0.1 away from the door's place because it turns about a hinge, not its centre.
    exit.swingLeaf(0.3f);
    EXPECT_FLOAT_EQ(exit.openAngle(), 0.3f);
    EXPECT_GT(leafPosition().distance(Ogre::Vector3(1.0f, 0.0f, 2.0f)), 0.1f);
    exit.swingLeaf(-0.3f);
    EXPECT_FLOAT_EQ(exit.openAngle(), 0.0f);
    EXPECT_TRUE(leafPosition().positionEquals(Ogre::Vector3(1.0f, 0.0f, 2.0f), 1e-5f))
        << "closed again, the leaf sits at the door's place";
}

TEST_F(DoorsAndWindowsTest, DoorAttackFlagsTouchNoRoom)
{
    ExitDoor& exit = door("wood");
    // On a door, setAttacked(false) and suspendAttack(false) change only the exit's state, leaving
    // both rooms Safe. Suspending the attack on a broken door sets it to Idle.
    exit.setAttacked(false);
    EXPECT_EQ(exit.state(), ExitState::Idle);
    exit.suspendAttack(false);
    EXPECT_EQ(exit.state(), ExitState::UnderAttack);
    EXPECT_EQ(roomState(3), Room::Safe);
    EXPECT_EQ(roomState(12), Room::Safe);
    exit.setState(ExitState::Broken);
    exit.suspendAttack(true);
    EXPECT_EQ(exit.state(), ExitState::Idle);
}

TEST_F(DoorsAndWindowsTest, WindowBuildsItsNodesInside)
{
    ExitWindowOneSide& pane = window(false);
    EXPECT_EQ(pane.name(), "One_side_window_04_02");
    EXPECT_EQ(pane.entity()->getName(), "One_side_window_04_02");
    // Window node names follow the pattern "char_node_window" followed by the room, the number and
    // the room again. With a single side, any room, such as 99, gets the same stand node.
    EXPECT_EQ(pane.standNode(4)->getName(), "char_node_window04_02_04");
    EXPECT_EQ(pane.standNode(99), pane.standNode(4));
    EXPECT_EQ(pane.itemAccumulationNode(4)->getName(), "item_accumulation_node_window04_02_04");
    // The item node sits at height 0.1, well below the window's 1.5.
    EXPECT_NEAR(pane.itemAccumulationNode(4)->_getDerivedPosition().y, 0.1f, 1e-6f)
        << "items pile on the floor under the window";
    EXPECT_TRUE(scene->hasSceneNode("main_window_node04_02"));
    EXPECT_EQ(pane.state(), ExitState::Idle);
    EXPECT_EQ(pane.material(), "");
    EXPECT_EQ(pane.barricadeSideFrom(4), 0);
}

TEST_F(DoorsAndWindowsTest, WindowAttackSwitchesMarkItsRoom)
{
    ExitWindowOneSide& attacked = window(true);
    // Building a window as attacked sets its own state only. The room turns Attacked when the
    // registry applies the attack speed multipliers.
    EXPECT_EQ(attacked.state(), ExitState::UnderAttack);
    EXPECT_EQ(roomState(4), Room::Safe) << "building does not touch the room";
    exits.applyAttackSpeedMultipliers();
    EXPECT_EQ(roomState(4), Room::Attacked);

    // After setAttacked(false), a 0.1 s update leaves this window UnderAttack and undamaged.
    attacked.addResistance(1000.0f);
    attacked.setAttacked(false);
    Ogre::FrameEvent evt{};
    evt.timeSinceLastFrame = 0.1f;
    attacked.updateAttack(evt);
    EXPECT_EQ(attacked.state(), ExitState::UnderAttack);
    EXPECT_EQ(attacked.damage(), 0.0f);

    rooms.findRoom(4)->setState(Room::Safe);
    ExitWindowOneSide& quiet = window(false, 3);
    // setAttacked(true) on a window that was quiet marks its room Attacked at once.
    quiet.setAttacked(true);
    EXPECT_EQ(quiet.state(), ExitState::UnderAttack);
    EXPECT_EQ(roomState(4), Room::Attacked);

    quiet.setState(ExitState::Broken);
    rooms.findRoom(4)->setState(Room::Lost);
    // Resuming a broken window's attack sets it UnderAttack and turns its Lost room back to
    // Attacked. Suspending the attack then sets the window to Idle.
    quiet.suspendAttack(false);
    EXPECT_EQ(quiet.state(), ExitState::UnderAttack);
    EXPECT_EQ(roomState(4), Room::Attacked) << "the lost room shows as attacked again";
    quiet.suspendAttack(true);
    EXPECT_EQ(quiet.state(), ExitState::Idle);
}

TEST_F(DoorsAndWindowsTest, WindowHighlightMaterialIsMadeOnceAndReused)
{
    ExitWindowOneSide& pane = window(false);
    Ogre::SubEntity* face = pane.entity()->getSubEntity(0);
    // The window keeps the name of its mesh's material so it can restore it.
    EXPECT_EQ(pane.savedMaterialName(), "Test/Window");
    EXPECT_EQ(face->getMaterial()->getTechnique(0)->getPass(0)->getSelfIllumination(),
              Ogre::ColourValue(0.5f, 0.5f, 0.5f));

    // Over two rounds of highlighting on and off, the saved name is printed once per round.
    testing::internal::CaptureStdout();
    for (int round = 0; round < 2; ++round)
    {
        pane.setHighlighted(true);
        EXPECT_EQ(face->getMaterial(), pane.highlightMaterial()) << round;
        EXPECT_EQ(face->getMaterial()->getTechnique(0)->getPass(0)->getSelfIllumination(),
                  Ogre::ColourValue(1.0f, 0.5f, 0.0f));
        pane.setHighlighted(false);
        EXPECT_EQ(face->getMaterial()->getName(), "Test/Window") << round;
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Test/Window\nTest/Window\n");
    // The highlight material is made on the first highlight, then the same one is reused.
    const Ogre::MaterialPtr first = pane.highlightMaterial();
    pane.setHighlighted(true);
    EXPECT_EQ(pane.highlightMaterial(), first);
}
