/*
 * Builds the overlays once per process and names screen points that land on them. Every call
 * readies the engine, but the function-local static runs its lambda on the first call only, so no
 * overlay or element name is created twice. The lambda makes the in-game menu with its hotspots
 * and text areas on a textured background, the objective card, and the loading overlay.
 */
#pragma once

// The overlays the game state looks up when it is built and when the level is set up: the pause
// menu laid out as the game's media lay it out, and the loading screen.

#include "siege/SiegeTestScene.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

namespace gamescreen
{
inline void prepareOverlays()
{
    siegetest::prepareEngine();
    static const bool prepared = [] {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        Ogre::Overlay* menu = overlays.create("Overlays/IngameMenu");
        Ogre::OverlayContainer* background =
            siegetest::panel(menu, "IngameMenuBackground", 0.25f, 0.1f, 0.5f, 0.8f,
                             siegetest::texturedMaterial("Test/IngameMenu", "menu_ingame_0.png")->getName());
        // Hotspots are placed from the background's own corner in screen-relative units, so the
        // resume spot at (0.125, 0.376) inside a background at (0.25, 0.1) spans x 0.375 to 0.625
        // and y 0.476 to 0.556 on screen.
        const auto hotspot = [&](const char* name, float left, float top, float width, float height) {
            auto* spot = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", name));
            spot->setMetricsMode(Ogre::GMM_RELATIVE);
            spot->setPosition(left, top);
            spot->setDimensions(width, height);
            background->addChild(spot);
        };
        hotspot("IngameMenuResumeHotspot", 0.125f, 0.376f, 0.25f, 0.08f);
        hotspot("IngameMenuHowToHotspot", 0.125f, 0.48f, 0.25f, 0.08f);
        hotspot("IngameMenuExitHotspot", 0.125f, 0.584f, 0.25f, 0.08f);
        hotspot("IngameMenuBackHotspot", 0.15f, 0.688f, 0.2f, 0.072f);
        for (const char* text : {"IngameMenuObjectiveStay", "IngameMenuObjectiveLeave"})
            background->addChild(overlays.createOverlayElement("TextArea", text));

        Ogre::Overlay* card = overlays.create("Overlays/NewObjectiveMenu");
        Ogre::OverlayContainer* picture =
            siegetest::panel(card, "NewObjectiveMenuBackground", 0.0f, 0.0f, 1.0f, 1.0f,
                             siegetest::texturedMaterial("Test/NewObjectiveMenu", "objective01.jpg")->getName());
        // On a full-screen picture the back hotspot spans x 0.4 to 0.6 and y 0.8 to 0.9, so the
        // point (0.5, 0.85) falls on it.
        auto* cardBack =
            static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", "NewObjectiveMenuBackHotspot"));
        cardBack->setMetricsMode(Ogre::GMM_RELATIVE);
        cardBack->setPosition(0.4f, 0.8f);
        cardBack->setDimensions(0.2f, 0.1f);
        picture->addChild(cardBack);

        Ogre::Overlay* loading = overlays.create("Overlays/Loading");
        siegetest::panel(loading, "LoadingPanel", 0.0f, 0.0f, 1.0f, 1.0f,
                         siegetest::texturedMaterial("Test/Loading", "loading.jpg")->getName());
        return true;
    }();
    (void)prepared;
}

// Screen points (relative units) inside each hotspot, and one outside them all.
constexpr float resumeX = 0.5f, resumeY = 0.5f;
// On screen, how-to spans y 0.58 to 0.66, leave 0.684 to 0.764 and back 0.788 to 0.86, each point
// lying between; (0.1, 0.1) lies left of the background, which starts at x 0.25.
constexpr float howToX = 0.5f, howToY = 0.62f;
constexpr float leaveX = 0.5f, leaveY = 0.72f;
constexpr float backX = 0.5f, backY = 0.82f;
constexpr float nowhereX = 0.1f, nowhereY = 0.1f;
// On the objective card's back button.
constexpr float cardBackX = 0.5f, cardBackY = 0.85f;
}
