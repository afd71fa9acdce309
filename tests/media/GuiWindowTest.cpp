// The GUI as the game starts it: CEGUI on a real window of the engine, with the game's
// resource list, the skin "TaharezLookSkin.scheme", the cursors of the image set "TaharezLook",
// the font "mask-14" and the console layout.
#include "app/MediaCatalogue.h"
#include "app/ResourceList.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <OgreCamera.h>
#include <OgreConfigFile.h>
#include <OgreFrameListener.h>
#include <OgreImage.h>
#include <OgreLogManager.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const fs::path dataDir = QUELLMARK_BUILD_DATA_DIR;
// The Ogre resource group that every CEGUI file of the skin, fonts and layouts is read from.
const char* const guiGroup = "GUI";
// The window is asked for in this size, and FrameGrabber's picture and its brightness sampling
// assume it.
constexpr unsigned width = 1280;
constexpr unsigned height = 720;

// Keeps CEGUI's error and warning messages in lines, so a test can report all of them at once.
class GuiErrors : public CEGUI::Logger
{
public:
    void logEvent(const CEGUI::String& message, CEGUI::LoggingLevel level) override
    {
        // CEGUI's levels count up from Errors to ever more detailed ones, so this keeps errors and
        // warnings and drops standard and informative messages.
        if (level <= CEGUI::Warnings)
            lines.push_back(message.c_str());
    }
    // Nothing is written to a file; the messages only go into lines.
    void setLogFilename(const CEGUI::String&, bool) override {}

    std::vector<std::string> lines;
};

// Draws the GUI itself once the scene is drawn, then keeps the frame before it is shown.
class FrameGrabber : public Ogre::FrameListener
{
public:
    // The picture is three bytes per pixel at the window's size, so copyContentsToMemory can fill
    // it whole.
    explicit FrameGrabber(Ogre::RenderWindow* window) : mWindow(window), mPicture(Ogre::PF_BYTE_RGB, width, height) {}

    // Ogre calls this after the scene's commands are queued and before the buffers are swapped;
    // returning true lets rendering go on.
    bool frameRenderingQueued(const Ogre::FrameEvent&) override
    {
        // The renderer's own frame control is switched off in Gui, so the GUI is drawn here, over
        // the scene, before the back buffer is read.
        CEGUI::System::getSingleton().renderAllGUIContexts();
        Ogre::PixelBox box = mPicture.getPixelBox();
        // The whole picture serves as the source box too, so the full back buffer is copied, with
        // the GUI on it, before it is shown.
        mWindow->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
        return true;
    }

    // The mean brightness of a rectangle given in fractions of the window.
    double brightness(double left, double top, double right, double bottom) const
    {
        double sum = 0;
        unsigned count = 0;
        // Every second pixel in each direction is sampled, and fractions become pixels by
        // truncation: 0.34 to 0.66 of 1280 gives x from 435 up to 844, and 0.26 to 0.74 of 720
        // gives y from 187 up to 532.
        for (unsigned y = unsigned(top * height); y < unsigned(bottom * height); y += 2)
            for (unsigned x = unsigned(left * width); x < unsigned(right * width); x += 2)
            {
                const Ogre::ColourValue colour = mPicture.getColourAt(x, y, 0);
                // A pixel's brightness is r+g+b, so the result runs from 0 for black to 3 for
                // white.
                sum += colour.r + colour.g + colour.b;
                ++count;
            }
        // An empty rectangle samples nothing and reads as 0 instead of dividing by zero.
        return count ? sum / count : 0;
    }

private:
    Ogre::RenderWindow* mWindow;
    Ogre::Image mPicture;
};

