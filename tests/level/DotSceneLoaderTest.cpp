/*
 * Checks DotSceneLoader against scene files through the LevelTest helpers: LoadedFixture loads a
 * named file into a fresh scene manager with a recording sink, and LogCapture collects log lines
 * while it lives. The tests cover inherited transforms, rotation forms, look and track targets,
 * lights, cameras, entities, the environment, an attach node with a name prefix, and bad input.
 * Bad input shows up in three ways: sink problems of kind Unreadable, Engine or Rejected carrying
 * file, line and object; log lines naming the element; or an Ogre::Exception that ends the load.
 */
#include "LevelTestSupport.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

using LevelTest::LoadedFixture;
using LevelTest::LogCapture;

namespace
{
// Derived transforms compose floats through parents, so positions are compared within 1e-4 and not
// exactly.
bool near(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    return a.positionEquals(b, 1e-4f);
}

bool near(const Ogre::Quaternion& a, const Ogre::Quaternion& b)
{
    // The tolerance is an angle: the two orientations may differ by at most 1e-4 radians.
    return a.equals(b, Ogre::Radian(1e-4f));
}
}

TEST(DotSceneLoader, NodesUnderTransformedParents)
{
    // Kept alive for the whole test, so the scene it loaded stays valid for every check below.
    const LoadedFixture level("nodes.scene");
    Ogre::SceneManager& scene = *level.scene;
    Ogre::SceneNode* root = scene.getRootSceneNode();

    // Parent at (10,0,0), turned 90 degrees about Y, scaled 2: its child at (1,0,0) lies at (10,0,-2).
    Ogre::SceneNode* child = scene.getSceneNode("Child");
    EXPECT_EQ(child->getParent(), scene.getSceneNode("Parent"));
    EXPECT_TRUE(near(child->_getDerivedPosition(), Ogre::Vector3(10, 0, -2)));

    // Item locations and stand points leave their parent for the attach node, renamed.
    for (const auto& [name, position] : {std::pair{"FakeNodeItemLocation_03_05", Ogre::Vector3(1, 2, 3)},
                                         std::pair{"FakeNodeItemLocationCharacterNode_03_05_1", Ogre::Vector3(4, 5, 6)},
                                         std::pair{"FakeNodeHidden_item_location", Ogre::Vector3(7, 8, 9)}})
    {
        Ogre::SceneNode* node = scene.getSceneNode(name);
        // With the root as parent, the derived position is the node's own position, free of the
        // Parent node's turn and scale.
        EXPECT_EQ(node->getParent(), root) << name;
        EXPECT_TRUE(near(node->_getDerivedPosition(), position)) << name;
    }
    // The original name is gone because the node now carries the FakeNode name.
    EXPECT_FALSE(scene.hasSceneNode("ItemLocation_03_05"));
    // "ItemLocation_" alone is one character too short for the rule.
    EXPECT_EQ(scene.getSceneNode("ItemLocation_")->getParent(), scene.getSceneNode("Parent"));
}

TEST(DotSceneLoader, RotationForms)
{
    const LoadedFixture level("nodes.scene");
    Ogre::SceneManager& scene = *level.scene;
    // Ogre's constructor takes w first, so (0, 1, 0, 0) is a half turn about X.
    EXPECT_TRUE(near(scene.getSceneNode("Quaternion")->getOrientation(), Ogre::Quaternion(0, 1, 0, 0)));
    EXPECT_TRUE(near(scene.getSceneNode("Parent")->getOrientation(),
                     Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y)));
    // Both forms: the quaternion wins. Euler angles alone are not a form: identity.
    EXPECT_TRUE(near(scene.getSceneNode("BothForms")->getOrientation(), Ogre::Quaternion(0, 0, 0, 1)));
    EXPECT_TRUE(near(scene.getSceneNode("EulerOnly")->getOrientation(), Ogre::Quaternion::IDENTITY));
    EXPECT_TRUE(near(scene.getSceneNode("Parent")->getScale(), Ogre::Vector3(2, 2, 2)));
    // Transforms are saved as the initial state.
    EXPECT_TRUE(near(scene.getSceneNode("Parent")->getInitialPosition(), Ogre::Vector3(10, 0, 0)));
}

