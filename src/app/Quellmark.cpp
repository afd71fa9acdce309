/*
 * Drives the game's whole lifetime. The constructor runs setup and then the engine's render loop;
 * on any engine or standard error it tears everything down and rethrows a runtime_error. setup
 * builds the log, root, resources, settings, window, sound, input, recording or replay, viewports,
 * fader and state stack in that order, and shutdown releases them. Each frame, frameStarted pumps
 * window messages, captures or replays input, and advances tweens and the state stack with an
 * optionally fixed step. frameRenderingQueued writes pictures of chosen frames before the buffer
 * swap. Keys and mouse events go to the state stack, except F12, and Escape on the End screen,
 * which end the run.
 */
#include "app/Quellmark.h"

#include "app/FrameProfile.h"
#include "app/InputManager.h"
#include "app/InputRecorder.h"
#include "app/InputReplayer.h"
#include "app/MixerSoundBackend.h"
#include "app/Paths.h"
#include "app/ResourceList.h"
#include "app/ScreenFader.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/StateManager.h"
#include "app/Trace.h"
#include "app/TraceLines.h"
#include "app/TweenManager.h"
#include "app/ViewportRegistry.h"

#include <Bites/OgreWindowEventUtilities.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <CEGUI/System.h>
#include <OgreControllerManager.h>
#include <OgreImage.h>
#include <OgreLogManager.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreViewport.h>
#include <Overlay/OgreFontManager.h>
#include <Overlay/OgreOverlaySystem.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <stdexcept>

namespace
{
// This renderer is picked by name only when no saved engine configuration can be restored; if it
// is absent, the first available renderer is used instead.
const char* const preferredRenderSystem = "OpenGL Rendering Subsystem";
const char* const listenerName = "GameManager";
const char* const recorderName = "Recorder";

// Resolves name against the data folder and raises a file-not-found engine error naming the full
// path when it is not a regular file. A broken install therefore fails before the engine reads
// anything.
std::filesystem::path requiredDataFile(const std::string& name)
{
    const auto path = Paths::data(name);
    if (!std::filesystem::is_regular_file(path))
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND,
                    "The game's file " + path.string() + " is missing. Reinstall the game, or point "
                    "QUELLMARK_DATA at a complete data folder.",
                    "Quellmark::setup");
    return path;
}

// The player's own ogre.cfg, started from the shipped default the first time.
std::filesystem::path userEngineConfig()
{
    const auto user = Paths::user("ogre.cfg");
    // Copy errors are ignored and the path is returned anyway. restoreConfig then finds nothing,
    // and configureVideo falls back to its defaults.
    if (!std::filesystem::exists(user))
    {
        std::error_code ignored;
        std::filesystem::copy_file(Paths::data("ogre.cfg"), user, ignored);
    }
    return user;
}
}

Quellmark::Quellmark(const LaunchOptions& options, StateManager::StateFactory states)
    : mOptions(options), mStateFactory(std::move(states)), mViewports(&Environment::setViewports),
      mSound(&Environment::setSound), mSettings(&Environment::setSettings), mTweens(&Environment::setTweens),
      mFader(&Environment::setFader)
{
    // An engine error's text may live in a plug-in, and the catch block's end may run the
    // plug-in's code: copy the text and leave the handler before the engine unloads.
    std::string failure;
    try
    {
        // startRendering returns once a frame listener returns false, which happens through
        // stop(); the destructor then does the teardown.
        if (!setup())
            return;
        Ogre::LogManager::getSingleton().logMessage("Start rendering");
        mRoot->startRendering();
        return;
    }
    catch (const Ogre::Exception& error)
    {
        failure = error.getFullDescription();
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }
    // A throwing constructor never runs the destructor, so the teardown happens here. shutdown
    // copes with a partly built object because each member is reset or checked for null first.
    shutdown();
    throw std::runtime_error(failure);
}

Quellmark::~Quellmark()
{
    shutdown();
    trace(TraceLines::shutDown);
}