// The engine and the GUI of the test process, set up as the game sets them up.
struct Gui
{
    Gui()
    {
        // Made as the default log before Root, so the engine writes to it instead of making its
        // own; it goes to a file and not to the debugger.
        logs.createLog("gui-window-ogre.log", true, false, false);
        // No config file and no log name are given; the render system and its options are chosen
        // below instead.
        root = std::make_unique<Ogre::Root>((dataDir / "plugins.cfg").string(), "", "");
        Ogre::RenderSystem* renderSystem = root->getRenderSystemByName("OpenGL Rendering Subsystem");
        if (!renderSystem)
            throw std::runtime_error("the game's plugins.cfg gives no OpenGL render system");
        root->setRenderSystem(renderSystem);
        renderSystem->setConfigOption("Full Screen", "No");
        renderSystem->setConfigOption("Video Mode", std::to_string(width) + " x " + std::to_string(height));
        // Creates the window from the options just set, so it is 1280 x 720 and not full screen.
        window = root->initialise(true, "Quellmark GUI");

        // Locations must be registered before the groups are initialised, which parses their
        // scripts; CEGUI's files are later found in the GUI group through them.
        ResourceList::registerLocations(ResourceList::read(dataDir / "quellmark.cfg"), dataDir);
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();

        Ogre::SceneManager* scene = root->createSceneManager();
        Ogre::Camera* camera = scene->createCamera("GuiCamera");
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        // The black background is what TheConsoleIsDrawnWithTheSkin measures as near zero where
        // the console is hidden.
        window->addViewport(camera)->setBackgroundColour(Ogre::ColourValue::Black);

        // Made before bootstrapSystem so that CEGUI takes it as its logger; it is never deleted.
        errors = new GuiErrors();
        renderer = &CEGUI::OgreRenderer::bootstrapSystem(*window);
        // The renderer then does not draw the GUI on its own each frame; FrameGrabber draws it.
        renderer->setFrameControlExecutionEnabled(false);
        // These defaults must be set before the scheme and layout load, or their files would be
        // looked for in another group.
        CEGUI::Scheme::setDefaultResourceGroup(guiGroup);
        CEGUI::Font::setDefaultResourceGroup(guiGroup);
        CEGUI::WindowManager::setDefaultResourceGroup(guiGroup);
        CEGUI::WidgetLookManager::setDefaultResourceGroup(guiGroup);
        CEGUI::ImageManager::setImagesetDefaultResourceGroup(guiGroup);

        // The scheme brings in the imageset, looks and fonts named in the next lines, so it must
        // load first.
        CEGUI::SchemeManager::getSingleton().createFromFile("TaharezLookSkin.scheme");
        CEGUI::GUIContext& context = CEGUI::System::getSingleton().getDefaultGUIContext();
        context.getMouseCursor().setDefaultImage("TaharezLook/MouseArrow");
        context.setDefaultFont("mask-14");
        sheet = CEGUI::WindowManager::getSingleton().loadLayoutFromFile("console.layout");
        context.setRootWindow(sheet);

        grabber = std::make_unique<FrameGrabber>(window);
        root->addFrameListener(grabber.get());
    }

    // Gives null for an unknown path instead of letting getChild throw, so a test can assert on
    // the result.
    CEGUI::Window* child(const char* path) const
    {
        return sheet->isChild(path) ? sheet->getChild(path) : nullptr;
    }

    // Members are built in this order, so the log manager exists before Root.
    Ogre::LogManager logs;
    std::unique_ptr<Ogre::Root> root;
    Ogre::RenderWindow* window = nullptr;
    CEGUI::OgreRenderer* renderer = nullptr;
    GuiErrors* errors = nullptr;
    CEGUI::Window* sheet = nullptr;
    std::unique_ptr<FrameGrabber> grabber;
};

// Made on the first call, by whichever test runs first, and shared by all later ones; if the
// constructor throws, the next call tries again.
Gui& gui()
{
    // Never torn down: one engine per test process, which exits with it.
    static Gui* instance = new Gui();
    return *instance;
}

// Puts each line on its own indented line, e.g. {"a","b"} gives "\n  a\n  b"; no lines give an
// empty string.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}
}

TEST(Gui, LoadsTheSkinFontAndConsoleWithoutComplaint)
{
    Gui& game = gui();
    // Anything logged while the skin, font and layout loaded fails here, with every message
    // listed.
    EXPECT_TRUE(game.errors->lines.empty()) << "the GUI logged:" << joined(game.errors->lines);

    // Each console window's path under the sheet, with the widget type the layout must give it.
    const std::vector<std::pair<const char*, const char*>> windows = {
        {"ConsoleWindow", "TaharezLook/FrameWindow"},
        {"ConsoleWindow/ConsoleLog", "TaharezLook/MultiLineEditbox"},
        {"ConsoleWindow/ConsoleInput", "TaharezLook/Editbox"},
    };
    for (const auto& [path, type] : windows)
    {
        CEGUI::Window* window = game.child(path);
        ASSERT_NE(window, nullptr) << path;
        EXPECT_EQ(window->getType(), type) << path;
    }
    // With pass-through on, the sheet that covers the screen lets clicks outside the console reach
    // the game.
    EXPECT_TRUE(game.sheet->isMousePassThroughEnabled()) << "the console's sheet must not take the game's clicks";
    EXPECT_TRUE(static_cast<CEGUI::MultiLineEditbox*>(game.child("ConsoleWindow/ConsoleLog"))->isReadOnly());

    CEGUI::Font& font = CEGUI::FontManager::getSingleton().get("mask-14");
    EXPECT_EQ(CEGUI::System::getSingleton().getDefaultGUIContext().getDefaultFont(), &font);
    // A word's width and a line spacing above these sizes show the font loaded real glyphs.
    EXPECT_GT(font.getTextExtent("Console"), 20.0f);
    EXPECT_GT(font.getLineSpacing(), 10.0f);
}

