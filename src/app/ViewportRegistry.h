#pragma once

#include <string>
#include <vector>

namespace Ogre
{
class Camera;
class RenderWindow;
class SceneManager;
class Viewport;
}

// The render window's viewports by name, each with its camera and post effects. A viewport's
// camera tells which room it looks at: room cameras are "Camera" + two digits.
class ViewportRegistry
{
public:
    struct Dimensions
    {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    explicit ViewportRegistry(Ogre::RenderWindow* window);

    // Where switchCamera finds cameras by name; none, and switching does nothing.
    void setSceneManager(Ogre::SceneManager* sceneManager) { mSceneManager = sceneManager; }

    // The room number a camera name carries from its seventh character, 0 when it carries none.
    static int cameraNumber(const std::string& cameraName);

    void addViewport(const std::string& name, Ogre::Camera* camera);
    void removeViewport(const std::string& name);
    void setBackgroundColour(const std::string& name, float red, float green, float blue);
    void setOverlaysEnabled(const std::string& name, bool enabled);
    void setTransparent(const std::string& name, bool transparent);
    // Without a render system (a window nothing is drawn into) no post effect is made.
    void addCompositor(const std::string& name, const std::string& compositor);
    void enableCompositor(const std::string& name, const std::string& compositor);
    void switchCamera(const std::string& name, const std::string& cameraName);

    Ogre::RenderWindow* window() const { return mWindow; }
    Ogre::Viewport* viewport(const std::string& name) const;
    Ogre::Camera* camera(const std::string& name) const;
    Dimensions actualDimensions(const std::string& name) const;
    void setPosition(const std::string& name, float left, float top);
    void setSize(const std::string& name, float width, float height);
    int cameraRoom(const std::string& name) const;

private:
    static bool drawsPostEffects();

    struct Record
    {
        Ogre::Viewport* viewport = nullptr;
        Ogre::RenderWindow* window = nullptr;
        std::string name;
        int index = 0;
        Ogre::Camera* camera = nullptr;
    };

    Record* find(const std::string& name);
    const Record* find(const std::string& name) const;

    Ogre::RenderWindow* mWindow;
    Ogre::SceneManager* mSceneManager = nullptr;
    std::vector<Record> mRecords;
};
