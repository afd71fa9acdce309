#pragma once

#include <string>

namespace Ogre
{
class AnimationState;
class Camera;
class Entity;
class Root;
class SceneManager;
}

// The staged scene of the menu and end screens: a scene manager of its own drawn under the
// overlays, a camera on the node "camera_node" at the timeline's default view shown in a
// viewport of the environment's registry, and once laid the table and the shut book. Made by
// a screen's enter() and gone with its exit().
class BookSet
{
public:
    BookSet(Ogre::Root& root, const std::string& cameraName, std::string viewportName);
    ~BookSet();
    BookSet(const BookSet&) = delete;
    BookSet& operator=(const BookSet&) = delete;

    Ogre::SceneManager* sceneManager() const { return mSceneManager; }
    Ogre::Camera* camera() const { return mCamera; }
    // The table and the book on it; the book's animation "open", stopped at its start, not
    // looping. who names the screen in errors: throws when the media lack the table, the book
    // or its animation.
    Ogre::AnimationState* layTableAndBook(const std::string& who) const;

private:
    Ogre::Entity* place(const std::string& node, const std::string& entity, const std::string& mesh,
                        const std::string& who) const;

    Ogre::Root& mRoot;
    std::string mViewportName;
    Ogre::SceneManager* mSceneManager = nullptr;
    Ogre::Camera* mCamera = nullptr;
};
