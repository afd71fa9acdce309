#include "support/HeadlessOgre.h"

#include "app/HeadlessEngine.h"

#include <OgrePlugin.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>

namespace
{
HeadlessEngine& engine()
{
    // Never torn down: the engine does not survive being shut down and rebuilt in one process.
    static HeadlessEngine* instance = new HeadlessEngine("test-ogre.log", false);
    return *instance;
}
}

Ogre::Root& HeadlessOgre::root()
{
    return engine().root();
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

void HeadlessOgre::loadOctreeSceneManager()
{
    static const bool loaded = [] {
        Ogre::Root& engine = root();
        engine.loadPlugin(std::string(QUELLMARK_OGRE_PLUGIN_DIR) + "/Plugin_OctreeSceneManager");
        // A plug-in offers its scene manager when the engine starts, which a headless one never does.
        for (Ogre::Plugin* plugin : engine.getInstalledPlugins())
            if (plugin->getName().find("Octree") != std::string::npos)
                plugin->initialise();
        return true;
    }();
    (void)loaded;
}
