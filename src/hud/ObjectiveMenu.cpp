/*
 * Shows the card of a new objective, takes and gives back its pause hold, and defers a card while
 * the player's gesture is under way. show() and close() call holdPause only when the visibility
 * actually changes, so the holds stay paired. holdForGesture() replays the deferred card. The
 * objective lines live in another overlay and are looked up by name at each call.
 */
#include "hud/ObjectiveMenu.h"

#include "app/OverlayElements.h"
#include "app/Trace.h"
#include "hud/HudPicture.h"
#include "hud/OverlayHitTest.h"

#include <OgreException.h>
#include <OgreLogManager.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <iomanip>
#include <sstream>

namespace
{
const char* const overlayName = "Overlays/NewObjectiveMenu";

Ogre::OverlayElement* element(const std::string& name)
{
    return OverlayElements::required(name, overlayName, "ObjectiveMenu");
}
}

ObjectiveMenu::ObjectiveMenu(std::function<void(bool)> holdPause) : mHoldPause(std::move(holdPause))
{
    mOverlay = OverlayElements::required(overlayName, "ObjectiveMenu");
    mBackground = element("NewObjectiveMenuBackground");
    mBackButton = element("NewObjectiveMenuBackHotspot");
}

std::string ObjectiveMenu::picture(int objective, bool highlighted)
{
    std::ostringstream name;
    // The number takes at least two digits: objective 3 highlighted gives "objective03_ok.jpg", 12
    // gives "objective12.jpg", and 123 keeps all three digits.
    name << "objective" << std::setw(2) << std::setfill('0') << objective << (highlighted ? "_ok.jpg" : ".jpg");
    return name.str();
}

void ObjectiveMenu::show(int objective)
{
    if (mGestureUnderWay)
    {
        trace("Objective " + std::to_string(objective) + " waits for the player's gesture to end");
        // A later card overwrites one that is already waiting.
        mWaiting = objective;
        return;
    }
    mObjective = objective;
    trace("Objective " + std::to_string(objective) + " shown");
    HudPicture::setTexture(mBackground, picture(objective, false));
    // A card shown over a visible one only swaps the picture and takes no second hold.
    if (!mVisible && mHoldPause)
        mHoldPause(true);
    mVisible = true;
    mOverlay->show();
}

void ObjectiveMenu::holdForGesture(bool held)
{
    mGestureUnderWay = held;
    if (held || !mWaiting)
        return;
    const int waiting = *mWaiting;
    // The wait is cleared first, so isWaiting() is already false when the card shows.
    mWaiting.reset();
    show(waiting);
}

const char* ObjectiveMenu::lineElement(Line line)
{
    return line == Line::Stay ? "IngameMenuObjectiveStay" : "IngameMenuObjectiveLeave";
}

void ObjectiveMenu::setObjectiveLine(Line line, const std::string& text)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    const char* name = lineElement(line);
    // The set insert succeeds only the first time for a given line, so each missing line is logged
    // once per menu.
    if (overlays.hasOverlayElement(name))
        overlays.getOverlayElement(name)->setCaption(text);
    else if (mMissingLines.insert(line).second)
        Ogre::LogManager::getSingleton().logMessage(std::string("The overlay element '") + name +
                                                        "' of 'Overlays/IngameMenu' is missing from the game's media: "
                                                        "the pause menu does not say \"" + text + "\"",
                                                    Ogre::LML_CRITICAL);
}

void ObjectiveMenu::close()
{
    if (mVisible)
        trace("Objective " + std::to_string(mObjective) + " closed");
    // A hidden card took no hold, so closing it releases none. A card that is waiting for a
    // gesture to end is not dropped here.
    if (mVisible && mHoldPause)
        mHoldPause(false);
    mVisible = false;
    mOverlay->hide();
}

void ObjectiveMenu::highlight(bool on)
{
    // Before any show, mObjective is 0, which gives "objective00.jpg". The texture is set only
    // when it changes.
    const std::string wanted = picture(mObjective, on);
    if (backgroundTexture() != wanted)
        HudPicture::setTexture(mBackground, wanted);
}

bool ObjectiveMenu::isOverBackButton(float x, float y) const
{
    return mVisible && OverlayHitTest::contains(*mBackButton, x, y);
}

std::string ObjectiveMenu::backgroundTexture() const
{
    return HudPicture::texture(mBackground);
}
