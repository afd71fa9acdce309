#pragma once

// The game's own overlay scripts, materials and fonts, loaded once per test process into the
// headless engine, and a game clock with the moving-overlay registry bound to it, in an
// environment of their own that has no sound.

#include "base/Environment.h"
#include "hud/MovableOverlayRegistry.h"
#include "support/HeadlessOgre.h"

#include <OgreFrameListener.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hudtest
{
inline void loadGameMedia()
{
    HeadlessOgre::root();
    static const bool loaded = [] {
        const std::string data = QUELLMARK_BUILD_DATA_DIR;
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        const char* const group = "HudTestMedia";
        groups.createResourceGroup(group);
        for (const std::string& folder : {data + "/media/materials", data + "/media/textures", data + "/media/fonts",
                                          std::string("/usr/share/fonts/truetype/dejavu"), data + "/media/overlays"})
            groups.addResourceLocation(folder, "FileSystem", group);
        groups.initialiseResourceGroup(group);
        return true;
    }();
    (void)loaded;
}

inline bool isVisible(const std::string& overlay)
{
    const Ogre::Overlay* found = Ogre::OverlayManager::getSingleton().getByName(overlay);
    return found && found->isVisible();
}

class HudStage : public ::testing::Test
{
protected:
    HudStage()
    {
        loadGameMedia();
        registry = std::make_unique<MovableOverlayRegistry>(&clock);
    }

    // One game frame: the clock advances, then the registry.
    void frame(float dt)
    {
        clock += dt;
        Ogre::FrameEvent evt{};
        evt.timeSinceLastFrame = dt;
        registry->updateAll(evt);
    }

    void runFor(float seconds, float dt)
    {
        const float end = clock + seconds;
        while (clock + dt <= end + 1e-4f)
            frame(dt);
    }

    Environment environment;
    float clock = 0.0f;
    std::unique_ptr<MovableOverlayRegistry> registry;
};
}