// Runs from the destructor, or from the constructor after a failure. Resetting empty pointers does
// nothing, and the window, root and log manager are checked, so members never created are skipped.
void Quellmark::shutdown()
{
    // States first: leaving a screen still needs the fader and the viewports.
    mStates.reset();
    mReplayer.reset();
    mRecorder.reset();
    mFader.reset();
    mViewports.reset();
    mInput.reset();
    mSound.reset();
    mSettings.reset();
    mTweens.reset();
    // The window leaves the event utilities' list before the root that owns it shuts down.
    if (mWindow)
        OgreBites::WindowEventUtilities::_removeRenderWindow(mWindow);
    // Fonts release their textures: the overlay system goes while the textures still exist.
    mOverlaySystem.reset();
    // isInitialised is false when setup failed before initialise, and then there is no window to
    // tear down.
    if (mRoot && mRoot->isInitialised())
        mRoot->shutdown();
    mWindow = nullptr;
    mRoot.reset();
    // The log manager made with new in setup is deleted last, so logging still works during the
    // root's shutdown. Deleting a null pointer when setup never got that far does nothing.
    delete Ogre::LogManager::getSingletonPtr();
}

bool Quellmark::setup()
{
    // The recording's level, step and seed replace mOptions here, so every option read below
    // already comes from the replay.
    if (!mOptions.replay.empty())
        loadReplay();

    // Our own log manager keeps the engine's log off standard output, which carries the trace.
    auto* logs = new Ogre::LogManager();
    // It becomes the default log, with debugger output off and file output on.
    logs->createLog(Paths::user("Ogre.log").string(), true, false, false);

    const auto plugins = requiredDataFile("plugins.cfg");
    const auto resources = requiredDataFile("quellmark.cfg");
    // Root finds the log manager created above and uses it instead of creating its own.
    mRoot = std::make_unique<Ogre::Root>(plugins.string(), userEngineConfig().string(), "");
    mOverlaySystem = std::make_unique<Ogre::OverlaySystem>();

    // Locations are registered relative to the data folder before initialiseAllResourceGroups
    // below parses them.
    mResourceConfig = ResourceList::read(resources);
    ResourceList::registerLocations(mResourceConfig, Paths::dataDir());

    // The settings must exist before configureVideo, which reads the window choice from them.
    mSettings.reset(std::make_unique<Settings>(Paths::user(Settings::fileName)));

    if (!configureVideo())
        return false;
    // VSync is set off after configureVideo, which overrides any value restored from ogre.cfg.
    mRoot->getRenderSystem()->setConfigOption("VSync", "No");

    // initialise(true) creates the render window from the options configured above.
    mWindow = mRoot->initialise(true, "Quellmark");
    // Remembered once the window opened: a choice it cannot open with is not kept for the next start.
    mSettings->setVideo(mSettings->videoFor(mOptions));
    // The window keeps rendering and updating when it loses focus.
    mWindow->setDeactivateOnFocusChange(false);
    // Registered so that messagePump handles this window's events and isClosed reports the user
    // closing it.
    OgreBites::WindowEventUtilities::_addRenderWindow(mWindow);

    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    // A text area lays its letters out once, on first draw: with its font not yet loaded it
    // would stay empty until its caption changes.
    for (const auto& [name, font] : Ogre::FontManager::getSingleton().getResourceIterator())
        font->load();

    mTweens.reset(std::make_unique<TweenManager>());
    // slotCount sizes both the backend's mixer channels and the manager. Samples are loaded from
    // assets/sound under the data folder.
    mSound.reset(std::make_unique<SoundManager>(std::make_unique<MixerSoundBackend>(SoundManager::slotCount),
                                                Paths::data("assets/sound")));
    // Eight categories with 50 places in all.
    for (const auto& [category, count] : {std::pair{"Music", 3}, {"Samples", 10}, {"Speechs", 4}, {"Interface", 4},
                                          {"Script", 5}, {"Item", 8}, {"Action", 8}, {"Ambience", 8}})
        mSound->addCategory(category, count);

    mInput = std::make_unique<InputManager>();
    mInput->initialise(mWindow);
    mInput->addKeyListener(this, listenerName);
    mInput->addMouseListener(this, listenerName);
    // True while replaying, so the recorded input, rather than the devices, drives the game.
    mInput->setDevicesIgnored(mReplayer != nullptr);
    // Recording starts only after input and the window exist, because the recorder listens on the
    // input manager and its header reads the window size.
    if (!mOptions.record.empty())
        startRecording();

    mViewports.reset(std::make_unique<ViewportRegistry>(mWindow));
    mRoot->addFrameListener(this);
    mFader.reset(std::make_unique<ScreenFader>());
    if (mOptions.profile)
        mProfile = std::make_unique<FrameProfile>();

    // Engine animations (texture scrolls, particles) follow the game's step rather than the clock.
    if (mOptions.fixedStep)
        Ogre::ControllerManager::getSingleton().setFrameDelay(*mOptions.fixedStep);
    // Reseeded after startRecording, so a seed drawn for a recording is the one the game actually
    // uses.
    if (mOptions.seed)
        mEnvironment.random().reseed(*mOptions.seed);

    trace(TraceLines::stateManagerStarting);
    mStates = std::make_unique<StateManager>(mRoot.get(), mStateFactory);
    // A level given on the command line goes straight to the Game state; otherwise skipIntro
    // decides between skipping the intro and starting the Intro state.
    if (!mOptions.level.empty())
        mStates->changeState("Game", mOptions.level);
    else if (mOptions.skipIntro)
        mStates->skipIntro();
    else
        mStates->changeState("Intro");

    mRunning = true;
    return true;
}

