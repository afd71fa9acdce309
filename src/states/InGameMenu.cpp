/*
 * Drives the pause menu from pointer positions. Overlay elements are looked up by name each time
 * they are needed, and two flags hold whether the menu is open and whether the how-to page shows.
 * Every page change is a swap of the picture in the first texture unit of the background material.
 * hover() only repaints, release() repaints and reports a Choice, and toggle() always returns to
 * the main page. Pictures come from MediaCatalogue by number: 0 is the main page, 1 to 3 are the
 * main page with Resume, How to or Leave lit, 4 is the how-to page, and 5 is the how-to page with
 * Back lit.
 */
#include "states/InGameMenu.h"

#include "app/MaterialPass.h"
#include "app/MediaCatalogue.h"
#include "app/OverlayElements.h"
#include "hud/OverlayHitTest.h"

#include <OgreException.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <array>

namespace
{
const char* const overlayName = "Overlays/IngameMenu";
const char* const resume = "IngameMenuResumeHotspot";
const char* const howTo = "IngameMenuHowToHotspot";
const char* const leave = "IngameMenuExitHotspot";
const char* const back = "IngameMenuBackHotspot";
const std::array<const char*, 3> mainPageHotspots = {resume, howTo, leave};

Ogre::OverlayElement* element(const std::string& name)
{
    return OverlayElements::required(name, overlayName, "InGameMenu");
}
}

InGameMenu::InGameMenu()
{
    mOverlay = OverlayElements::required(overlayName, "InGameMenu");
    mBackground = element("IngameMenuBackground");
    // These are only looked up, so a missing hotspot or objective element stops construction
    // instead of a later hover or release.
    for (const char* name : {resume, howTo, leave, back, "IngameMenuObjectiveStay", "IngameMenuObjectiveLeave"})
        element(name);
    // setBackgroundTexture and backgroundTexture go straight to technique 0, pass 0, so a material
    // in which MaterialPass::first finds no pass is refused here.
    if (MaterialPass::first(mBackground->getMaterial()) == nullptr)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    "The overlay element 'IngameMenuBackground' has no material to show the menu's pages on",
                    "InGameMenu");
}

bool InGameMenu::isVisible() const
{
    return mOverlay->isVisible();
}

bool InGameMenu::toggle()
{
    const bool show = !mOverlay->isVisible();
    if (show)
        mOverlay->show();
    else
        mOverlay->hide();
    // Flips on its own, apart from the overlay's visibility, which is what isVisible reports.
    mOpen = !mOpen;
    // Whichever way it toggles, the menu is reset to the main page, with the objectives shown and
    // the plain picture.
    mHowToShown = false;
    showObjectives(true);
    setBackgroundTexture(MediaCatalogue::inGameMenuPage(0));
    return show;
}

std::string InGameMenu::hotspotAt(float x, float y) const
{
    // The how-to page offers only Back. The main page tests Resume, How to and Leave in that
    // order, and never Back.
    if (mHowToShown)
        return OverlayHitTest::contains(*element(back), x, y) ? back : "";
    for (const char* name : mainPageHotspots)
        if (OverlayHitTest::contains(*element(name), x, y))
            return name;
    return {};
}

void InGameMenu::hover(float x, float y)
{
    const std::string spot = hotspotAt(x, y);
    if (mHowToShown)
        setBackgroundTexture(MediaCatalogue::inGameMenuPage(spot == back ? 5 : 4));
    else if (spot == resume)
        setBackgroundTexture(MediaCatalogue::inGameMenuPage(1));
    else if (spot == howTo)
        setBackgroundTexture(MediaCatalogue::inGameMenuPage(2));
    else if (spot == leave)
        setBackgroundTexture(MediaCatalogue::inGameMenuPage(3));
    else
        setBackgroundTexture(MediaCatalogue::inGameMenuPage(0));
}

InGameMenu::Choice InGameMenu::release(float x, float y)
{
    const std::string spot = hotspotAt(x, y);
    if (mHowToShown)
    {
        if (spot == back)
        {
            setBackgroundTexture(MediaCatalogue::inGameMenuPage(0));
            showObjectives(true);
            mHowToShown = false;
        }
        return Choice::None;
    }
    if (spot == resume)
    {
        mOverlay->hide();
        // Hides the menu without toggle's reset, so the picture stays as it was until the next
        // toggle resets it.
        mOpen = !mOpen;
        return Choice::Resume;
    }
    if (spot == howTo)
    {
        setBackgroundTexture(MediaCatalogue::inGameMenuPage(4));
        showObjectives(false);
        mHowToShown = true;
    }
    else if (spot == leave)
        return Choice::Leave;
    return Choice::None;
}

void InGameMenu::showObjectives(bool shown)
{
    for (const char* name : {"IngameMenuObjectiveStay", "IngameMenuObjectiveLeave"})
        if (shown)
            element(name)->show();
        else
            element(name)->hide();
}

void InGameMenu::setBackgroundTexture(const std::string& texture)
{
    Ogre::Pass* pass = mBackground->getMaterial()->getTechnique(0)->getPass(0);
    Ogre::TextureUnitState* unit =
        pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0) : pass->createTextureUnitState();
    // Setting the name only on a change keeps repeated hovers over the same spot from resetting
    // the texture name on every move.
    if (unit->getTextureName() != texture)
        unit->setTextureName(texture);
}

std::string InGameMenu::backgroundTexture() const
{
    const Ogre::Pass* pass = mBackground->getMaterial()->getTechnique(0)->getPass(0);
    // Empty text while the pass has no texture unit yet.
    return pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0)->getTextureName() : std::string();
}
