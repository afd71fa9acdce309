/*
 * Runs the main menu: a table and a closed book, whose first click opens the book and starts a
 * scripted camera flight. The flight's page cues turn the pages up to the main-menu spread, where
 * hovering lights an entry and a click chooses it. A chosen game restarts the script, which turns
 * the remaining pages, and a click on the last right-hand page or Escape ends the state. Each
 * frame, update() drives the timeline, the page turns and the book's opening animation, while the
 * mouse handlers route input to the settings and credits pages when one is shown and to the book
 * otherwise. State is shared through the flags mStarted, mFlightDone, mGameChosen and mSkip, and
 * enter() must run before any other call because it builds every member the handlers use.
 */
#include "states/MenuState.h"

#include "app/MaterialPass.h"
#include "app/MediaCatalogue.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/Trace.h"
#include "app/TraceLines.h"
#include "app/ViewportRegistry.h"
#include "base/Environment.h"
#include "states/BookPages.h"
#include "states/BookSet.h"
#include "states/CameraTimeline.h"
#include "states/GameConsole.h"
#include "states/SettingsAndCredits.h"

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

namespace
{
const char* const viewportName = "Menu";
const char* const music = "menu/music_menu.ogg";
constexpr int musicVolume = 180;
const char* const turnSound = "menu/turn_page.ogg";
const char* const chosenSound = "menu/detective_message.ogg";
const char* const hoverSound = "menu/roll_over.ogg";
const char* const validateSound = "menu/validate.ogg";
const char* const script = "menu_animation.dat";
const char* const mainMenuMaterial = "material_page_5";
const char* const mainMenuPicture = "main_menu.jpg";
constexpr int faceCount = 16;
// The spread the pages land on once a game is chosen; turning back stops there.
constexpr int firstSpreadAfterChoice = MenuState::mainMenuSpread + 1;
constexpr float longestCountedFrame = 0.4f;

// Plays a sound only when the environment has a sound manager, so the menu also runs without
// sound.
void play(const std::string& file, const std::string& category)
{
    if (Environment::get().hasSound())
        Environment::get().sound().play(file, category, true, false);
}

// The first texture unit of the material's first pass, or null when the material has no pass. A
// pass without texture units gets one created here, so even the const reader mainMenuTexture() can
// add one.
Ogre::TextureUnitState* firstTextureUnit(const std::string& material)
{
    Ogre::Pass* pass = MaterialPass::first(Ogre::MaterialManager::getSingleton().getByName(material));
    if (!pass)
        return nullptr;
    return pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0) : pass->createTextureUnitState();
}
}

// Only keeps the root; the scene, the pages and the overlays are built later by enter().
MenuState::MenuState(Ogre::Root* root) : mRoot(root)
{
    trace(TraceLines::menuLoaded);
}

MenuState::~MenuState() = default;

void MenuState::enter()
{
    if (Environment::get().hasSound())
    {
        SoundManager& sound = Environment::get().sound();
        sound.play(music, "Music", true, true);
        sound.setVolume(music, "Music", musicVolume);
    }

    // The set supplies the scene manager and camera that buildSet() and the timeline below both
    // need, so it is built first.
    mSet = std::make_unique<BookSet>(*mRoot, "MenuCamera", viewportName);
    mSceneManager = mSet->sceneManager();
    mCamera = mSet->camera();

    // Without an auto-created window there is no console, and every later use of mGui checks for
    // null.
    if (Ogre::RenderWindow* window = mRoot->getAutoCreatedWindow())
        mGui = std::make_unique<GameConsole>(*window);

    buildSet();
    mOverlays = std::make_unique<SettingsAndCredits>();
    mOverlays->hideAll();

    // The script is loaded but kept paused until the first click, when start() plays it.
    mTimeline = std::make_unique<CameraTimeline>(mSceneManager, mCamera, script, "menu/", "Samples");
    mTimeline->load();
    mTimeline->setPlaying(false);

    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // The loading panel's material gets its picture here even though the loading overlay itself is
    // hidden just after.
    if (overlays.hasOverlayElement("LoadingPanel"))
        if (Ogre::Pass* pass = MaterialPass::first(overlays.getOverlayElement("LoadingPanel")->getMaterial()))
            (pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0) : pass->createTextureUnitState())
                ->setTextureName("loading_map.jpg");
    if (Ogre::Overlay* loading = overlays.getByName("Overlays/Loading"))
        loading->hide();
    trace("Menu state entered");
}

// Lays the table and book, shows the plain main-menu picture, and creates the page turner under a
// node named "book_pages".
void MenuState::buildSet()
{
    mBookOpening = mSet->layTableAndBook("The menu");

    if (Ogre::TextureUnitState* unit = firstTextureUnit(mainMenuMaterial))
        unit->setTextureName(mainMenuPicture);
    Ogre::SceneNode* pages = mSceneManager->getRootSceneNode()->createChildSceneNode("book_pages");
    mPages = std::make_unique<BookPages>(mSceneManager, pages, faceCount);
}