void Quellmark::loadReplay()
{
    // Failures in reading the file and in merging it with the command line both come back as
    // ReplayFile::Problem. Either becomes a runtime_error, which the constructor turns into a
    // shutdown and a rethrow.
    auto reading = ReplayFile::read(mOptions.replay);
    if (const auto* problem = std::get_if<ReplayFile::Problem>(&reading))
        throw std::runtime_error(problem->text());
    ReplayFile& recording = std::get<ReplayFile>(reading);
    const auto launch = InputReplayer::launchOptions(mOptions, recording);
    if (const auto* problem = std::get_if<ReplayFile::Problem>(&launch))
        throw std::runtime_error(problem->text());
    mOptions = std::get<LaunchOptions>(launch);
    mReplayer = std::make_unique<InputReplayer>(std::move(recording));
}

void Quellmark::startRecording()
{
    // The header must hold a seed. When none was given, one is drawn from random_device and kept
    // in mOptions, so setup reseeds with that same value.
    if (!mOptions.seed)
        mOptions.seed = std::random_device()();
    ReplayFile::Header header;
    // The header records how the run began (a level file, or the menu or intro marker), so that a
    // replay starts the same way.
    header.level = !mOptions.level.empty() ? mOptions.level
                   : mOptions.skipIntro     ? ReplayFile::fromMenu
                                            : ReplayFile::fromIntro;
    header.fixedStep = mOptions.fixedStep;
    header.seed = *mOptions.seed;
    // The window's actual size is recorded, not the one requested.
    header.windowWidth = static_cast<int>(mWindow->getWidth());
    header.windowHeight = static_cast<int>(mWindow->getHeight());
    mRecorder = std::make_unique<InputRecorder>(mOptions.record, header);
    mInput->addKeyListener(mRecorder.get(), recorderName);
    mInput->addMouseListener(mRecorder.get(), recorderName);
}

// Restores the render system from ogre.cfg or picks a default one, then applies the settings'
// fullscreen flag and window size. When no renderer exists at all, it throws instead of returning
// false.
bool Quellmark::configureVideo()
{
    bool restored = false;
    try
    {
        restored = mRoot->restoreConfig();
    }
    catch (const Ogre::InvalidParametersException& error)
    {
        // An ogre.cfg holding options the render system rejects is reported and treated as not
        // restored.
        std::cerr << "Ignoring " << Paths::user("ogre.cfg").string() << ": " << error.getDescription() << '\n';
    }
    if (restored)
        trace("Restauration de la configuration");
    else
    {
        // No usable ogre.cfg: start windowed on OpenGL rather than asking in a dialog.
        Ogre::RenderSystem* renderSystem = mRoot->getRenderSystemByName(preferredRenderSystem);
        if (!renderSystem && !mRoot->getAvailableRenderers().empty())
            renderSystem = mRoot->getAvailableRenderers().front();
        if (!renderSystem)
            OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR,
                        "No render system could be loaded: check the plug-in list " + Paths::data("plugins.cfg").string() +
                            " and Ogre.log in " + Paths::userDir().string(),
                        "Quellmark::configureVideo");
        mRoot->setRenderSystem(renderSystem);
        renderSystem->setConfigOption("Full Screen", "No");
        renderSystem->setConfigOption("Video Mode", "1280 x 720");
        trace("Demande de la configuration");
        // Saved so the next start restores this choice instead of repeating the fallback.
        mRoot->saveConfig();
    }
    // ogre.cfg keeps the render system; the settings file chooses the window over it.
    Ogre::RenderSystem* renderSystem = mRoot->getRenderSystem();
    const Settings::Video video = mSettings->videoFor(mOptions);
    renderSystem->setConfigOption("Full Screen", video.fullscreen ? "Yes" : "No");
    // In fullscreen, the video mode is left as restored or defaulted.
    if (!video.fullscreen)
        renderSystem->setConfigOption("Video Mode",
                                      std::to_string(video.width) + " x " + std::to_string(video.height));
    return true;
}

