/*
 * Implements a render window with a size and viewports but no drawing surface. addViewport briefly
 * installs a render system that does nothing whenever none is active, so the engine can build a
 * viewport, and removes it again before returning. resize stores the new size and has each
 * viewport recompute its dimensions. Reading pixels back always throws.
 */
#include "HeadlessWindow.h"

#include <OgreException.h>
#include <OgreRenderSystem.h>
#include <OgreRenderSystemCapabilities.h>
#include <OgreRoot.h>
#include <OgreViewport.h>

#include <memory>

namespace
{
// Active only while a viewport is made: the engine asks it which material scheme viewports
// start with, and nothing else.
class ViewportMaking : public Ogre::RenderSystem
{
public:
    ViewportMaking()
    {
        // The capabilities come from this class's own factory with only fixed-function set. The
        // object owns them, and the destructor deletes them.
        mCurrentCapabilities = createRenderSystemCapabilities();
        mCurrentCapabilities->setCapability(Ogre::RSC_FIXED_FUNCTION);
    }
    ~ViewportMaking() override
    {
        delete mCurrentCapabilities;
        mCurrentCapabilities = nullptr;
    }

    const Ogre::String& getName() const override { return mName; }
    void setConfigOption(const Ogre::String&, const Ogre::String&) override {}
    Ogre::HardwareOcclusionQuery* createHardwareOcclusionQuery() override { return nullptr; }
    Ogre::String validateConfigOptions() override { return {}; }
    Ogre::RenderSystemCapabilities* createRenderSystemCapabilities() const override
    {
        return new Ogre::RenderSystemCapabilities();
    }
    Ogre::MultiRenderTarget* createMultiRenderTarget(const Ogre::String&) override { return nullptr; }
    void _setSampler(size_t, Ogre::Sampler&) override {}
    void _setTexture(size_t, bool, const Ogre::TexturePtr&) override {}
    void setColourBlendState(const Ogre::ColourBlendState&) override {}
    void _setAlphaRejectSettings(Ogre::CompareFunction, unsigned char, bool) override {}
    Ogre::DepthBuffer* _createDepthBufferFor(Ogre::RenderTarget*) override { return nullptr; }
    void _endFrame() override {}
    void _setViewport(Ogre::Viewport*) override {}
    void _setCullingMode(Ogre::CullingMode) override {}
    void _setDepthBufferParams(bool, bool, Ogre::CompareFunction) override {}
    void _setDepthBias(float, float) override {}
    // The projection matrix passes through unchanged, since nothing is ever drawn with it.
    void _convertProjectionMatrix(const Ogre::Matrix4& matrix, Ogre::Matrix4& dest, bool) override { dest = matrix; }
    void _setPolygonMode(Ogre::PolygonMode) override {}
    void setStencilCheckEnabled(bool) override {}
    void setStencilBufferParams(Ogre::CompareFunction, Ogre::uint32, Ogre::uint32, Ogre::uint32,
                                Ogre::StencilOperation, Ogre::StencilOperation, Ogre::StencilOperation, bool,
                                bool) override
    {
    }
    void bindGpuProgramParameters(Ogre::GpuProgramType, const Ogre::GpuProgramParametersPtr&, Ogre::uint16) override
    {
    }
    void setScissorTest(bool, const Ogre::Rect&) override {}
    void clearFrameBuffer(unsigned int, const Ogre::ColourValue&, Ogre::Real, unsigned short) override {}
    Ogre::Real getHorizontalTexelOffset() override { return 0.0f; }
    Ogre::Real getVerticalTexelOffset() override { return 0.0f; }
    // Reports a depth input range of -1 to 1.
    Ogre::Real getMinimumDepthInputValue() override { return -1.0f; }
    Ogre::Real getMaximumDepthInputValue() override { return 1.0f; }
    void _setRenderTarget(Ogre::RenderTarget*) override {}
    void beginProfileEvent(const Ogre::String&) override {}
    void endProfileEvent() override {}
    void markProfileEvent(const Ogre::String&) override {}
    void initialiseFromRenderSystemCapabilities(Ogre::RenderSystemCapabilities*, Ogre::RenderTarget*) override {}

private:
    Ogre::String mName = "Viewport making";
};
}

// The window is active from construction, with the size it was given.
HeadlessWindow::HeadlessWindow(unsigned int width, unsigned int height)
{
    mName = "Quellmark";
    mWidth = width;
    mHeight = height;
    mActive = true;
}

HeadlessWindow::~HeadlessWindow()
{
    // Viewports are removed here, while this window still exists, rather than left to the base
    // class.
    removeAllViewports();
}

Ogre::Viewport* HeadlessWindow::addViewport(Ogre::Camera* camera, int zOrder, float left, float top, float width,
                                            float height)
{
    Ogre::Root& root = Ogre::Root::getSingleton();
    // When a render system is already set, it stays in place and the base class makes the viewport
    // with it.
    if (root.getRenderSystem() != nullptr)
        return RenderWindow::addViewport(camera, zOrder, left, top, width, height);
    // making is a local, so root must not keep pointing at it once this call returns. That is why
    // both the normal path and the catch block reset the render system to null before leaving.
    ViewportMaking making;
    root.setRenderSystem(&making);
    Ogre::Viewport* viewport = nullptr;
    try
    {
        viewport = RenderWindow::addViewport(camera, zOrder, left, top, width, height);
    }
    catch (...)
    {
        root.setRenderSystem(nullptr);
        // The exception is rethrown only after the render system is cleared, so a failure leaves
        // root with none set, as before the call.
        throw;
    }
    root.setRenderSystem(nullptr);
    return viewport;
}

// The full-screen flag and the parameter list are ignored; only the name and size are taken.
void HeadlessWindow::create(const Ogre::String& name, unsigned int width, unsigned int height, bool,
                            const Ogre::NameValuePairList*)
{
    mName = name;
    resize(width, height);
}

void HeadlessWindow::resize(unsigned int width, unsigned int height)
{
    mWidth = width;
    mHeight = height;
    // Each viewport recomputes its dimensions after the size changes, so picking keeps matching
    // the window.
    for (const auto& [zOrder, viewport] : mViewportList)
        viewport->_updateDimensions();
}

void HeadlessWindow::copyContentsToMemory(const Ogre::Box&, const Ogre::PixelBox&, FrameBuffer)
{
    // Always throws ERR_INVALID_STATE, because no pixels are ever held.
    OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "A window played without a screen holds no picture",
                "HeadlessWindow::copyContentsToMemory");
}
