/*
 * Shows the menu's settings and credits pages, lighting the control under the pointer by swapping
 * the page's background picture, and reports what a click on them asks for. The constructor looks
 * up both overlays and all their elements and throws if any is missing, so the other methods use
 * them without checks. Showing one page hides the other, and the menu toggles the option itself
 * and then calls optionChanged().
 */
#include "states/SettingsAndCredits.h"

#include "app/MaterialPass.h"
#include "app/MediaCatalogue.h"
#include "app/OverlayElements.h"
#include "hud/OverlayHitTest.h"

#include <OgreException.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

namespace
{
const char* const settingsOverlay = "Overlays/SettingsMenu";
const char* const creditsOverlay = "Overlays/Credits";

// The settings pictures: the option on or off, with the option or Back lit.
int settingsPicture(bool optionOn, bool backLit)
{
    // Index 0 to 3: e.g. option off with Back lit gives 2 + 1 = 3.
    return (optionOn ? 0 : 2) + (backLit ? 1 : 0);
}

Ogre::Overlay* overlay(const char* name)
{
    return OverlayElements::required(name, "SettingsAndCredits");
}

Ogre::OverlayElement* element(const std::string& name, const char* owner)
{
    return OverlayElements::required(name, owner, "SettingsAndCredits");
}

// Checking for a material pass here is what lets setTexture() and texture() use the pass without a
// null check.
Ogre::OverlayElement* background(const std::string& name, const char* owner)
{
    Ogre::OverlayElement* found = element(name, owner);
    if (MaterialPass::first(found->getMaterial()) == nullptr)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    "The overlay element '" + name + "' has no material to show its pages on", "SettingsAndCredits");
    return found;
}

void setTexture(Ogre::OverlayElement& element, const std::string& texture)
{
    Ogre::Pass* pass = MaterialPass::first(element.getMaterial());
    Ogre::TextureUnitState* unit =
        pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0) : pass->createTextureUnitState();
    // The picture is set only when it differs, so hovering within one control does not set the
    // same texture on every mouse move.
    if (unit->getTextureName() != texture)
        unit->setTextureName(texture);
}

std::string texture(const Ogre::OverlayElement& element)
{
    const Ogre::Pass* pass = MaterialPass::first(element.getMaterial());
    return pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0)->getTextureName() : std::string();
}
}

SettingsAndCredits::SettingsAndCredits()
    : mSettings(overlay(settingsOverlay)), mCredits(overlay(creditsOverlay)),
      mSettingsBackground(background("SettingsMenuBackground", settingsOverlay)),
      mCreditsBackground(background("CreditsBackground", creditsOverlay)),
      mOptionHotspot(element("SettingsMenuOptionHotspot", settingsOverlay)),
      mSettingsBackHotspot(element("SettingsMenuExitHotspot", settingsOverlay)),
      mCreditsBackHotspot(element("CreditsBackHotspot", creditsOverlay))
{
}

void SettingsAndCredits::showSettings(bool optionOn)
{
    mCredits->hide();
    setTexture(*mSettingsBackground, MediaCatalogue::settingsPage(settingsPicture(optionOn, false)));
    mSettings->show();
}

void SettingsAndCredits::showCredits()
{
    mSettings->hide();
    setTexture(*mCreditsBackground, MediaCatalogue::creditsPage(false));
    mCredits->show();
}

void SettingsAndCredits::hideAll()
{
    mSettings->hide();
    mCredits->hide();
}

bool SettingsAndCredits::isSettingsShown() const
{
    return mSettings->isVisible();
}

bool SettingsAndCredits::isCreditsShown() const
{
    return mCredits->isVisible();
}

// Only the page shown reacts; the settings page lights Back alone, never the option.
void SettingsAndCredits::hover(float x, float y, bool optionOn)
{
    if (isSettingsShown())
        setTexture(*mSettingsBackground,
                   MediaCatalogue::settingsPage(settingsPicture(optionOn, OverlayHitTest::contains(*mSettingsBackHotspot, x, y))));
    else if (isCreditsShown())
        setTexture(*mCreditsBackground, MediaCatalogue::creditsPage(OverlayHitTest::contains(*mCreditsBackHotspot, x, y)));
}

// The option hotspot is tested before Back, and a release that hits neither leaves the page open
// and returns None.
SettingsAndCredits::Click SettingsAndCredits::release(float x, float y)
{
    if (isSettingsShown())
    {
        if (OverlayHitTest::contains(*mOptionHotspot, x, y))
            return Click::ToggleOption;
        if (OverlayHitTest::contains(*mSettingsBackHotspot, x, y))
        {
            mSettings->hide();
            return Click::Closed;
        }
    }
    else if (isCreditsShown() && OverlayHitTest::contains(*mCreditsBackHotspot, x, y))
    {
        mCredits->hide();
        return Click::Closed;
    }
    return Click::None;
}

// Shows the option's new state with nothing lit, so the picture changes at once after a toggle.
void SettingsAndCredits::optionChanged(bool on)
{
    setTexture(*mSettingsBackground, MediaCatalogue::settingsPage(settingsPicture(on, false)));
}

std::string SettingsAndCredits::settingsTexture() const
{
    return texture(*mSettingsBackground);
}

std::string SettingsAndCredits::creditsTexture() const
{
    return texture(*mCreditsBackground);
}