bool Quellmark::frameStarted(const Ogre::FrameEvent& evt)
{
    if (mProfile)
    {
        // Each frame the profile chooses between the full game and the level alone; showLevelAlone
        // does nothing when the choice is unchanged.
        const bool inGame = mStates->topName() == "Game";
        showLevelAlone(mProfile->startFrame(FrameProfile::Clock::now(), inGame) == FrameProfile::Mode::LevelAlone);
        // The game, its input and its clock wait: the frames it sees are those it would see unprofiled.
        if (mLevelAlone)
        {
            OgreBites::WindowEventUtilities::messagePump();
            // While the window is open the loop goes on; once it closes, stop returns false and
            // ends the loop.
            return !mWindow->isClosed() || stop();
        }
    }
    // Counted run, for example with frames = 100: frames 1 to 100 run the states. At the start of
    // the 101st call, mFramesStarted is 100, so mRunning turns false and the call ends in stop.
    if (mOptions.frames && mFramesStarted >= *mOptions.frames)
        mRunning = false;
    ++mFramesStarted;

    Ogre::FrameEvent step = evt;
    if (mOptions.fixedStep)
        step.timeSinceLastFrame = step.timeSinceLastEvent = *mOptions.fixedStep;

    OgreBites::WindowEventUtilities::messagePump();
    // Input is handled only while the window is open. The recorder marks the frame before capture
    // so captured events are filed under this frame's number; the replayer feeds its events after
    // capture.
    if (!mWindow->isClosed())
    {
        if (mRecorder)
            mRecorder->startFrame(mFramesStarted);
        mInput->capture();
        if (mReplayer)
            mReplayer->playFrame(mFramesStarted, *mInput);
    }
    mFader->applyOpacity();
    mTweens->updateAll(step);

    if (mRunning && !mWindow->isClosed())
    {
        mRunning = mStates->frame(step);
        if (mRunning)
        {
            // When this frame leaves a picture, the GUI is held back so frameRenderingQueued draws
            // it into the picture itself. mGuiHeldBack stays false when there is no Ogre GUI
            // renderer.
            if (screenshotOfFrame())
                mGuiHeldBack = holdGuiBack(true);
            return true;
        }
    }
    // Reached when the frame count ran out, the window closed, or the states returned false.
    return stop();
}

bool Quellmark::frameRenderingQueued(const Ogre::FrameEvent& evt)
{
    // The last frame of a counted run is taken before it is swapped away, with the GUI drawn
    // into it first.
    const std::optional<std::string> file = screenshotOfFrame();
    // While the level shows alone, frameStarted returned before any GUI hold, and no picture is
    // taken.
    if (!file || mLevelAlone)
        return true;
    if (mGuiHeldBack)
        CEGUI::System::getSingleton().renderAllGUIContexts();
    writeScreenshot(*file);
    if (mGuiHeldBack)
        holdGuiBack(false);
    // Reset after every picture, so the next picture frame decides afresh.
    mGuiHeldBack = false;
    return true;
}

std::optional<std::string> Quellmark::screenshotOfFrame() const
{
    // The counted run's final frame takes precedence over screenshotsAt, and among screenshotsAt
    // the first entry for this frame wins.
    if (mOptions.frames && mFramesStarted == *mOptions.frames && !mOptions.screenshot.empty())
        return mOptions.screenshot;
    for (const auto& [frame, file] : mOptions.screenshotsAt)
        if (frame == mFramesStarted)
            return file;
    return std::nullopt;
}

