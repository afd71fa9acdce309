#pragma once

#include <OgreSingleton.h>

#include <string>
#include <vector>

namespace Ogre
{
class Camera;
class OverlayElement;
class RenderWindow;
class Root;
class Viewport;
}

// The render window's viewports by name, each with its camera and post effects. The main
// view's camera tells which room is being looked at: cameras are "Camera" + two digits.
class ViewportRegistry : public Ogre::Singleton<ViewportRegistry>
{
public:
    struct Dimensions
    {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    ViewportRegistry(Ogre::Root* root, Ogre::RenderWindow* window);

    // The room number a camera name carries from its seventh character, 0 when it carries none.
    static int cameraNumber(const std::string& cameraName);

    void addViewport(const std::string& name, Ogre::Camera* camera);
    void removeViewport(const std::string& name);
    void setBackgroundColour(const std::string& name, float red, float green, float blue);
    void setOverlaysEnabled(const std::string& name, bool enabled);
    void setTransparent(const std::string& name, bool transparent);
    void addCompositor(const std::string& name, const std::string& compositor);
    void enableCompositor(const std::string& name, const std::string& compositor);
    void switchCamera(const std::string& name, const std::string& cameraName);

    Ogre::Viewport* viewport(const std::string& name) const;
    Ogre::Camera* camera(const std::string& name) const;
    Dimensions actualDimensions(const std::string& name) const;
    void setPosition(const std::string& name, float left, float top);
    void setSize(const std::string& name, float width, float height);
    int cameraRoom(const std::string& name) const;
    int currentCamera() const { return mCurrentCamera; }
    Ogre::OverlayElement* tabBorder(int index) const;

private:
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

    Ogre::Root* mRoot;
    Ogre::RenderWindow* mWindow;
    std::vector<Record> mRecords;
    int mCurrentCamera = 0;
};
