/*
 * Runs the game's end screen. A game with no escape flags shows loss overlays with the loss cause
 * and nothing more. Otherwise enter lays a table and book, gives its faces the outcome's pictures,
 * and starts the camera script chosen by the flags. Each frame, update turns Page cues into page
 * turns, one per frame while no turn is running, and ends the flight when the script ends. Right
 * click cuts the flight short; after it, left clicks on the pages turn them or finish the screen,
 * and Escape finishes at any time.
 */
#include "states/EndState.h"

#include "app/MaterialPass.h"
#include "app/MediaCatalogue.h"
#include "app/SoundManager.h"
#include "app/Trace.h"
#include "app/TraceLines.h"
#include "app/ViewportRegistry.h"
#include "base/Environment.h"
#include "level/GameStatistics.h"
#include "states/BookPages.h"
#include "states/BookSet.h"
#include "states/CameraTimeline.h"
#include "states/GameConsole.h"
#include "states/MenuPageLayout.h"

#include <OgreAnimationState.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreOverlaySystem.h>

#include <utility>
#include <vector>

namespace
{
const char* const viewportName = "End";
const char* const music = "menu/music_menu.ogg";
constexpr int musicVolume = 180;
const char* const turnSound = "menu/turn_page.ogg";
// The script's sounds play in this category; cutting the flight short silences it.
const char* const scriptCategory = "Interface";
// Book-opening time ignores frames of this length or more.
constexpr float longestCountedFrame = 0.4f;
constexpr std::size_t markCount = 6;

void play(const std::string& file, const std::string& category)
{
    if (Environment::get().hasSound())
        Environment::get().sound().play(file, category, true, false);
}

// The pictures of the end book's faces that are not blank: the last words before the story's
// end (spread 0), the house's map across spread 1, and the outcome facing the ways out (spread 2).
std::vector<std::pair<int, std::string>> pagePictures(const std::string& outcomePage)
{
    // Each pair is a face index and the texture it shows; faces not listed keep their material's
    // own texture.
    return {{1, "page14.jpg"}, {0, "map_left.jpg"}, {3, "map_right.jpg"}, {2, "page12.jpg"}, {5, outcomePage}};
}

void showOverlay(const char* name, bool shown)
{
    if (Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr())
        if (Ogre::Overlay* overlay = overlays->getByName(name))
            shown ? overlay->show() : overlay->hide();
}
}

EndState::EndState(Ogre::Root* root, std::string escapeMarks, std::string killedMarks, std::string lossCause)
    : mRoot(root), mMarks(escapeMarks.substr(0, markCount)), mKilledMarks(std::move(killedMarks)),
      mLossCause(std::move(lossCause)), mFlags(escapeFlags(escapeMarks))
{
    mMarks.resize(markCount, '0');
}

EndState::~EndState() = default;

std::optional<std::string> EndState::escapeFlags(std::string_view escapeMarks)
{
    return GameStatistics::escapeFlags(escapeMarks);
}

void EndState::enter()
{
    trace("End: " + outcome());
    trace("Escape marks: " + mMarks);
    if (Environment::get().hasSound())
    {
        SoundManager& sound = Environment::get().sound();
        sound.play(music, "Music", true, true);
        sound.setVolume(music, "Music", musicVolume);
    }

    mSet = std::make_unique<BookSet>(*mRoot, "EndCamera", viewportName);
    mSceneManager = mSet->sceneManager();
    mCamera = mSet->camera();

    // Without flags no book, pages or timeline are made, so update and mouseReleased return early
    // for the rest of the screen.
    if (!mFlags)
    {
        if (!mLossCause.empty())
            trace("End: " + mLossCause);
        Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr();
        if (overlays != nullptr && overlays->hasOverlayElement("EndCause"))
            overlays->getOverlayElement("EndCause")->setCaption(mLossCause);
        showLost(true);
        return;
    }
    showOverlay("Overlays/Loading", false);
    if (Ogre::RenderWindow* window = mRoot->getAutoCreatedWindow())
        mGui = std::make_unique<GameConsole>(*window);
    buildBook();
    // The flags choose the script "end_animation_" + flags + ".dat", whose sounds are taken from
    // "end/".
    mTimeline = std::make_unique<CameraTimeline>(mSceneManager, mCamera, "end_animation_" + *mFlags + ".dat", "end/",
                                                 scriptCategory);
    mTimeline->load();
    mTimeline->setPlaying(true);
    mBookOpening->setEnabled(true);
}

