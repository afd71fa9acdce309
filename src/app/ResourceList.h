#pragma once

#include <OgreConfigFile.h>

#include <filesystem>

// The resource list "quellmark.cfg": one section per resource group, key = archive type,
// value = location, a relative location taken from the data folder.
class ResourceList
{
public:
    static Ogre::ConfigFile read(const std::filesystem::path& file);
    // Adds every location to its group, in file order within each section.
    static void registerLocations(const Ogre::ConfigFile& list, const std::filesystem::path& dataDir);
};
