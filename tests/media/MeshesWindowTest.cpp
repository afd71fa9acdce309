// The kit drawn by the engine's OpenGL renderer: every material script and the compositors
// load and compile, every mesh draws with its materials, items with the cel shading clones the
// game makes, and the names the game asks for resolve. Any engine error fails the test.
#include "app/ResourceList.h"

#include <OgreCamera.h>
#include <OgreCompositorManager.h>
#include <OgreConfigFile.h>
#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Same build data folder; plugins.cfg and quellmark.cfg are read from it.
const std::filesystem::path dataDir = QUELLMARK_BUILD_DATA_DIR;

// Unlike the headless listener, this one matches "Error" and "error:" rather than any "rror". It
// also takes critical messages, "Can't" and "EXCEPTION".
class EngineErrors : public Ogre::LogListener
{
public:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool, const Ogre::String&, bool&) override
    {
        if (level == Ogre::LML_CRITICAL || message.find("Error") != Ogre::String::npos ||
            message.find("error:") != Ogre::String::npos || message.find("Can't") != Ogre::String::npos ||
            message.find("EXCEPTION") != Ogre::String::npos)
            lines.push_back(message);
    }
    std::vector<std::string> lines;
};

// One renderer for the whole program: the engine cannot be started twice in a process.
struct Renderer
{
    // The log manager member exists before Root is built, so the engine writes to this log. The
    // log is made the default, kept out of any file, and already carries the listener. Root gets
    // the plugin list but no config or log file. The window is created before resource groups are
    // initialised, so scripts are parsed with the OpenGL render system running.
    Renderer()
    {
        logs.createLog("test-meshes-window.log", true, false, true)->addListener(&errors);
        root = std::make_unique<Ogre::Root>((dataDir / "plugins.cfg").string(), "", "");
        // Throws when the OpenGL plugin is not listed or cannot be loaded, which surfaces in the
        // first test's SetUp.
        Ogre::RenderSystem* gl = root->getRenderSystemByName("OpenGL Rendering Subsystem");
        if (!gl)
            throw std::runtime_error("no OpenGL render system");
        root->setRenderSystem(gl);
        // false means no automatic window, so the one below is made explicitly at 480 by 270 and
        // not full-screen.
        root->initialise(false);
        window = root->createRenderWindow("MeshesWindowTest", 480, 270, false);
        // Locations come from the game's own config. initialiseAllResourceGroups then parses the
        // scripts, and any errors reach the listener.
        ResourceList::registerLocations(ResourceList::read(dataDir / "quellmark.cfg"), dataDir);
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    }

    Ogre::LogManager logs;
    EngineErrors errors;
    std::unique_ptr<Ogre::Root> root;
    Ogre::RenderWindow* window = nullptr;
};

Renderer& renderer()
{
    // Built on first call and never deleted, so the engine lives for the whole program and is not
    // torn down during static destruction.
    static Renderer* instance = new Renderer();
    return *instance;
}

class KitOnScreen : public ::testing::Test
{
protected:
    // Each test gets a fresh scene with half-grey ambient light and a directional light. The
    // camera sits at 6, 4, 8 looking at the origin, with a near clip of 0.05 so close meshes are
    // not cut.
    void SetUp() override
    {
        renderer().errors.lines.clear();
        scene = renderer().root->createSceneManager();
        scene->setAmbientLight(Ogre::ColourValue(0.5f, 0.5f, 0.5f));
        Ogre::Light* light = scene->createLight();
        light->setType(Ogre::Light::LT_DIRECTIONAL);
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(light);
        camera = scene->createCamera("camera");
        camera->setNearClipDistance(0.05f);
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(6, 4, 8));
        node->attachObject(camera);
        node->lookAt(Ogre::Vector3::ZERO, Ogre::Node::TS_WORLD);
        // The viewport ties this test's camera to the shared window; TearDown removes it again.
        viewport = renderer().window->addViewport(camera);
    }

    void TearDown() override
    {
        // The compositor chain is removed while its viewport still exists. Then the viewports go,
        // and finally the scene that owns the camera and light.
        Ogre::CompositorManager::getSingleton().removeCompositorChain(viewport);
        renderer().window->removeAllViewports();
        renderer().root->destroySceneManager(scene);
        // Errors are reported after teardown, so anything logged while tearing down also fails the
        // test.
        for (const std::string& line : renderer().errors.lines)
            ADD_FAILURE() << "engine reported: " << line;
    }

    void draw() { renderer().root->renderOneFrame(); }

    Ogre::SceneManager* scene = nullptr;
    Ogre::Camera* camera = nullptr;
    Ogre::Viewport* viewport = nullptr;
};

TEST_F(KitOnScreen, EveryMaterialLoadsAndHasASupportedTechnique)
{
    std::vector<Ogre::MaterialPtr> materials;
    for (const auto& [handle, resource] : Ogre::MaterialManager::getSingleton().getResourceIterator())
        materials.push_back(Ogre::static_pointer_cast<Ogre::Material>(resource));
    // Requiring over 100 materials means a failed script location cannot pass on a near-empty
    // list.
    ASSERT_GT(materials.size(), 100u);
    for (const Ogre::MaterialPtr& material : materials)
    {
        SCOPED_TRACE(material->getName());
        material->load();
        // getBestTechnique returns null when no technique is supported by the OpenGL render
        // system.
        EXPECT_NE(material->getBestTechnique(), nullptr);
    }
}

