/*
 * Reads the resource list and registers each of its locations with Ogre's resource groups, joining
 * a relative location to the data folder.
 */
#include "app/ResourceList.h"

#include <OgreResourceGroupManager.h>

Ogre::ConfigFile ResourceList::read(const std::filesystem::path& file)
{
    Ogre::ConfigFile list;
    // A tab, ':' or '=' separates key from value, and whitespace around each is trimmed.
    list.load(file.string(), "\t:=", true);
    return list;
}

void ResourceList::registerLocations(const Ogre::ConfigFile& list, const std::filesystem::path& dataDir)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const auto& [group, settings] : list.getSettingsBySection())
        for (const auto& [archiveType, location] : settings)
        {
            const std::filesystem::path path = location;
            groups.addResourceLocation((path.is_absolute() ? path : dataDir / path).string(), archiveType, group, false);
        }
}