// Returns the status every frame; it stays Running until finish() sets the chosen game's status.
State::Status MenuState::update(const Ogre::FrameEvent& evt)
{
    const float dt = evt.timeSinceLastFrame;
    if (mGui)
        mGui->injectTimePulse(dt);
    if (mStatus == Status::Running)
    {
        // A Page cue turns one page forward only while the flight runs; once mFlightDone is set,
        // cues are ignored here.
        const CameraTimeline::Cue cue = mTimeline->update(evt, mSkip);
        if (!mFlightDone && cue == CameraTimeline::Cue::Page)
            turnPage(1);
        else if (!mFlightDone && cue == CameraTimeline::Cue::Ended)
        {
            // The script's end counts as the flight's end: the camera is sent back to its default
            // view and the menu becomes clickable.
            mFlightDone = true;
            mTimeline->setPlaying(false);
            mTimeline->returnToDefault();
        }
    }
    // A true result means a turn has just finished, which is how turnCompleted() learns the new
    // spread.
    if (mPages->update(dt))
        turnCompleted();
    // Frames of longestCountedFrame (0.4 s) or more add nothing, so a stall does not leap the
    // book's opening ahead; nothing is added before the first click.
    if (mStarted && dt < longestCountedFrame)
        mBookOpening->addTime(dt);
    return mStatus;
}

void MenuState::turnPage(int direction)
{
    if (mPages->turn(direction))
        play(turnSound, "Interface");
}

// Landing on the main-menu spread before any choice ends the flight there: the script stops, and
// later updates pass mSkip to it.
void MenuState::turnCompleted()
{
    if (mPages->spread() != mainMenuSpread || mGameChosen)
        return;
    play(chosenSound, "Interface");
    mSkip = true;
    mFlightDone = true;
    mTimeline->setPlaying(false);
}

// Called by the first left click: enables the book's opening animation and plays the camera
// script.
void MenuState::start()
{
    mStarted = true;
    mBookOpening->setEnabled(true);
    mTimeline->setPlaying(true);
}

// Stops the flight by hand (right button): the camera returns to default at once and sounds in the
// "Samples" category are cut.
void MenuState::cutFlightShort()
{
    mFlightDone = true;
    mTimeline->setPlaying(false);
    mTimeline->returnToDefault();
    if (Environment::get().hasSound())
        Environment::get().sound().stopCategory("Samples");
}

bool MenuState::mouseMoved(const OIS::MouseEvent& evt)
{
    const OIS::MouseState& state = evt.state;
    if (mGui)
        mGui->mouseMoved(static_cast<float>(state.X.abs), static_cast<float>(state.Y.abs));
    // Pointer as a fraction of the window, e.g. X 400 in an 800-wide window gives 0.5; a zero size
    // gives 0 instead of dividing by zero.
    mPointerX = state.width > 0 ? static_cast<float>(state.X.abs) / static_cast<float>(state.width) : 0.0f;
    mPointerY = state.height > 0 ? static_cast<float>(state.Y.abs) / static_cast<float>(state.height) : 0.0f;
    // While a settings or credits page is open, the book underneath ignores the pointer.
    if (mOverlays->isSettingsShown() || mOverlays->isCreditsShown())
        mOverlays->hover(mPointerX, mPointerY, optionOn());
    else
        hoverBook();
    return true;
}

// Lights the main-menu entry under the pointer, only once the flight is over, the book rests on
// the main-menu spread, no page is turning and no game has been chosen.
void MenuState::hoverBook()
{
    if (mPages->spread() != mainMenuSpread || mPages->isTurning() || mGameChosen || !mFlightDone)
        return;
    const MenuPageLayout::Entry entry = MenuPageLayout::entryAt(mPointerX, mPointerY);
    // The picture and hover sound change only when the pointer moves onto a different entry, not
    // on every movement within one.
    if (entry == mHovered)
        return;
    mHovered = entry;
    showMainMenuEntry(entry);
    if (entry != MenuPageLayout::Entry::None)
        play(hoverSound, "Interface");
}

void MenuState::showMainMenuEntry(MenuPageLayout::Entry entry)
{
    if (Ogre::TextureUnitState* unit = firstTextureUnit(mainMenuMaterial))
        unit->setTextureName(entry == MenuPageLayout::Entry::None
                                 ? std::string(mainMenuPicture)
                                 : MediaCatalogue::mainMenuHighlight(static_cast<int>(entry)));
}

bool MenuState::mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id)
{
    // Brings the pointer position up to date first, so the click is judged where the button was
    // released.
    mouseMoved(evt);
    if (mStatus != Status::Running)
        return true;
    if (id == OIS::MB_Left)
        leftClick();
    else if (id == OIS::MB_Right && mStarted && !mFlightDone)
        cutFlightShort();
    return true;
}

