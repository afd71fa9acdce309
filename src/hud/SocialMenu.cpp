/*
 * Runs the social interaction overlay from a four-entry table that ties each caption element to
 * its shown text and its Choice. show writes the captions and places the panel. elementAt tests a
 * point against each choice's panel, and choiceOf maps a caption or panel name back to its Choice.
 * The overlay and its elements are looked up by name on each call, so nothing is cached.
 */
#include "hud/SocialMenu.h"

#include "hud/HudPicture.h"
#include "hud/OverlayHitTest.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <algorithm>
#include <array>

namespace
{
const char* const overlayName = "Overlays/SocialInteraction";
const char* const who = "The social menu";

struct Entry
{
    const char* caption;
    const char* text;
    SocialMenu::Choice choice;
};

// elementAt tries the entries in this order and returns the first panel the point falls on.
constexpr std::array<Entry, 4> entries = {
    Entry{"BeliefFriendly", "Friendly\npersuasion", {true, 0}},
    Entry{"BeliefImportant", "Harsh\npersuasion", {true, 1}},
    Entry{"SpeakFriendly", "Friendly\ndialogue", {false, 0}},
    Entry{"SpeakImportant", "Harsh\ndialogue", {false, 1}},
};
}

std::optional<SocialMenu::Choice> SocialMenu::choiceOf(const std::string& element)
{
    // "SpeakImportantPanel" fails the first three entries and matches the fourth, giving {false,
    // 1}.
    for (const Entry& entry : entries)
        if (element == entry.caption || element == std::string(entry.caption) + "Panel")
            return entry.choice;
    return std::nullopt;
}

void SocialMenu::show(const Ogre::Vector2& spot) const
{
    Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName(overlayName);
    Ogre::OverlayElement* panel = HudPicture::find("SocialInteractionPanel", who);
    if (overlay == nullptr || panel == nullptr)
        return;
    for (const Entry& entry : entries)
        if (Ogre::OverlayElement* caption = HudPicture::find(entry.caption, who))
            caption->setCaption(entry.text);
    const float width = panel->getWidth();
    const float height = panel->getHeight();
    // The panel is centred on spot.x with its bottom at spot.y, then held on the screen. With
    // width 0.3 and spot.x 0.9, 0.75 becomes 0.7. The max keeps the upper bound at or above zero,
    // as std::clamp needs, when the panel is larger than the screen.
    panel->setPosition(std::clamp(spot.x - width / 2.0f, 0.0f, std::max(0.0f, 1.0f - width)),
                       std::clamp(spot.y - height, 0.0f, std::max(0.0f, 1.0f - height)));
    overlay->show();
}

void SocialMenu::hide() const
{
    if (Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName(overlayName))
        overlay->hide();
}

bool SocialMenu::isShown() const
{
    const Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName(overlayName);
    return overlay != nullptr && overlay->isVisible();
}

Ogre::Vector2 SocialMenu::corner() const
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    if (!overlays.hasOverlayElement("SocialInteractionPanel"))
        return Ogre::Vector2::ZERO;
    const Ogre::OverlayElement* panel = overlays.getOverlayElement("SocialInteractionPanel");
    return {panel->getLeft(), panel->getTop()};
}

std::string SocialMenu::elementAt(const Ogre::Vector2& point) const
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    if (!isShown() || !overlays.hasOverlayElement("SocialInteractionPanel"))
        return {};
    // The choices lie in the panel, all in relative units.
    for (const Entry& entry : entries)
    {
        const std::string name = std::string(entry.caption) + "Panel";
        if (!overlays.hasOverlayElement(name))
            continue;
        if (OverlayHitTest::contains(*overlays.getOverlayElement(name), point.x, point.y))
            return name;
    }
    return {};
}
