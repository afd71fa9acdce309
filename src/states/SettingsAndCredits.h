#pragma once

#include <string>

namespace Ogre
{
class Overlay;
class OverlayElement;
}

// The main menu's two pages laid over the book: the settings ("Overlays/SettingsMenu", the
// game's one option and Back) and the credits ("Overlays/Credits", Back). The control under
// the pointer is lit by the page's picture; the settings' pictures also show the option.
class SettingsAndCredits
{
public:
    // What a click on a page asks of the menu.
    enum class Click
    {
        None,
        ToggleOption,
        Closed
    };

    // Throws when the media lack either overlay or one of their elements.
    SettingsAndCredits();

    void showSettings(bool optionOn);
    void showCredits();
    void hideAll();
    bool isSettingsShown() const;
    bool isCreditsShown() const;

    // The pointer at (x, y), relative screen units.
    void hover(float x, float y, bool optionOn);
    // A left release at (x, y) on the page shown: Back hides it; the option is for the caller
    // to toggle, optionChanged() then shows its new state.
    Click release(float x, float y);
    void optionChanged(bool on);

    std::string settingsTexture() const;
    std::string creditsTexture() const;

private:
    Ogre::Overlay* mSettings;
    Ogre::Overlay* mCredits;
    Ogre::OverlayElement* mSettingsBackground;
    Ogre::OverlayElement* mCreditsBackground;
    Ogre::OverlayElement* mOptionHotspot;
    Ogre::OverlayElement* mSettingsBackHotspot;
    Ogre::OverlayElement* mCreditsBackHotspot;
};
