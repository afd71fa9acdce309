/*
 * Sets up a test fixture for item tests on a headless engine. A one-time setup registers materials
 * and two small meshes. Each test then gets its own temporary folder, scene manager, recording
 * sound manager, statistics and tuning table, all registered on an Environment owned by the
 * fixture. newItems replaces the ItemManager and clears the environment's pointer before the old
 * registry is destroyed. LogLines collects engine log messages while an instance lives, and
 * unitTexture reads one texture name from the first pass of a material.
 */
#pragma once

// The item registry on the headless engine, with the cel-shading material and item meshes made
// in code: "test_crate.mesh" has a textured and a plain part, "test_plank.mesh" one plain part.
// Sounds are read from a folder of the test's own, where tests put the files they want heard.
// The registry, the sounds, the tuning and the game's record are set on an environment of the
// test's own.

#include "app/SoundBackend.h"
#include "app/SoundManager.h"
#include "base/Environment.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "items/ItemLocationCharacterNode.h"
#include "items/ItemManager.h"
#include "level/GameStatistics.h"
#include "level/LevelRecords.h"
#include "level/TuningTable.h"
#include "support/HeadlessOgre.h"
#include "support/RecordingSoundBackend.h"

#include <OgreLogManager.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace stage
{
// Tests pass these names as meshFile; the meshes exist only after buildOnce has run, which the
// ItemStage constructor ensures.
inline const char* const crateMesh = "test_crate.mesh";
inline const char* const plankMesh = "test_plank.mesh";

// The function-local static is initialised once per process by the lambda, so materials and meshes
// are created once for every test and later calls only read the flag.
inline void buildOnce()
{
    static const bool built = [] {
        // Called first so the engine root and its singletons exist before the material manager is
        // used.
        HeadlessOgre::root();
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();

        // Four texture units in the order diffuse, specular, edge, decal; ItemTest expects the
        // clones to keep units 0 to 2 as the ramps and to put each part's own picture in unit 3.
        Ogre::MaterialPtr cel = materials.create("Examples/CelShadingTextured", Ogre::RGN_DEFAULT);
        for (const char* unit : {"cel_shading_diffuse.png", "cel_shading_specular.png", "cel_shading_edge.png",
                                 "decal.png"})
            cel->getTechnique(0)->getPass(0)->createTextureUnitState(unit);
        // Test/Wood has one texture unit and Test/Plain none, which is what makes crate part 0 the
        // textured part and part 1 the plain part.
        materials.create("Test/Wood", Ogre::RGN_DEFAULT)
            ->getTechnique(0)
            ->getPass(0)
            ->createTextureUnitState("wood.png");
        materials.create("Test/Plain", Ogre::RGN_DEFAULT);

        // The scene manager is only needed to build the manual objects and is destroyed right
        // after; convertToMesh has registered the meshes by name by then, and later tests load
        // them by those names.
        Ogre::SceneManager* scratch = HeadlessOgre::root().createSceneManager();
        // Each call adds one section, and so one sub-entity, made of a single triangle with the
        // given material; the y offset keeps the crate's two triangles apart (0.0 and 0.2).
        const auto part = [](Ogre::ManualObject* shape, const char* material, float y) {
            shape->begin(material);
            shape->position(-0.5f, y, -0.25f);
            shape->position(0.5f, y, -0.25f);
            shape->position(0.5f, y + 0.6f, 0.25f);
            shape->triangle(0, 1, 2);
            shape->end();
        };
        Ogre::ManualObject* crate = scratch->createManualObject();
        // Section order fixes sub-entity order: sub-entity 0 is Test/Wood and sub-entity 1 is
        // Test/Plain, the indices ItemTest reads.
        part(crate, "Test/Wood", 0.0f);
        part(crate, "Test/Plain", 0.2f);
        crate->convertToMesh(crateMesh);
        Ogre::ManualObject* plank = scratch->createManualObject();
        part(plank, "Test/Plain", 0.0f);
        plank->convertToMesh(plankMesh);
        HeadlessOgre::root().destroySceneManager(scratch);
        return true;
    }();
    (void)built;
}

// Registers itself on the default log in its constructor and unregisters in its destructor, so it
// sees only messages logged while it lives; create it just before the action under test.
struct LogLines : Ogre::LogListener
{
    LogLines() { Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this); }
    ~LogLines() override { Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(this); }
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        lines.push_back(message);
    }
    // Counts lines that equal text exactly, while contains below accepts text anywhere inside a
    // line.
    int count(const std::string& text) const
    {
        int found = 0;
        for (const std::string& line : lines)
            found += line == text ? 1 : 0;
        return found;
    }
    bool contains(const std::string& text) const
    {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;
};

