#pragma once

// The menu's set as the build made it, in the headless engine: the table, book and page meshes
// with stand-ins for their materials (each showing the picture its script names), the settings
// and credits pages laid out as the game's overlay script lays them out, the loading screen,
// and the camera scripts read from the build's data folder.

#include "states/GameScreenOverlays.h"
#include "support/HeadlessOgre.h"

#include <OgreMaterialManager.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace menuscreen
{
inline const std::filesystem::path dataDir = QUELLMARK_BUILD_DATA_DIR;

inline void prepare()
{
    gamescreen::prepareOverlays();
    static const bool prepared = [] {
        ::setenv("QUELLMARK_DATA", dataDir.c_str(), 1);
        HeadlessOgre::addLocation((dataDir / "media" / "meshes").c_str());

        std::ifstream script(dataDir / "media" / "materials" / "book.material");
        std::string word;
        std::string material;
        std::string variable;
        while (script >> word)
            if (word == "material")
                script >> material;
            else if (word == "set" && script >> variable >> word && variable == "$picture")
                siegetest::texturedMaterial(material, word);

        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        const auto hotspot = [&](Ogre::OverlayContainer* page, const char* name, float left, float top, float width,
                                 float height) {
            auto* spot = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", name));
            spot->setMetricsMode(Ogre::GMM_RELATIVE);
            spot->setPosition(left, top);
            spot->setDimensions(width, height);
            page->addChild(spot);
        };
        Ogre::OverlayContainer* settings =
            siegetest::panel(overlays.create("Overlays/SettingsMenu"), "SettingsMenuBackground", 0.25f, 0.15f, 0.5f,
                             0.7f, siegetest::texturedMaterial("Test/SettingsMenu", "settings_0.png")->getName());
        hotspot(settings, "SettingsMenuOptionHotspot", 0.05f, 0.266f, 0.4f, 0.14f);
        hotspot(settings, "SettingsMenuExitHotspot", 0.15f, 0.532f, 0.2f, 0.084f);
        Ogre::OverlayContainer* credits =
            siegetest::panel(overlays.create("Overlays/Credits"), "CreditsBackground", 0.0f, 0.0f, 1.0f, 1.0f,
                             siegetest::texturedMaterial("Test/Credits", "credits.jpg")->getName());
        hotspot(credits, "CreditsBackHotspot", 0.42f, 0.84f, 0.16f, 0.09f);
        return true;
    }();
    (void)prepared;
}

// Screen points (relative units) on the settings and credits pages' controls.
constexpr float optionX = 0.5f, optionY = 0.48f;
constexpr float settingsBackX = 0.5f, settingsBackY = 0.72f;
constexpr float creditsBackX = 0.5f, creditsBackY = 0.88f;
}