// A left click goes to the first thing that takes it: an open settings or credits page, then the
// closed book, then a main-menu entry, then a page turn.
void MenuState::leftClick()
{
    if (mOverlays->isSettingsShown() || mOverlays->isCreditsShown())
    {
        // Any release on an open page is used up here, even one that hits no control.
        if (mOverlays->release(mPointerX, mPointerY) == SettingsAndCredits::Click::ToggleOption)
            toggleOption();
        return;
    }
    // The first click only opens the book and starts the flight.
    if (!mStarted)
    {
        start();
        return;
    }
    // Clicks during a turn are dropped, so turns never overlap.
    if (mPages->isTurning())
        return;
    const int spread = mPages->spread();
    if (spread == mainMenuSpread && mFlightDone && !mGameChosen)
    {
        const MenuPageLayout::Entry entry = MenuPageLayout::entryAt(mPointerX, mPointerY);
        if (entry != MenuPageLayout::Entry::None)
        {
            play(validateSound, "Samples");
            choose(entry);
            return;
        }
    }
    // Turning back stops at spread 0 and at the spread after the main menu, so a chosen game
    // cannot be undone by going back to the menu.
    if (MenuPageLayout::isOnLeftPage(mPointerX, mPointerY) && spread != 0 && spread != firstSpreadAfterChoice)
        turnPage(-1);
    else if (MenuPageLayout::isOnRightPage(mPointerX, mPointerY))
    {
        // On the last spread the right page starts the game; on the main-menu spread it does
        // nothing, so only a choice leads past it.
        if (spread == mPages->lastSpread())
            finish();
        else if (spread != mainMenuSpread)
            turnPage(1);
    }
}

void MenuState::choose(MenuPageLayout::Entry entry)
{
    switch (entry)
    {
    case MenuPageLayout::Entry::Game:
    case MenuPageLayout::Entry::Tutorial:
        // Game and Tutorial differ only in mTutorialChosen, which later picks the status finish()
        // returns.
        mGameChosen = true;
        mTutorialChosen = entry == MenuPageLayout::Entry::Tutorial;
        play(chosenSound, "Interface");
        // The script goes on from its fixed point, even when no frame has jumped there yet.
        mTimeline->update(Ogre::FrameEvent{}, true);
        // The flight is running again: hovering and menu clicks stay off while the script plays on
        // and its Page cues turn the rest of the book.
        mFlightDone = false;
        mSkip = false;
        turnPage(1);
        mTimeline->setPlaying(true);
        break;
    case MenuPageLayout::Entry::Settings:
        mOverlays->showSettings(optionOn());
        break;
    // Only raises the flag read by isQuitRequested(); the status stays Running.
    case MenuPageLayout::Entry::Quit:
        mQuitRequested = true;
        break;
    case MenuPageLayout::Entry::Credits:
        mOverlays->showCredits();
        break;
    case MenuPageLayout::Entry::None:
        break;
    }
}

void MenuState::finish()
{
    // With no choice made (e.g. Escape during the flight), mTutorialChosen is false, so the main
    // level is chosen.
    mStatus = mTutorialChosen ? tutorial : mainLevel;
    trace(std::string("Menu: the ") + (mTutorialChosen ? "tutorial" : "main level") + " starts");
}

bool MenuState::keyPressed(const OIS::KeyEvent& evt)
{
    // Only while Running, so a second Escape cannot finish again.
    if (evt.key == OIS::KC_ESCAPE && mStatus == Status::Running)
        finish();
    return true;
}

bool MenuState::optionOn() const
{
    // With no settings in the environment the option reads as on.
    return !Environment::get().hasSettings() || Environment::get().settings().option();
}

void MenuState::toggleOption()
{
    if (Environment::get().hasSettings())
        Environment::get().settings().toggle();
    // The pages are told the option's state even when there are no settings, in which case it
    // stays on.
    mOverlays->optionChanged(optionOn());
}

// The checks run in order of precedence: a finished state wins over everything, and the menu phase
// needs both the flight ended and the main-menu spread.
MenuState::Phase MenuState::phase() const
{
    if (mStatus != Status::Running)
        return Phase::Finished;
    if (!mStarted)
        return Phase::Waiting;
    if (mGameChosen)
        return Phase::GameChosen;
    if (mFlightDone && mPages->spread() == mainMenuSpread)
        return Phase::Menu;
    return Phase::Flight;
}

int MenuState::spread() const
{
    return mPages->spread();
}

bool MenuState::isTurning() const
{
    return mPages->isTurning();
}

bool MenuState::isSettingsShown() const
{
    return mOverlays->isSettingsShown();
}

bool MenuState::isCreditsShown() const
{
    return mOverlays->isCreditsShown();
}

// Empty when the main-menu material has no pass.
std::string MenuState::mainMenuTexture() const
{
    const Ogre::TextureUnitState* unit = firstTextureUnit(mainMenuMaterial);
    return unit ? unit->getTextureName() : std::string();
}

// Puts the plain main-menu picture back on the shared material and hides the pages, then drops the
// scene objects and clears the raw pointers into them so none is left dangling.
void MenuState::exit()
{
    if (Environment::get().hasSound())
        Environment::get().sound().stopAll();
    showMainMenuEntry(MenuPageLayout::Entry::None);
    mOverlays->hideAll();
    mTimeline.reset();
    mPages.reset();
    mBookOpening = nullptr;
    mGui.reset();
    mSet.reset();
    mSceneManager = nullptr;
    mCamera = nullptr;
    trace(TraceLines::menuExited);
}
