#pragma once

#include <OgreRenderWindow.h>

// The game's window in a replay without a screen: it has the recording's size and holds the
// game's viewports, their cameras and their places, so that the pointer picks as it does on
// screen; nothing is ever drawn into it.
class HeadlessWindow : public Ogre::RenderWindow
{
public:
    HeadlessWindow(unsigned int width, unsigned int height);
    ~HeadlessWindow() override;

    // The engine makes a viewport only while a render system is active: a render system that
    // draws nothing is active for that moment, and none the rest of the time.
    Ogre::Viewport* addViewport(Ogre::Camera* camera, int zOrder, float left, float top, float width,
                                float height) override;

    void create(const Ogre::String& name, unsigned int width, unsigned int height, bool fullScreen,
                const Ogre::NameValuePairList* parameters) override;
    void destroy() override {}
    void resize(unsigned int width, unsigned int height) override;
    void reposition(int, int) override {}
    bool isClosed() const override { return false; }
    bool requiresTextureFlipping() const override { return false; }
    void copyContentsToMemory(const Ogre::Box&, const Ogre::PixelBox&, FrameBuffer) override;
};