bool Quellmark::holdGuiBack(bool held)
{
    CEGUI::System* gui = CEGUI::System::getSingletonPtr();
    // Only the Ogre renderer can be switched off. With no GUI system or another renderer, the call
    // changes nothing and returns false.
    auto* renderer = gui ? dynamic_cast<CEGUI::OgreRenderer*>(gui->getRenderer()) : nullptr;
    if (!renderer)
        return false;
    renderer->setRenderingEnabled(!held);
    return true;
}

void Quellmark::showLevelAlone(bool alone)
{
    // Repeated calls with the current state return at once, so the hidden list is never filled
    // twice.
    if (alone == mLevelAlone)
        return;
    mLevelAlone = alone;
    holdGuiBack(alone);
    if (!alone)
    {
        for (const auto& [viewport, overlays] : mHiddenLayers)
        {
            viewport->setOverlaysEnabled(overlays);
            viewport->setAutoUpdated(true);
        }
        mHiddenLayers.clear();
        return;
    }
    // Only viewports being drawn are considered, so one that was already off stays off when the
    // level returns.
    for (unsigned short index = 0; index < mWindow->getNumViewports(); ++index)
    {
        Ogre::Viewport* viewport = mWindow->getViewport(index);
        if (!viewport->isAutoUpdated())
            continue;
        // Each viewport is remembered with its overlay flag, so turning back restores overlays
        // exactly as they were.
        mHiddenLayers.emplace_back(viewport, viewport->getOverlaysEnabled());
        viewport->setOverlaysEnabled(false);
        // A viewport that does not clear what is under it is a layer drawn over the level.
        viewport->setAutoUpdated(viewport->getClearEveryFrame() &&
                                 (viewport->getClearBuffers() & Ogre::FBT_COLOUR) != 0);
    }
}

// Completes the run's outputs: the trace of the last frame, the profile report, the recording's
// end frame, and the final picture if no frame took it. It then removes this listener and returns
// false, so the engine leaves startRendering.
bool Quellmark::stop()
{
    trace("Stopped in frame " + std::to_string(mFramesStarted));
    if (mProfile)
        trace(mProfile->report());
    if (mRecorder)
        mRecorder->finish(mFramesStarted);
    // A picture asked for without a frame count, or whose frame was never reached, is taken now
    // from whatever the back buffer holds.
    if (!mOptions.screenshot.empty() && !mScreenshotWritten)
        writeScreenshot(mOptions.screenshot);
    mRoot->removeFrameListener(this);
    return false;
}

void Quellmark::writeScreenshot(const std::string& file)
{
    // The picture is marked written before the checks, so stop does not try again after a failure.
    if (file == mOptions.screenshot)
        mScreenshotWritten = true;
    if (mWindow->isClosed() || mWindow->getNumViewports() == 0)
    {
        std::cerr << "No screenshot written: the window shows nothing any more\n";
        return;
    }
    try
    {
        // The back buffer is read as 8-bit RGB at the window's size; Image::save picks the format
        // from the file's extension.
        Ogre::Image picture(Ogre::PF_BYTE_RGB, mWindow->getWidth(), mWindow->getHeight());
        Ogre::PixelBox box = picture.getPixelBox();
        mWindow->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
        picture.save(file);
    }
    catch (const Ogre::Exception& error)
    {
        // An engine error while copying or saving is reported on standard error, and the run
        // continues.
        std::cerr << "Cannot write the screenshot " << file << ": " << error.getDescription() << '\n';
    }
}

bool Quellmark::keyPressed(const OIS::KeyEvent& evt)
{
    // F12 ends the run at the next frame from any screen, and Escape does so only on the End
    // screen. Every other key goes to the states.
    if (evt.key == OIS::KC_F12)
        mRunning = false;
    else if (evt.key == OIS::KC_ESCAPE && mStates->topName() == "End")
        mRunning = false;
    else
        mStates->keyPressed(evt);
    return true;
}

bool Quellmark::keyReleased(const OIS::KeyEvent& evt)
{
    // The remaining input passes straight to the state stack. Returning true keeps OIS delivering
    // events.
    mStates->keyReleased(evt);
    return true;
}

bool Quellmark::mouseMoved(const OIS::MouseEvent& evt)
{
    mStates->mouseMoved(evt);
    return true;
}

bool Quellmark::mousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id)
{
    mStates->mousePressed(evt, id);
    return true;
}

bool Quellmark::mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id)
{
    mStates->mouseReleased(evt, id);
    return true;
}
