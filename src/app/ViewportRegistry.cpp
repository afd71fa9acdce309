/*
 * Keeps the viewports of one render window under names, each record holding its viewport, camera
 * and place in the order of adding. Every setter looks the name up and does nothing for an unknown
 * one. Compositors are added or enabled only when a render system exists. Switching a camera needs
 * a scene manager that knows the camera's name.
 */
#include "app/ViewportRegistry.h"

#include "app/Trace.h"

#include <OgreCamera.h>
#include <OgreCompositorManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include <algorithm>
#include <charconv>

namespace
{
// addViewport puts viewport n at z-order 11 × n: 0, 11, 22 and so on.
constexpr int zOrderStep = 11;
const char* const bloom = "Bloom";
const char* const sharpenEdges = "Sharpen Edges";
}

ViewportRegistry::ViewportRegistry(Ogre::RenderWindow* window) : mWindow(window)
{
}

int ViewportRegistry::cameraNumber(const std::string& cameraName)
{
    // Reads up to two characters after the sixth as a number: "abcdef07" and "abcdef7x" both give
    // 7. A name of six characters or fewer gives 0, and so does one with no digit there, since
    // from_chars leaves number untouched when it fails.
    if (cameraName.size() <= 6)
        return 0;
    const std::string digits = cameraName.substr(6, 2);
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

ViewportRegistry::Record* ViewportRegistry::find(const std::string& name)
{
    const auto found = std::find_if(mRecords.begin(), mRecords.end(), [&](const Record& r) { return r.name == name; });
    return found == mRecords.end() ? nullptr : &*found;
}

const ViewportRegistry::Record* ViewportRegistry::find(const std::string& name) const
{
    // The non-const find changes nothing; the cast only shares its code.
    return const_cast<ViewportRegistry*>(this)->find(name);
}

void ViewportRegistry::addViewport(const std::string& name, Ogre::Camera* camera)
{
    // index is the number of records before this one.
    const int index = static_cast<int>(mRecords.size());
    Ogre::Viewport* viewport = mWindow->addViewport(camera, zOrderStep * index);
    mRecords.push_back({viewport, mWindow, name, index, camera});
}

void ViewportRegistry::removeViewport(const std::string& name)
{
    const Record* record = find(name);
    if (!record)
        return;
    // Traces the removed record's index.
    trace(std::to_string(record->index));
    // The window finds the viewport by its z-order.
    mWindow->removeViewport(record->viewport->getZOrder());
    std::erase_if(mRecords, [&](const Record& r) { return r.name == name; });
}

void ViewportRegistry::setBackgroundColour(const std::string& name, float red, float green, float blue)
{
    if (const Record* record = find(name))
        record->viewport->setBackgroundColour(Ogre::ColourValue(red, green, blue, 1.0f));
}

void ViewportRegistry::setOverlaysEnabled(const std::string& name, bool enabled)
{
    if (const Record* record = find(name))
        record->viewport->setOverlaysEnabled(enabled);
}

void ViewportRegistry::setTransparent(const std::string& name, bool transparent)
{
    if (const Record* record = find(name))
    {
        // When the viewport neither clears nor draws skies, it draws over what earlier viewports
        // left in the frame.
        record->viewport->setClearEveryFrame(!transparent);
        record->viewport->setSkiesEnabled(!transparent);
    }
}

void ViewportRegistry::addCompositor(const std::string& name, const std::string& compositor)
{
    if (const Record* record = find(name); record && drawsPostEffects())
        Ogre::CompositorManager::getSingleton().addCompositor(record->viewport, compositor);
}

void ViewportRegistry::enableCompositor(const std::string& name, const std::string& compositor)
{
    if (const Record* record = find(name); record && drawsPostEffects())
        Ogre::CompositorManager::getSingleton().setCompositorEnabled(record->viewport, compositor, true);
}

bool ViewportRegistry::drawsPostEffects()
{
    // Without a render system nothing is rendered, so compositors are skipped.
    return Ogre::Root::getSingleton().getRenderSystem() != nullptr;
}

void ViewportRegistry::switchCamera(const std::string& name, const std::string& cameraName)
{
    Record* record = find(name);
    if (!record || !mSceneManager || !mSceneManager->hasCamera(cameraName))
        return;
    Ogre::Camera* camera = mSceneManager->getCamera(cameraName);
    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    const bool hasChain = compositors.hasCompositorChain(record->viewport);
    // Both named compositors are switched off around the camera change and on after it, so they
    // end enabled even if they were off before; viewports without a chain are left alone.
    if (hasChain)
    {
        compositors.setCompositorEnabled(record->viewport, bloom, false);
        compositors.setCompositorEnabled(record->viewport, sharpenEdges, false);
    }
    record->viewport->setCamera(camera);
    if (hasChain)
    {
        compositors.setCompositorEnabled(record->viewport, bloom, true);
        compositors.setCompositorEnabled(record->viewport, sharpenEdges, true);
    }
    // The record's camera follows the change, for camera() and cameraRoom().
    record->camera = camera;
}

Ogre::Viewport* ViewportRegistry::viewport(const std::string& name) const
{
    const Record* record = find(name);
    return record ? record->viewport : nullptr;
}

Ogre::Camera* ViewportRegistry::camera(const std::string& name) const
{
    const Record* record = find(name);
    return record ? record->camera : nullptr;
}

ViewportRegistry::Dimensions ViewportRegistry::actualDimensions(const std::string& name) const
{
    const Record* record = find(name);
    // An unknown name gives a default Dimensions.
    if (!record)
        return {};
    Dimensions dimensions;
    // These are in pixels, as Ogre works them out from the relative dimensions and the window's
    // size.
    record->viewport->getActualDimensions(dimensions.left, dimensions.top, dimensions.width, dimensions.height);
    return dimensions;
}

void ViewportRegistry::setPosition(const std::string& name, float left, float top)
{
    if (const Record* record = find(name))
        record->viewport->setDimensions(left, top, record->viewport->getWidth(), record->viewport->getHeight());
}

void ViewportRegistry::setSize(const std::string& name, float width, float height)
{
    if (const Record* record = find(name))
        record->viewport->setDimensions(record->viewport->getLeft(), record->viewport->getTop(), width, height);
}

int ViewportRegistry::cameraRoom(const std::string& name) const
{
    const Record* record = find(name);
    // The number read from the camera's name by cameraNumber(); 0 when there is no record or no
    // camera.
    return record && record->camera ? cameraNumber(record->camera->getName()) : 0;
}
