#pragma once

#include <string>

// Gives back the memory of what a screen loaded and no longer shows: the
// engine's meshes, skeletons, materials and textures that nothing holds any
// more are unloaded (each reloads when next used); those made in code without a
// way to reload them stay.
class MediaRelease
{
public:
    struct Counts
    {
        int meshes = 0;
        int skeletons = 0;
        int materials = 0;
        int textures = 0;
    };

    static Counts releaseUnused();
    static std::string describe(const Counts& counts);
};
