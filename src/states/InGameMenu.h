#pragma once

#include <string>

namespace Ogre
{
class Overlay;
class OverlayElement;
}

// The pause menu of the game ("Overlays/IngameMenu"): a main page with Resume, How to play and
// Leave, and a how-to page with Back. The page and the button under the pointer choose the
// picture of "IngameMenuBackground".
class InGameMenu
{
public:
    enum class Choice
    {
        None,
        Resume,
        Leave
    };

    // Throws when the media lack the menu's overlay or one of its elements.
    InGameMenu();

    // Escape: shows a hidden menu or hides a shown one, back on its main page. True when it is now shown.
    bool toggle();
    bool isOpen() const { return mOpen; }
    bool isHowToShown() const { return mHowToShown; }
    bool isVisible() const;

    // The pointer at (x, y), relative screen units.
    void hover(float x, float y);
    // A left release at (x, y): turns the page, or tells the game to resume or to leave.
    Choice release(float x, float y);

    std::string backgroundTexture() const;

private:
    // The hotspot element under the point, of those the page offers; empty for none.
    std::string hotspotAt(float x, float y) const;
    void setBackgroundTexture(const std::string& texture);
    void showObjectives(bool shown);

    Ogre::Overlay* mOverlay;
    Ogre::OverlayElement* mBackground;
    bool mOpen = false;
    bool mHowToShown = false;
};