// Reads technique 0, pass 0, and the given unit index; the unit must exist, which tests check
// first with getNumTextureUnitStates where the count is in question.
inline std::string unitTexture(const Ogre::MaterialPtr& material, unsigned short unit)
{
    return material->getTechnique(0)->getPass(0)->getTextureUnitState(unit)->getTextureName();
}
}

class ItemStage : public ::testing::Test
{
protected:
    ItemStage()
    {
        // Must come first: the meshes and materials the items use are created here.
        stage::buildOnce();
        // The process id and the test name keep the folder separate for each process and test,
        // e.g. "quellmark-items-4242-OnlySoundsThatExistArePlayed" under the temp directory.
        folder = std::filesystem::temp_directory_path() /
                 ("quellmark-items-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder / "sounds");
        // The last argument 1 overwrites any value left by an earlier test in the same process.
        setenv("QUELLMARK_HOME", folder.c_str(), 1);
        scene = HeadlessOgre::root().createSceneManager();
        // Sounds are looked up under folder/sounds, and the recording backend is given played, so
        // a test learns which files were played without audio output.
        sound =
            std::make_unique<SoundManager>(std::make_unique<RecordingSoundBackend>(played), folder / "sounds");
        sound->addCategory("Item", 8);
        statistics = std::make_unique<GameStatistics>();
        environment.setSound(sound.get());
        environment.setStatistics(statistics.get());
        environment.setTuning(&tuning);
        newItems();
    }

    // Teardown order: the registry goes first because its items live in scene, then the sound
    // manager, then the scene manager; remove_all takes an error_code so a failed removal does not
    // throw from the destructor.
    ~ItemStage() override
    {
        items.reset();
        sound.reset();
        HeadlessOgre::root().destroySceneManager(scene);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // An empty registry in the scene, in place of the one before.
    void newItems()
    {
        // Clearing the pointer first means the environment never holds the address of a registry
        // that has been destroyed.
        environment.setItems(nullptr);
        items.reset();
        items = std::make_unique<ItemManager>();
        items->setSceneManager(scene);
        environment.setItems(items.get());
    }

    // Returns a reference found by entity name in the current registry; it stops being valid when
    // newItems replaces the registry.
    Item& addItem(int id, const std::string& spawn, bool stockable = true, bool barricade = false,
                  const char* mesh = stage::plankMesh, int barricadeType = 3, int actionTime = 0)
    {
        items->addItem({.entityName = Item::entityNameOf(id),
                        .meshFile = mesh,
                        .id = id,
                        .name = "Item " + std::to_string(id),
                        .spawnLocation = spawn,
                        .usable = true,
                        .stockable = stockable,
                        .barricade = barricade,
                        .icon = "icon_" + std::to_string(id) + ".png",
                        .barricadeType = barricadeType,
                        .actionTime = actionTime});
        return *items->item(Item::entityNameOf(id));
    }

    ItemLocation& addLocation(int room, int number, const Ogre::Vector3& position = Ogre::Vector3::ZERO,
                              int rotation = 0)
    {
        // E.g. room 3, number 5 gives "ItemLocation_03_05", the same form tests use as spawn
        // names.
        const std::string name = "ItemLocation_" + twoDigits(room) + "_" + twoDigits(number);
        items->addItemLocation({.name = name,
                                .position = position,
                                .room = static_cast<std::uint16_t>(room),
                                .number = static_cast<std::uint16_t>(number),
                                .rotation = rotation});
        return *items->location(name);
    }

    void addStandPoint(int room, int number, int k, const Ogre::Vector3& position = Ogre::Vector3::ZERO)
    {
        // E.g. room 2, number 1, k 0 gives "ItemLocationCharacterNode_02_01_0"; tests call
        // items->linkStandPoints() after adding them so locations learn their stand points.
        items->addStandPoint(
            {.name = "ItemLocationCharacterNode_" + twoDigits(room) + "_" + twoDigits(number) + "_" + std::to_string(k),
             .position = position,
             .number = static_cast<std::uint16_t>(number),
             .index = static_cast<std::uint16_t>(k)});
    }

    // Pads only numbers below 10: 7 gives "07", 12 stays "12".
    static std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

    // First, so that it goes last.
    Environment environment;
    std::filesystem::path folder;
    Ogre::SceneManager* scene = nullptr;
    // Declared before sound, so it is destroyed after the backend that records into it.
    std::vector<std::string> played;
    std::unique_ptr<SoundManager> sound;
    std::unique_ptr<ItemManager> items;
    std::unique_ptr<GameStatistics> statistics;
    // Its address is given to the environment, so values a test sets on it afterwards are what the
    // items read.
    TuningTable tuning;
};