TEST(DotSceneLoader, LookAndTrackTargets)
{
    const LogCapture log;
    const LoadedFixture level("nodes.scene");
    Ogre::SceneManager& scene = *level.scene;
    // Target lies straight ahead (-Z): no turn. The point (10,0,0) lies to the right.
    EXPECT_TRUE(near(scene.getSceneNode("Looker")->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z,
                     Ogre::Vector3::NEGATIVE_UNIT_Z));
    // Facing +X after the turn is what looking at a point to the right of a node that faces -Z
    // gives.
    EXPECT_TRUE(near(scene.getSceneNode("LookerAtPoint")->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z,
                     Ogre::Vector3::UNIT_X));
    EXPECT_EQ(scene.getSceneNode("Tracker")->getAutoTrackTarget(), scene.getSceneNode("Target"));
    EXPECT_TRUE(near(scene.getSceneNode("Tracker")->getAutoTrackOffset(), Ogre::Vector3(0, 1, 0)));
    // A track target that could not be resolved leaves the node tracking nothing while the load
    // goes on.
    EXPECT_EQ(scene.getSceneNode("BadTracker")->getAutoTrackTarget(), nullptr);
    // Each failed target is reported once, naming the node and the file.
    EXPECT_EQ(log.count("[DotSceneLoader] Error processing a look target! LookerAtNothing (nodes.scene line "), 1);
    EXPECT_EQ(log.count("[DotSceneLoader] Error processing a track target! BadTracker (nodes.scene line "), 1);
}

