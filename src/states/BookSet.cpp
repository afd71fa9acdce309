/*
 * Stages the menu's scene in a scene manager of its own: a camera on "camera_node" at the
 * timeline's default view, a black viewport for it when the environment keeps viewports, and on
 * request the table and the book with its opening animation. The destructor undoes the constructor
 * in reverse, the scene first and the scene manager last.
 */
#include "states/BookSet.h"

#include "app/ViewportRegistry.h"
#include "base/Environment.h"
#include "states/CameraTimeline.h"

#include <OgreAnimationState.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <Overlay/OgreOverlaySystem.h>

#include <utility>

namespace
{
// The set's units are about 63 to the centimetre.
constexpr float nearClip = 10.0f;
// The camera's aspect is fixed at 16:9 whatever the viewport's shape.
constexpr float aspectRatio = 16.0f / 9.0f;
}

BookSet::BookSet(Ogre::Root& root, const std::string& cameraName, std::string viewportName)
    : mRoot(root), mViewportName(std::move(viewportName)), mSceneManager(root.createSceneManager())
{
    // Registered so the overlays draw over this scene; the destructor takes it off again.
    if (Ogre::OverlaySystem* overlaySystem = Ogre::OverlaySystem::getSingletonPtr())
        mSceneManager->addRenderQueueListener(overlaySystem);
    mCamera = mSceneManager->createCamera(cameraName);
    mCamera->setNearClipDistance(nearClip);
    mCamera->setAspectRatio(aspectRatio);
    // The fixed node name cannot clash, as each set makes its own scene manager.
    Ogre::SceneNode* cameraNode = mSceneManager->getRootSceneNode()->createChildSceneNode("camera_node");
    cameraNode->setPosition(CameraTimeline::defaultPosition);
    cameraNode->setOrientation(CameraTimeline::defaultOrientation);
    cameraNode->attachObject(mCamera);
    if (Environment::get().hasViewports())
    {
        ViewportRegistry& viewports = Environment::get().viewports();
        viewports.addViewport(mViewportName, mCamera);
        viewports.setBackgroundColour(mViewportName, 0.0f, 0.0f, 0.0f);
    }
}

Ogre::AnimationState* BookSet::layTableAndBook(const std::string& who) const
{
    place("node_table", "table_mesh", "table.mesh", who);
    Ogre::Entity* book = place("book2", "book_mesh", "book.mesh", who);
    // Checked first so a book without a skeleton or "open" fails with this message naming the
    // screen.
    if (!book->hasSkeleton() || !book->getAllAnimationStates() || !book->getAllAnimationStates()->hasAnimationState("open"))
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, who + "'s book.mesh has no animation 'open'", "BookSet");
    Ogre::AnimationState* opening = book->getAnimationState("open");
    opening->setLoop(false);
    // Disabled at time 0, the book stays shut until the caller enables the animation.
    opening->setEnabled(false);
    opening->setTimePosition(0.0f);
    return opening;
}

BookSet::~BookSet()
{
    mSceneManager->clearScene();
    if (Environment::get().hasViewports())
        Environment::get().viewports().removeViewport(mViewportName);
    if (Ogre::OverlaySystem* overlaySystem = Ogre::OverlaySystem::getSingletonPtr())
        mSceneManager->removeRenderQueueListener(overlaySystem);
    // Cameras go only after the viewport showing one is removed, and the manager last of all.
    mSceneManager->destroyAllCameras();
    mRoot.destroySceneManager(mSceneManager);
}

Ogre::Entity* BookSet::place(const std::string& node, const std::string& entity, const std::string& mesh,
                             const std::string& who) const
{
    // Checked first so the error names the screen and the mesh.
    if (!Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(mesh))
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, who + "'s mesh " + mesh + " is missing from the game's media",
                    "BookSet");
    Ogre::Entity* placed = mSceneManager->createEntity(entity, mesh);
    mSceneManager->getRootSceneNode()->createChildSceneNode(node)->attachObject(placed);
    return placed;
}
