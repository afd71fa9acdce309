// Any bytes as a scene file: the loader, the recogniser and the checker must never crash.
// Engine exceptions are an allowed outcome (the load stops with a message).
#include "level/LevelChecker.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
struct Engine
{
    Engine()
    {
        logs.createLog("fuzz.log", true, false, true);
        root = new Ogre::Root("", "", "");
        buffers = new Ogre::DefaultHardwareBufferManager();
        Ogre::MaterialManager::getSingleton().initialise();
        Ogre::MeshManager::getSingleton()._initialise();
        folder = std::filesystem::temp_directory_path() / ("quellmark-fuzz-scene-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "fuzz.scene") << "<scene/>";
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder.string(), "FileSystem", Ogre::RGN_DEFAULT);
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
        // The fixtures' mesh names, so that scenery entities get built too.
        for (const char* name : {"box.mesh", "floor.mesh", "can.mesh"})
        {
            Ogre::ManualObject shape(name);
            shape.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST, Ogre::RGN_DEFAULT);
            shape.position(0, 0, 0);
            shape.position(1, 0, 0);
            shape.position(0, 1, 0);
            shape.triangle(0, 1, 2);
            shape.end();
            shape.convertToMesh(name, Ogre::RGN_DEFAULT);
        }
    }

    Ogre::LogManager logs;
    Ogre::Root* root = nullptr;
    Ogre::DefaultHardwareBufferManager* buffers = nullptr;
    std::filesystem::path folder;
};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Never torn down: the engine does not survive being rebuilt in one process.
    static Engine* engine = new Engine();
    std::ofstream(engine->folder / "fuzz.scene", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    Ogre::SceneManager* scene = engine->root->createSceneManager();
    {
        LevelChecker checker;
        checker.checkScene("fuzz.scene", Ogre::RGN_DEFAULT, scene);
        (void)checker.summary();
    }
    engine->root->destroySceneManager(scene);
    return 0;
}