void EndState::buildBook()
{
    mBookOpening = mSet->layTableAndBook("The end book");

    mPages = std::make_unique<BookPages>(mSceneManager,
                                         mSceneManager->getRootSceneNode()->createChildSceneNode("end_book_pages"),
                                         faceCount);
    for (int face = 0; face < faceCount; ++face)
        mPages->entity(face)->setMaterialName("material_page_end_" + std::to_string(face));
    // A face whose material has no first pass is left unchanged; a pass with no texture unit gets
    // one.
    for (const auto& [face, picture] : pagePictures(MediaCatalogue::endPicture(*mFlags, mKilledMarks)))
    {
        Ogre::Pass* pass =
            MaterialPass::first(Ogre::MaterialManager::getSingleton().getByName("material_page_end_" + std::to_string(face)));
        if (!pass)
            continue;
        (pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0) : pass->createTextureUnitState())
            ->setTextureName(picture);
    }
}

void EndState::showLost(bool shown) const
{
    showOverlay("Overlays/Loading", shown);
    showOverlay("Overlays/End", shown);
}

State::Status EndState::update(const Ogre::FrameEvent& evt)
{
    if (!mFlags)
        return mStatus;
    const float dt = evt.timeSinceLastFrame;
    if (mGui)
        mGui->injectTimePulse(dt);
    const CameraTimeline::Cue cue = mTimeline->update(evt, false);
    // Page cues wait in mPendingTurns, so several cues during one long turn are played out one
    // after another.
    if (!mFlightDone && cue == CameraTimeline::Cue::Page)
        ++mPendingTurns;
    else if (!mFlightDone && cue == CameraTimeline::Cue::Ended)
        endFlight();
    if (mPendingTurns > 0 && !mPages->isTurning())
    {
        --mPendingTurns;
        turnPage(1);
    }
    mPages->update(dt);
    // The book keeps opening during the flight and after it.
    if (dt < longestCountedFrame)
        mBookOpening->addTime(dt);
    return mStatus;
}

void EndState::turnPage(int direction)
{
    // The sound plays only when the pages accept the turn.
    if (mPages->turn(direction))
        play(turnSound, "Interface");
}

void EndState::endFlight()
{
    mFlightDone = true;
    // Turns not yet started are dropped when the flight ends, whether it ended by itself or by a
    // right click.
    mPendingTurns = 0;
    mTimeline->returnToDefault();
}

bool EndState::mouseMoved(const OIS::MouseEvent& evt)
{
    const OIS::MouseState& state = evt.state;
    if (mGui)
        mGui->mouseMoved(static_cast<float>(state.X.abs), static_cast<float>(state.Y.abs));
    // Pointer position as a fraction of the window: X 512 of width 1024 gives 0.5; a zero width or
    // height gives 0.
    mPointerX = state.width > 0 ? static_cast<float>(state.X.abs) / static_cast<float>(state.width) : 0.0f;
    mPointerY = state.height > 0 ? static_cast<float>(state.Y.abs) / static_cast<float>(state.height) : 0.0f;
    return true;
}

bool EndState::mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id)
{
    // The pointer fractions are refreshed so the page test uses the release position.
    mouseMoved(evt);
    if (!mFlags || mStatus != Status::Running)
        return true;
    // A right click during the flight ends it and silences the script's sounds, which play in the
    // Interface category.
    if (id == OIS::MB_Right && !mFlightDone)
    {
        endFlight();
        if (Environment::get().hasSound())
            Environment::get().sound().stopCategory(scriptCategory);
        return true;
    }
    if (id != OIS::MB_Left || !mFlightDone || mPages->isTurning())
        return true;
    if (MenuPageLayout::isOnRightPage(mPointerX, mPointerY))
    {
        // A click on the right page of the last spread finishes the screen instead of turning.
        if (mPages->spread() == mPages->lastSpread())
            mStatus = Status::Over;
        else
            turnPage(1);
    }
    else if (MenuPageLayout::isOnLeftPage(mPointerX, mPointerY))
        turnPage(-1);
    return true;
}

bool EndState::keyPressed(const OIS::KeyEvent& evt)
{
    if (evt.key == OIS::KC_ESCAPE)
        mStatus = Status::Over;
    return true;
}

int EndState::spread() const
{
    return mPages ? mPages->spread() : 0;
}

bool EndState::isTurning() const
{
    return mPages && mPages->isTurning();
}

void EndState::exit()
{
    if (Environment::get().hasSound())
        Environment::get().sound().stopAll();
    if (!mFlags)
        showLost(false);
    // The timeline and pages are released before the book set that supplied their scene manager
    // and camera.
    mTimeline.reset();
    mPages.reset();
    mBookOpening = nullptr;
    mGui.reset();
    mSet.reset();
    mSceneManager = nullptr;
    mCamera = nullptr;
    trace(TraceLines::endExited);
}