TEST_F(KitOnScreen, NamesTheGameAsksForExist)
{
    std::vector<std::string> names = {"Examples/CelShadingTextured", "Materials/OverlayMaterial", "MapBackground",
                                      "MapArrows", "MapCornerRight", "Map/RoomNameCartoucheBackground",
                                      "Map/ExitBarricade", "Map/Room", "Map/RoomAttack"};
    // For each survivor index 0 to 3, adds "tab<i>_border", "Map/Character<i>" and
    // "Map/CharacterGhost<i>", twelve names in all.
    for (int i = 0; i < 4; ++i)
        for (const std::string prefix : {"tab", "Map/Character", "Map/CharacterGhost"})
            names.push_back(prefix == "tab" ? "tab" + std::to_string(i) + "_border" : prefix + std::to_string(i));
    // Sixteen pages, each with a page material and an end material: thirty-two names.
    for (int page = 0; page < 16; ++page)
    {
        names.push_back("material_page_" + std::to_string(page));
        names.push_back("material_page_end_" + std::to_string(page));
    }
    for (const std::string& name : names)
        EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists(name)) << name;

    const Ogre::MaterialPtr cel = Ogre::MaterialManager::getSingleton().getByName("Examples/CelShadingTextured");
    ASSERT_TRUE(cel);
    // The item clones in the mesh drawing test rely on this layout: four texture units, with unit
    // 0 the diffuse ramp and unit 3 taking the item's own picture.
    EXPECT_EQ(cel->getTechnique(0)->getPass(0)->getNumTextureUnitStates(), 4u);
    EXPECT_EQ(cel->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName(), "cel_shading_diffuse.png");

    for (const std::string texture : {"door_wood.jpg", "door_metal.jpg", "door_reinforced.jpg"})
        for (const std::string prefix : {"", "frame_"})
            for (const std::string suffix : {".jpg", "_hl.jpg"})
            {
                // substr(5, size - 9) strips "door_" and ".jpg", so "door_wood.jpg" (13
                // characters) gives "wood". The loops then ask for door_wood.jpg,
                // door_wood_hl.jpg, door_frame_wood.jpg and door_frame_wood_hl.jpg, twelve
                // textures in all.
                const std::string name = "door_" + prefix + texture.substr(5, texture.size() - 9) + suffix;
                EXPECT_TRUE(Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(name)) << name;
            }
    // Each cel ramp must exist in both plain and highlighted form.
    for (const std::string ramp : {"diffuse", "specular", "edge"})
        for (const std::string suffix : {".png", "_hl.png"})
            EXPECT_TRUE(Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup("cel_shading_" + ramp + suffix));
}

TEST_F(KitOnScreen, CompositorsCompileAndDraw)
{
    // The crate gives the compositors something in the scene to process.
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(scene->createEntity("crate.mesh"));
    for (const char* name : {"Sharpen Edges", "Bloom"})
    {
        // addCompositor gives null when no compositor script defines the name.
        ASSERT_NE(Ogre::CompositorManager::getSingleton().addCompositor(viewport, name), nullptr) << name;
        Ogre::CompositorManager::getSingleton().setCompositorEnabled(viewport, name, true);
    }
    draw();
    draw();
}

TEST_F(KitOnScreen, EveryMeshDrawsAndItemsDrawWithCelShadingClones)
{
    const Ogre::MaterialPtr cel = Ogre::MaterialManager::getSingleton().getByName("Examples/CelShadingTextured");
    int drawn = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "media" / "meshes"))
    {
        if (entry.path().extension() != ".mesh")
            continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        Ogre::Entity* entity = scene->createEntity(name);
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(entity);
        // As every item does (its own picture on unit 3), and with the highlight ramps.
        if (name.rfind("floor_", 0) != 0 && name.rfind("wall_", 0) != 0 && name.rfind("book", 0) != 0)
            for (unsigned i = 0; i < entity->getNumSubEntities(); ++i)
            {
                Ogre::SubEntity* sub = entity->getSubEntity(i);
                // Each clone is named after the mesh and sub-entity index, e.g.
                // "crate.mesh/cel/0", so no two clones share a name within a run.
                Ogre::MaterialPtr clone = cel->clone(name + "/cel/" + std::to_string(i));
                Ogre::Pass* own = sub->getMaterial()->getTechnique(0)->getPass(0);
                // The item's picture is taken from texture unit 0 of its own first pass, so a
                // material without texture units stops the test here.
                ASSERT_GT(own->getNumTextureUnitStates(), 0u) << sub->getMaterialName() << " has no picture";
                Ogre::Pass* pass = clone->getTechnique(0)->getPass(0);
                pass->getTextureUnitState(3)->setTextureName(own->getTextureUnitState(0)->getTextureName());
                // Odd-numbered sub-entities take the highlight diffuse ramp, so both ramps get
                // drawn.
                if (i % 2 == 1)
                    pass->getTextureUnitState(0)->setTextureName("cel_shading_diffuse_hl.png");
                sub->setMaterial(clone);
            }
        // Skinned meshes get every animation enabled and advanced 0.3 seconds, so they draw in a
        // pose.
        if (entity->hasSkeleton())
            for (const auto& [animation, state] : entity->getAllAnimationStates()->getAnimationStates())
            {
                state->setEnabled(true);
                state->addTime(0.3f);
            }
        ++drawn;
    }
    // Every mesh stays in the one scene, so the single frame draws them all together.
    EXPECT_GT(drawn, 100);
    draw();
}
}