TEST(Gui, EveryCursorIsAnImageOfTheGamesSkin)
{
    Gui& game = gui();
    // The skin's picture is TaharezLook's (256 x 256) with a row of the game's cursors below it.
    const CEGUI::Sizef atlas = game.renderer->getTexture("TaharezLook").getOriginalDataSize();
    EXPECT_EQ(atlas.d_width, 256.0f);
    EXPECT_EQ(atlas.d_height, 512.0f);

    CEGUI::MouseCursor& cursor = CEGUI::System::getSingleton().getDefaultGUIContext().getMouseCursor();
    int cursors = 0;
    for (const MediaCatalogue::Entry& entry : MediaCatalogue::entries())
    {
        if (entry.kind != MediaCatalogue::Kind::GuiImage)
            continue;
        ++cursors;
        ASSERT_TRUE(CEGUI::ImageManager::getSingleton().isDefined(entry.name)) << entry.name;
        const CEGUI::Image& image = CEGUI::ImageManager::getSingleton().get(entry.name);
        // 32 pixels in a 720-line window; the arrow points from its corner, the others from their middle.
        EXPECT_EQ(image.getRenderedSize(), CEGUI::Sizef(32.0f, 32.0f)) << entry.name;
        // -16 is half of 32 and centres the image on the pointer; the arrow is shifted by one
        // pixel only.
        const float tip = entry.name == "TaharezLook/MouseArrow" ? -1.0f : -16.0f;
        EXPECT_EQ(image.getRenderedOffset(), CEGUI::Vector2f(tip, tip)) << entry.name;
        cursor.setImage(&image);
        EXPECT_EQ(cursor.getImage(), &image);
    }
    // Exactly eight catalogue entries are GUI images.
    EXPECT_EQ(cursors, 8);
    // Puts back the default arrow so later tests see the cursor as Gui set it.
    cursor.setImage(cursor.getDefaultImage());
    EXPECT_TRUE(game.errors->lines.empty()) << "the GUI logged:" << joined(game.errors->lines);
}

TEST(Gui, ConsoleTakesTypedCommandsAndLetsThePointerThrough)
{
    Gui& game = gui();
    CEGUI::GUIContext& context = CEGUI::System::getSingleton().getDefaultGUIContext();
    CEGUI::Window* console = game.child("ConsoleWindow");
    CEGUI::Window* input = game.child("ConsoleWindow/ConsoleInput");
    ASSERT_NE(console, nullptr);
    ASSERT_NE(input, nullptr);
    // Shown here, as other tests in the process may leave the console hidden.
    console->show();

    // The GUI reports a click as its own only on the console: the rest of the screen is the game's.
    context.injectMousePosition(width * 0.05f, height * 0.05f);
    EXPECT_EQ(context.getWindowContainingMouse(), game.sheet);
    EXPECT_FALSE(context.injectMouseButtonDown(CEGUI::LeftButton));
    EXPECT_FALSE(context.injectMouseButtonUp(CEGUI::LeftButton));
    // At 640, 360, the middle of the window, the pointer must be over the console or one of its
    // children, and the press is handled by the GUI.
    context.injectMousePosition(width * 0.5f, height * 0.5f);
    ASSERT_NE(context.getWindowContainingMouse(), nullptr);
    EXPECT_TRUE(context.getWindowContainingMouse()->isAncestor(console) ||
                context.getWindowContainingMouse() == console);
    EXPECT_TRUE(context.injectMouseButtonDown(CEGUI::LeftButton));
    // Releases the button so no press is left held for later tests.
    context.injectMouseButtonUp(CEGUI::LeftButton);

    // Gives the input box the focus, so injectChar delivers the letters to it.
    input->activate();
    for (const char letter : std::string("camera_change 07"))
        context.injectChar(static_cast<CEGUI::utf32>(letter));
    EXPECT_EQ(std::string(input->getText().c_str()), "camera_change 07");
    // Empties the box so later tests start with no typed text.
    input->setText("");
}

TEST(Gui, TheConsoleIsDrawnWithTheSkin)
{
    Gui& game = gui();
    CEGUI::Window* console = game.child("ConsoleWindow");
    ASSERT_NE(console, nullptr);

    // The same middle rectangle is measured with the console hidden and then shown, so only the
    // console makes the difference.
    console->hide();
    game.root->renderOneFrame();
    const double hidden = game.grabber->brightness(0.34, 0.26, 0.66, 0.74);
    console->show();
    game.root->renderOneFrame();
    const double shown = game.grabber->brightness(0.34, 0.26, 0.66, 0.74);
    // A strip along the left edge, beside the console, must stay black while the console is shown.
    const double beside = game.grabber->brightness(0.02, 0.3, 0.2, 0.7);

    // Thresholds are on the 0 to 3 brightness scale: below 0.05 is close to black, and the shown
    // console must add more than 0.08.
    EXPECT_LT(hidden, 0.05) << "the window is black under a hidden console";
    EXPECT_GT(shown, hidden + 0.08) << "the console's frame and boxes are drawn from the skin's picture";
    EXPECT_LT(beside, 0.05) << "the console's sheet draws nothing around it";
    EXPECT_TRUE(game.errors->lines.empty()) << "the GUI logged:" << joined(game.errors->lines);
}
