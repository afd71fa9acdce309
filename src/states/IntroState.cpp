/*
 * Runs the opening slideshow in its own scene manager. enter() builds a camera and a viewport, and
 * loads every intro picture from the data folder into a resource group as an unlit material. It
 * also lays a full-screen rectangle behind everything to show those materials. update() advances a
 * clock and swaps the rectangle's material every two seconds, each swap starting a fade-in, until
 * the slides run out or Escape clears mRunning. exit() takes all of it down again, the resource
 * group included.
 */
#include "states/IntroState.h"

#include "app/MediaCatalogue.h"
#include "app/Paths.h"
#include "app/ScreenFader.h"
#include "app/Trace.h"
#include "app/TraceLines.h"
#include "app/ViewportRegistry.h"
#include "base/Environment.h"

#include <OgreCamera.h>
#include <OgreMaterialManager.h>
#include <OgreRectangle2D.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlaySystem.h>

#include <sstream>

namespace
{
const char* const slideGroup = "title_background";
const char* const viewportName = "Intro";
// Frames this long or longer are not added to the slideshow's clock.
constexpr float longestCountedFrame = 0.5f;
constexpr float secondsPerSlide = 2.0f;
// Passed to the fader as its fade-in length on each slide.
constexpr float fadeFrames = 1000.0f;
}

IntroState::IntroState(Ogre::Root* root) : mRoot(root)
{
    trace(TraceLines::introLoaded);
}

IntroState::~IntroState() = default;

void IntroState::enter()
{
    trace(TraceLines::sceneManagerMade);
    mSceneManager = mRoot->createSceneManager();
    if (Ogre::OverlaySystem* overlays = Ogre::OverlaySystem::getSingletonPtr())
        mSceneManager->addRenderQueueListener(overlays);
    trace(TraceLines::cameraMade);
    mCamera = mSceneManager->createCamera("IntroCamera");
    mCamera->setNearClipDistance(0.1f);
    mSceneManager->getRootSceneNode()->createChildSceneNode()->attachObject(mCamera);

    trace(TraceLines::viewportMade);
    std::ostringstream registry;
    registry << "VPM2 : " << static_cast<const void*>(&Environment::get().viewports());
    trace(registry.str());
    Environment::get().viewports().addViewport(viewportName, mCamera);

    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.createResourceGroup(slideGroup);
    groups.addResourceLocation(Paths::data("media/intro").string(), "FileSystem", slideGroup);
    groups.initialiseResourceGroup(slideGroup);

    mSlideNames.clear();
    mNextSlide = 0;
    for (const std::string& picture : MediaCatalogue::introSlides())
    {
        // Each material takes its picture's file name less the last extension: "a.b.png" gives
        // "a.b", and a name with no dot is kept whole.
        const std::string slide = picture.substr(0, picture.rfind('.'));
        mSlideNames.push_back(slide);
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(slide, slideGroup);
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        pass->createTextureUnitState(picture);
        // With depth and lighting off, the slide paints flat and no later geometry is depth-tested
        // against it.
        pass->setDepthCheckEnabled(false);
        pass->setDepthWriteEnabled(false);
        pass->setLightingEnabled(false);
        mSlideMaterials.push_back(material);
    }

    mBackground = std::make_unique<Ogre::Rectangle2D>(true);
    // These corners span the whole screen in normalised coordinates.
    mBackground->setCorners(-1.0f, 1.0f, 1.0f, -1.0f);
    mBackground->setRenderQueueGroup(Ogre::RENDER_QUEUE_BACKGROUND);
    // An infinite box keeps the rectangle from ever being culled.
    mBackground->setBoundingBox(Ogre::AxisAlignedBox(Ogre::AxisAlignedBox::EXTENT_INFINITE));
    mSceneManager->getRootSceneNode()->createChildSceneNode("hollowmere")->attachObject(mBackground.get());

    showNextSlide();
}

void IntroState::showNextSlide()
{
    Environment::get().fader().fadeIn(fadeFrames);
    // at() throws std::out_of_range when there is no such slide, so enter() needs at least one
    // picture.
    mBackground->setMaterial(mSlideMaterials.at(mNextSlide));
    ++mNextSlide;
}

State::Status IntroState::update(const Ogre::FrameEvent& evt)
{
    // The clock advances even after Escape, but a cleared mRunning ends the screen before any
    // slide changes.
    if (evt.timeSinceLastFrame < longestCountedFrame)
        mElapsed += evt.timeSinceLastFrame;
    if (!mRunning)
        return Status::Over;
    // Slide n+1 is due once the clock passes 2(n+1) seconds. With one slide shown, mNextSlide is
    // 1, so at 2.0 s it keeps running and at 2.01 s (1.005 > 1) it moves on. With N slides, the
    // first call past 2N seconds finds none left and ends the screen.
    if (!(mElapsed / secondsPerSlide > mNextSlide))
        return Status::Running;
    if (mNextSlide < mSlideNames.size())
    {
        showNextSlide();
        return Status::Running;
    }
    std::ostringstream line;
    line << "ASK FOR INTRO LEAVING : " << mElapsed << " " << mNextSlide;
    trace(line.str());
    mRunning = false;
    return Status::Over;
}

bool IntroState::keyReleased(const OIS::KeyEvent& evt)
{
    if (evt.key == OIS::KC_ESCAPE)
    {
        // Hides the fader so that a fade in progress does not linger over the next screen.
        Environment::get().fader().setVisible(false);
        mRunning = false;
    }
    return true;
}

void IntroState::exit()
{
    // Detached before the scene is cleared because mBackground, not the scene manager, owns the
    // rectangle.
    if (mBackground)
        mBackground->detachFromParent();
    mSceneManager->clearScene();
    Environment::get().fader().setVisible(false);
    // The viewport is removed before the cameras are destroyed, because it uses mCamera.
    Environment::get().viewports().removeViewport(viewportName);
    mSceneManager->destroyAllCameras();
    mRoot->destroySceneManager(mSceneManager);
    mSceneManager = nullptr;
    mBackground.reset();
    mSlideMaterials.clear();
    // The group goes last, after the materials held in mSlideMaterials are released.
    Ogre::ResourceGroupManager::getSingleton().destroyResourceGroup(slideGroup);
    trace(TraceLines::introExited);
}
