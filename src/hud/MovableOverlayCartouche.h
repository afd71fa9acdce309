#pragma once

#include "hud/MovableOverlay.h"

namespace Ogre
{
class Overlay;
class OverlayContainer;
class OverlayElement;
}

// A message that shows whole at the left edge of the screen and settles below the upper tabs.
// Built hidden: the registry shows it when its turn in the queue of messages comes.
class MovableOverlayCartouche : public MovableOverlay
{
public:
    static constexpr const char* type = "Cartouche";
    // Each message is on screen for the last six seconds of its life.
    static constexpr float window = 6.0f;
    static constexpr float restingLeft = 0.011f;
    // Screen widths per second.
    static constexpr float slideSpeed = 0.5f;
    static constexpr const char* appearSound = "interface/cartouche_appears.ogg";

    MovableOverlayCartouche(int identity, std::string text, const std::string& colourName);
    ~MovableOverlayCartouche() override;
    MovableOverlayCartouche(const MovableOverlayCartouche&) = delete;
    MovableOverlayCartouche& operator=(const MovableOverlayCartouche&) = delete;

    // The text colour of a colour word: "red", "green", "white", "black"; white for any other.
    static std::string colourOf(const std::string& colourName);

    // Creates its overlay at the left edge and plays the cartouche sound. Throws when
    // the media lack the "Cartouche" or "CartoucheText" template.
    void show();
    // One frame of the slide towards the resting place, which it never passes.
    void slide(float dt);
    void hide() override;
    std::string getType() const override { return type; }

    bool isShown() const { return mShown; }
    // Relative to the screen; 0 until shown.
    float left() const;
    const std::string& text() const { return mText; }
    const std::string& colour() const { return mColour; }
    Ogre::Overlay* overlay() const { return mOverlay; }

private:
    Ogre::Overlay* mOverlay = nullptr;
    Ogre::OverlayContainer* mPanel = nullptr;
    Ogre::OverlayElement* mTextArea = nullptr;
    std::string mText;
    bool mShown = false;
    std::string mNameSuffix;
    std::string mColour;
};
