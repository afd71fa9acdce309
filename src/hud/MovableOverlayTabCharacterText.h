#pragma once

#include "hud/MovableOverlay.h"

#include <OgreMaterial.h>

namespace Ogre
{
class Overlay;
class OverlayContainer;
class OverlayElement;
}

// A speech bubble with text over a survivor's tab. Built hidden: the registry shows it when its
// turn among the survivor's bubbles comes, for the last lifetime seconds before it dies.
class MovableOverlayTabCharacterText : public MovableOverlay
{
public:
    static constexpr const char* type = "TabCharacterText";

    struct Position
    {
        float x;
        float y;
    };

    // survivor: 0 to 3; throws for any other. lifetime: seconds on screen.
    MovableOverlayTabCharacterText(int identity, int survivor, float lifetime, std::string bubbleImage,
                                   std::string text);
    ~MovableOverlayTabCharacterText() override;
    MovableOverlayTabCharacterText(const MovableOverlayTabCharacterText&) = delete;
    MovableOverlayTabCharacterText& operator=(const MovableOverlayTabCharacterText&) = delete;

    // Where the bubble of that survivor's tab sits (0 top left ... 3 bottom right).
    static Position bubblePosition(int survivor);

    // Creates the bubble and its text. Throws when the media lack the "TabCharacterText" or
    // "TabCharacterDialogText" template.
    void show();
    void hide() override;
    std::string getType() const override { return type; }

    int survivor() const { return mSurvivor; }
    float lifetime() const { return mLifetime; }
    bool isShown() const { return mShown; }
    Position position() const { return mPosition; }
    Ogre::Overlay* overlay() const { return mOverlay; }
    Ogre::OverlayContainer* panel() const { return mPanel; }
    Ogre::OverlayElement* textArea() const { return mTextArea; }

private:
    void release();

    int mSurvivor;
    float mLifetime;
    Ogre::Overlay* mOverlay = nullptr;
    Ogre::OverlayContainer* mPanel = nullptr;
    Ogre::OverlayElement* mTextArea = nullptr;
    Ogre::MaterialPtr mMaterial;
    std::string mBubbleImage;
    std::string mText;
    Position mPosition;
    bool mShown = false;
};