TEST(DotSceneLoader, LightsAndOnlyTheFirstRootLight)
{
    const LoadedFixture level("nodes.scene");
    Ogre::SceneManager& scene = *level.scene;
    EXPECT_TRUE(scene.hasLight("Sun"));
    // A second light directly under the root is not built; the first is built but stays detached.
    EXPECT_FALSE(scene.hasLight("SecondSun"));
    EXPECT_EQ(scene.getLight("Sun")->getType(), Ogre::Light::LT_DIRECTIONAL);
    EXPECT_FALSE(scene.getLight("Sun")->isAttached());

    EXPECT_EQ(scene.getLight("RadLight")->getType(), Ogre::Light::LT_POINT);
    EXPECT_EQ(scene.getLight("RadLight")->getParentSceneNode(), scene.getSceneNode("Lights"));
    // A light with no type in the file gets the type a default-constructed Ogre::Light has.
    EXPECT_EQ(scene.getLight("PlainLight")->getType(), Ogre::Light().getType());

    const Ogre::Light* spot = scene.getLight("SpotLight");
    EXPECT_EQ(spot->getType(), Ogre::Light::LT_SPOTLIGHT);
    EXPECT_FALSE(spot->getVisible());
    EXPECT_TRUE(spot->getCastShadows());
    EXPECT_EQ(spot->getDiffuseColour(), Ogre::ColourValue(1, 0.5f, 0.25f, 1));
    EXPECT_NEAR(spot->getSpotlightInnerAngle().valueDegrees(), 30.0f, 1e-3f);
    EXPECT_NEAR(spot->getSpotlightOuterAngle().valueDegrees(), 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(spot->getSpotlightFalloff(), 2.0f);
    EXPECT_FLOAT_EQ(spot->getAttenuationRange(), 100.0f);
    EXPECT_FLOAT_EQ(spot->getAttenuationQuadric(), 0.25f);
}

TEST(DotSceneLoader, CamerasAndOnlyTheFirstRootCamera)
{
    const LogCapture log;
    const LoadedFixture level("nodes.scene");
    Ogre::SceneManager& scene = *level.scene;
    EXPECT_TRUE(scene.hasCamera("VoidCamera"));
    // Cameras follow the same rule as lights: only the first one directly under the root is built.
    EXPECT_FALSE(scene.hasCamera("SecondRootCamera"));

    const Ogre::Camera* room = scene.getCamera("Camera00");
    EXPECT_EQ(room->getParentSceneNode(), scene.getSceneNode("Cameras"));
    EXPECT_FLOAT_EQ(room->getFOVy().valueRadians(), 0.8f);
    EXPECT_FLOAT_EQ(room->getAspectRatio(), 1.5f);
    EXPECT_EQ(room->getProjectionType(), Ogre::PT_ORTHOGRAPHIC);
    EXPECT_FLOAT_EQ(room->getNearClipDistance(), 0.5f);
    // The far distance is 30 whatever the file says.
    EXPECT_FLOAT_EQ(room->getFarClipDistance(), 30.0f);

    // No near distance: the engine refuses 0, so the camera keeps its own and the load goes on.
    const Ogre::Camera* noNear = scene.getCamera("Camera01");
    // A missing near distance would be 0, which the engine refuses, so the camera keeps a positive
    // near distance of its own.
    EXPECT_GT(noNear->getNearClipDistance(), 0.0f);
    EXPECT_FLOAT_EQ(noNear->getFarClipDistance(), 30.0f);
    EXPECT_EQ(log.count("[DotSceneLoader] Camera Camera01 (nodes.scene line "), 1);
    EXPECT_FLOAT_EQ(scene.getCamera("VoidCamera")->getFOVy().valueRadians(), 90.0f);
}

TEST(DotSceneLoader, SceneryEntitiesAndEngineFailures)
{
    const LogCapture log;
    const LoadedFixture level("nodes.scene");
    Ogre::SceneManager& scene = *level.scene;

    Ogre::Entity* box = scene.getEntity("Box");
    EXPECT_EQ(box->getParentSceneNode(), scene.getSceneNode("Scenery"));
    EXPECT_TRUE(box->getCastShadows());
    // Entity user data is stored as a std::string in the user any, so any_cast must use that type.
    EXPECT_EQ(Ogre::any_cast<std::string>(box->getUserObjectBindings().getUserAny()), "box-17");
    EXPECT_TRUE(scene.hasEntity("Box2"));

    // A missing mesh costs that entity only, with one line naming entity, mesh and line.
    EXPECT_FALSE(scene.hasEntity("Ghost"));
    EXPECT_EQ(log.count("[DotSceneLoader] Error loading an entity! Ghost with mesh \"missing.mesh\" (nodes.scene line "), 1);
    EXPECT_EQ(log.count("[DotSceneLoader] Error creating a particle system! Smoke"), 1);
    const auto engine = level.sink.problemsOf(LevelProblem::Kind::Engine);
    std::vector<std::string> objects;
    for (const LevelProblem& problem : engine)
        objects.push_back(problem.object);
    // Engine problems are listed in the order the sink received them: look and track targets, the
    // camera, the particle system, then the missing mesh.
    const std::vector<std::string> expected = {"LookerAtNothing", "BadTracker", "Camera01", "Smoke", "Ghost"};
    EXPECT_EQ(objects, expected);

    // Entities are split into static and dynamic name lists; each entity named in the file is in
    // one of them, Ghost included.
    EXPECT_EQ(level.loader.staticObjects(), std::vector<std::string>{"Box2"});
    const std::vector<std::string> dynamic = {"Box", "Ghost"};
    EXPECT_EQ(level.loader.dynamicObjects(), dynamic);
}

TEST(DotSceneLoader, EnvironmentAndHeaderLine)
{
    const LogCapture log;
    const LoadedFixture level("nodes.scene");
    Ogre::SceneManager& scene = *level.scene;
    EXPECT_EQ(scene.getFogMode(), Ogre::FOG_LINEAR);
    EXPECT_FLOAT_EQ(scene.getFogStart(), 5.0f);
    EXPECT_FLOAT_EQ(scene.getFogEnd(), 50.0f);
    EXPECT_EQ(scene.getFogColour(), Ogre::ColourValue(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(scene.getAmbientLight(), Ogre::ColourValue(0.25f, 0.5f, 0.75f, 1));
    // The root element's name does not matter.
    EXPECT_TRUE(log.contains("[DotSceneLoader] Parsing dotScene file with version 1.1, id nodes-test, scene "
                             "manager generic, min. Ogre version 1.12, author tests"));
}

TEST(DotSceneLoader, AttachNodeAndPrefix)
{
    LevelTest::RecordingSink sink;
    DotSceneLoader loader(sink);
    Ogre::SceneManager* scene = LevelTest::freshSceneManager();
    Ogre::SceneNode* attach = scene->getRootSceneNode()->createChildSceneNode("Attach");
    // The attach node at y 100 shifts every loaded node: the Child that lies at (10, 0, -2) now
    // lies at (10, 100, -2).
    attach->setPosition(0, 100, 0);
    // The prefix "L1_" goes before each node name, and the top-level nodes become children of the
    // attach node rather than the root.
    loader.loadScene("some/folder/nodes.scene", Ogre::RGN_DEFAULT, scene, attach, "L1_");
    EXPECT_EQ(scene->getSceneNode("L1_Parent")->getParent(), attach);
    EXPECT_TRUE(near(scene->getSceneNode("L1_Child")->_getDerivedPosition(), Ogre::Vector3(10, 100, -2)));
    // With a prefix the name no longer begins with "ItemLocation_": an ordinary child.
    EXPECT_EQ(scene->getSceneNode("L1_ItemLocation_03_05")->getParent(), scene->getSceneNode("L1_Parent"));
    // The hidden item location is matched by its bare name as well, so the prefix makes it an
    // ordinary child too.
    EXPECT_EQ(scene->getSceneNode("L1_Hidden_item_location")->getParent(), scene->getSceneNode("L1_Parent"));
}

TEST(DotSceneLoader, UnreadableFiles)
{
    const LogCapture log;
    {
        // A file that cannot be read gives a single Unreadable problem and one log line naming the
        // file.
        const LoadedFixture level("no_such_file.scene");
        const auto unreadable = level.sink.problemsOf(LevelProblem::Kind::Unreadable);
        ASSERT_EQ(unreadable.size(), 1u);
        EXPECT_EQ(log.count("[DotSceneLoader] Error creating TiXmlDocument: cannot read no_such_file.scene"), 1);
    }
    {
        const LoadedFixture level("truncated.scene");
        const auto unreadable = level.sink.problemsOf(LevelProblem::Kind::Unreadable);
        ASSERT_EQ(unreadable.size(), 1u);
        // A parse error has a line above 0, and the log names the file and column; no sink calls
        // are made and nothing is built, not even Floor_00.
        EXPECT_GT(unreadable[0].line, 0);
        EXPECT_EQ(log.count("[DotSceneLoader] The TiXmlDocument reported an error: truncated.scene: "), 1);
        EXPECT_TRUE(log.count(", column ") >= 1);
        EXPECT_TRUE(level.sink.calls.empty());
        EXPECT_FALSE(level.scene->hasEntity("Floor_00"));
    }
}

TEST(DotSceneLoader, MissingVectorAttributeEndsTheLoadWithItsLine)
{
    LevelTest::RecordingSink sink;
    DotSceneLoader loader(sink);
    Ogre::SceneManager* scene = LevelTest::freshSceneManager();
    try
    {
        // A vector element without one of its attributes throws instead of reporting, so the whole
        // load ends at that element.
        loader.loadScene("vector_without_y.scene", Ogre::RGN_DEFAULT, scene);
        FAIL() << "the load went on";
    }
    catch (const Ogre::Exception& error)
    {
        // The description names the element, the file, the line and the missing attribute.
        EXPECT_NE(error.getDescription().find("position element (vector_without_y.scene line 4) lacks its attribute y"),
                  std::string::npos)
            << error.getDescription();
    }
}

TEST(DotSceneLoader, BrokenFilesNeverCrash)
{
    const struct
    {
        const char* file;
        LevelProblem::Kind kind;
        const char* message;
    } cases[] = {
        {"broken_empty.scene", LevelProblem::Kind::Unreadable, "Error document empty."},
        {"broken_comment_only.scene", LevelProblem::Kind::Unreadable, "the file has no root element"},
        {"broken_junk.scene", LevelProblem::Kind::Unreadable, ""},
        {"broken_nul_byte.scene", LevelProblem::Kind::Unreadable, ""},
        {"broken_open_cdata.scene", LevelProblem::Kind::Unreadable, ""},
        {"broken_empty_names.scene", LevelProblem::Kind::Engine, "resource name must not be empty"},
    };
    // Each broken file gets a new sink, loader and scene, so the first problem recorded belongs to
    // that file alone.
    for (const auto& test : cases)
    {
        LevelTest::RecordingSink sink;
        DotSceneLoader loader(sink);
        Ogre::SceneManager* scene = LevelTest::freshSceneManager();
        loader.loadScene(test.file, Ogre::RGN_DEFAULT, scene);
        ASSERT_FALSE(sink.problems.empty()) << test.file;
        EXPECT_EQ(sink.problems.front().kind, test.kind) << test.file;
        EXPECT_NE(sink.problems.front().message.find(test.message), std::string::npos)
            << test.file << ": " << sink.problems.front().message;
    }

    // Objects outside the nodes are not entities of the level; the first root light and camera
    // are built even without names.
    const LoadedFixture outside("broken_entity_outside_nodes.scene");
    // Objects written outside the nodes element make no sink calls and create no level entities,
    // yet one root light and one camera are still built.
    EXPECT_TRUE(outside.sink.calls.empty());
    EXPECT_FALSE(outside.scene->hasEntity("Floor_00"));
    EXPECT_EQ(outside.scene->getMovableObjects("Light").size(), 1u);
    EXPECT_EQ(outside.scene->getCameras().size(), 1u);

    // A name taken twice ends the load with an engine error that says where.
    LevelTest::RecordingSink sink;
    DotSceneLoader loader(sink);
    try
    {
        // A node name used twice throws an Ogre::Exception that names the node, the file and the
        // line.
        loader.loadScene("broken_duplicate_node.scene", Ogre::RGN_DEFAULT, LevelTest::freshSceneManager());
        FAIL() << "a second node named a was built";
    }
    catch (const Ogre::Exception& error)
    {
        EXPECT_NE(error.getDescription().find("Node a (broken_duplicate_node.scene line 1)"), std::string::npos);
    }
}

TEST(DotSceneLoader, NumbersThatAreNotFiniteAreRefusedWhereTheyStand)
{
    const LogCapture log;
    const LoadedFixture level("non_finite.scene");
    Ogre::SceneManager& scene = *level.scene;

    // One refusal per element, in load order: the nodes, the nodes' own transform, the environment.
    const struct
    {
        int line;
        const char* object;
        const char* message;
    } expected[] = {
        {6, "NanPosition", "position x=\"NaN\" is not a finite number: the position element is ignored"},
        {7, "InfiniteScale", "scale y=\"-inf\" is not a finite number"},
        {8, "OverflowingRotation", "rotation qw=\"1e39\" is not a finite number"},
        {9, "NanAngle", "rotation angle=\"nan\" is not a finite number"},
        {10, "ZeroRotation", "rotation has a length of 0, which gives no orientation"},
        {11, "Looker", "position x=\"NaN\" is not a finite number: the node keeps its orientation"},
        {12, "Tracker", "offset y=\"inf\" is not a finite number: the node tracks nothing"},
        {15, "NanLight", "position y=\"NaN\""},
        {16, "NanLight", "normal x=\"inf\""},
        {17, "NanLight", "colourDiffuse r=\"nan\""},
        {18, "NanLight", "colourSpecular a=\"inf\""},
        {19, "NanLight", "lightRange outer=\"inf\" is not a finite number: the light keeps its spot cone"},
        {20, "NanLight", "lightAttenuation range=\"NaN\" is not a finite number: the light keeps its attenuation"},
        {22, "NanCamera", "camera fov=\"NaN\" is not a finite number: the camera keeps its field of view"},
        {24, "NanCamera", "position z=\"1e39\""},
        {25, "NanCamera", "rotation qy=\"nan\""},
        {5, "nodes", "position y=\"inf\""},
        {31, "fog", "fog linearStart=\"NaN\" is not a finite number: the scene has no fog"},
        {32, "skyBox", "skyBox distance=\"inf\" is not a finite number: the scene has no sky box"},
        {33, "skyDome", "skyDome curvature=\"nan\""},
        {34, "skyPlane", "skyPlane planeD=\"-inf\""},
        {35, "environment", "colourAmbient g=\"NaN\""},
    };
    const auto refused = level.sink.problemsOf(LevelProblem::Kind::Rejected);
    // 22 refusals are expected, one per element that holds a value that is not finite; their order
    // is the order the file is read.
    ASSERT_EQ(refused.size(), std::size(expected));
    for (std::size_t i = 0; i < refused.size(); ++i)
    {
        EXPECT_EQ(refused[i].file, "non_finite.scene");
        EXPECT_EQ(refused[i].line, expected[i].line) << expected[i].message;
        EXPECT_EQ(refused[i].object, expected[i].object) << expected[i].message;
        EXPECT_NE(refused[i].message.find(expected[i].message), std::string::npos) << refused[i].message;
    }
    // Every refusal is also logged once under the same heading, so the log count equals the
    // table's length.
    EXPECT_EQ(log.count("[DotSceneLoader] Refused a number! "), static_cast<int>(std::size(expected)));
    const auto engine = level.sink.problemsOf(LevelProblem::Kind::Engine);
    ASSERT_EQ(engine.size(), 1u);
    EXPECT_EQ(engine[0].line, 23);
    EXPECT_NE(engine[0].message.find("near clip distance inf is not a positive number"), std::string::npos);

    // What was refused keeps the engine's default, and the load went on to the end.
    EXPECT_EQ(scene.getRootSceneNode()->getPosition(), Ogre::Vector3::ZERO);
    EXPECT_EQ(scene.getSceneNode("NanPosition")->getPosition(), Ogre::Vector3::ZERO);
    EXPECT_EQ(scene.getSceneNode("InfiniteScale")->getScale(), Ogre::Vector3::UNIT_SCALE);
    for (const char* name : {"OverflowingRotation", "NanAngle", "ZeroRotation", "Looker"})
        EXPECT_EQ(scene.getSceneNode(name)->getOrientation(), Ogre::Quaternion::IDENTITY) << name;
    EXPECT_EQ(scene.getSceneNode("Tracker")->getAutoTrackTarget(), nullptr);
    // Refused values are compared against a default-constructed light and a newly created camera,
    // so the checks follow whatever defaults the engine has.
    const Ogre::Light defaults;
    const Ogre::Light* light = scene.getLight("NanLight");
    EXPECT_EQ(light->getDiffuseColour(), defaults.getDiffuseColour());
    EXPECT_EQ(light->getSpecularColour(), defaults.getSpecularColour());
    EXPECT_EQ(light->getSpotlightOuterAngle(), defaults.getSpotlightOuterAngle());
    EXPECT_EQ(light->getAttenuationRange(), defaults.getAttenuationRange());
    const Ogre::Camera* camera = scene.getCamera("NanCamera");
    const Ogre::Camera* fresh = scene.createCamera("Fresh");
    EXPECT_EQ(camera->getFOVy(), fresh->getFOVy());
    EXPECT_EQ(camera->getNearClipDistance(), fresh->getNearClipDistance());
    // The node "After" comes after every refusal in the file, and its position shows the load went
    // on.
    EXPECT_TRUE(near(scene.getSceneNode("After")->getPosition(), Ogre::Vector3(1, 2, 3)));
    // A refused fog start leaves no fog at all, and each refused sky setting leaves that sky off.
    EXPECT_EQ(scene.getFogMode(), Ogre::FOG_NONE);
    EXPECT_FALSE(scene.isSkyBoxEnabled() || scene.isSkyDomeEnabled() || scene.isSkyPlaneEnabled());
    EXPECT_EQ(scene.getAmbientLight(), Ogre::ColourValue::Black);
}

TEST(DotSceneLoader, ObjectsTheEngineRefusesCostThemselvesOnly)
{
    const LoadedFixture level("refused_objects.scene");
    Ogre::SceneManager& scene = *level.scene;

    const struct
    {
        int line;
        const char* object;
        const char* message;
    } expected[] = {
        {7, "Prop", "node Shared already holds an object named \"Prop\": this light is left out"},
        {8, "Prop", "node Shared already holds an object named \"Prop\": this camera is left out"},
        {12, "Lamp", "with name 'Lamp' already exists"},
        {14, "Camera00", "A camera with the name Camera00 already exists"},
        {21, "skyBox", "Sky box material 'NoSuchSky' not found"},
    };
    // Each refusal costs only the object named and comes with the line of that object.
    const auto refused = level.sink.problemsOf(LevelProblem::Kind::Engine);
    ASSERT_EQ(refused.size(), std::size(expected));
    for (std::size_t i = 0; i < refused.size(); ++i)
    {
        EXPECT_EQ(refused[i].line, expected[i].line) << expected[i].message;
        EXPECT_EQ(refused[i].object, expected[i].object) << expected[i].message;
        EXPECT_NE(refused[i].message.find(expected[i].message), std::string::npos) << refused[i].message;
    }

    // The first of each name stays where it was put; the refused ones are gone, not half made.
    Ogre::SceneNode* shared = scene.getSceneNode("Shared");
    // Shared holds the entity Prop and the light Lamp, two objects in all; the light and camera
    // also named Prop were left out, not attached.
    EXPECT_EQ(scene.getEntity("Prop")->getParentSceneNode(), shared);
    EXPECT_EQ(scene.getLight("Lamp")->getParentSceneNode(), shared);
    EXPECT_EQ(shared->getAttachedObjects().size(), 2u);
    EXPECT_FALSE(scene.hasLight("Prop"));
    EXPECT_FALSE(scene.hasCamera("Prop"));
    // The camera named Camera00 that was built stays on Elsewhere, the only object there.
    EXPECT_EQ(scene.getCamera("Camera00")->getParentSceneNode(), scene.getSceneNode("Elsewhere"));
    EXPECT_EQ(scene.getSceneNode("Elsewhere")->getAttachedObjects().size(), 1u);
    // The load goes on past the refused objects: Crate is still built, and the ambient colour
    // after the missing sky material is still set.
    EXPECT_TRUE(scene.hasEntity("Crate"));
    EXPECT_FALSE(scene.isSkyBoxEnabled());
    EXPECT_EQ(scene.getAmbientLight(), Ogre::ColourValue(0.25f, 0.5f, 0.75f, 1));
    // Tearing the scene down reads every object the load left behind.
    LevelTest::freshSceneManager();
}
