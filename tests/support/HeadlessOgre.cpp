#include "support/HeadlessOgre.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <Overlay/OgreOverlaySystem.h>

#include <memory>

namespace
{
struct Engine
{
    Engine()
    {
        logs.createLog("test-ogre.log", true, false, true);
        root = std::make_unique<Ogre::Root>("", "", "");
        buffers = std::make_unique<Ogre::DefaultHardwareBufferManager>();
        overlays = std::make_unique<Ogre::OverlaySystem>();
        Ogre::MaterialManager::getSingleton().initialise();
        Ogre::MeshManager::getSingleton()._initialise();
    }

    Ogre::LogManager logs;
    std::unique_ptr<Ogre::Root> root;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> buffers;
    std::unique_ptr<Ogre::OverlaySystem> overlays;
};

Engine& engine()
{
    // Never torn down: the engine does not survive being shut down and rebuilt in one process.
    static Engine* instance = new Engine();
    return *instance;
}
}

Ogre::Root& HeadlessOgre::root()
{
    return *engine().root;
}

void HeadlessOgre::addLocation(const char* folder)
{
    root();
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(folder, "FileSystem", Ogre::RGN_DEFAULT);
    groups.initialiseResourceGroup(Ogre::RGN_DEFAULT);
}

void HeadlessOgre::loadImageCodecs()
{
    static const bool loaded = [] {
        root().loadPlugin(std::string(QUELLMARK_OGRE_PLUGIN_DIR) + "/Codec_STBI");
        return true;
    }();
    (void)loaded;
}
