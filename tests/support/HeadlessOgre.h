#pragma once

namespace Ogre
{
class Root;
}

// An engine root with no render system: scene managers, nodes, entities, materials and
// overlays work, nothing is drawn. One per test process, made on first use.
class HeadlessOgre
{
public:
    static Ogre::Root& root();
    // Adds a folder of scripts and pictures to the "General" group and parses it.
    static void addLocation(const char* folder);
    // Loads and saves PNG and JPEG pictures from then on.
    static void loadImageCodecs();
    // Scene managers of the game's type, "OctreeSceneManager", can be made from then on.
    static void loadOctreeSceneManager();
};
