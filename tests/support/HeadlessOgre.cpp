#include "support/HeadlessOgre.h"

#include "app/HeadlessEngine.h"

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
