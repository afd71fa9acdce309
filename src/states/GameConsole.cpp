/*
 * Sets up the CEGUI GUI on an Ogre render window and passes OIS input into it. The constructor
 * finds the resource group that holds the scheme and creates the renderer and the system, with an
 * Ogre resource provider and image codec and a log in the user folder. It points every default
 * resource group at that group, then loads the scheme, cursor, font and console layout, and hides
 * the console. The console's cursor is set on the environment while the object lives. The
 * destructor takes the GUI down in reverse order.
 */
#include "states/GameConsole.h"

#include "app/Cursor.h"
#include "app/Paths.h"
#include "base/Environment.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/ImageCodec.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <CEGUI/RendererModules/Ogre/ResourceProvider.h>
#include <OgreException.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>

namespace
{
const char* const guiScheme = "TaharezLookSkin.scheme";
const char* const consoleLayout = "console.layout";
const char* const guiFont = "mask-14";

// Any button other than right or middle, extra buttons included, reaches the GUI as the left
// button.
CEGUI::MouseButton guiButton(OIS::MouseButtonID id)
{
    switch (id)
    {
    case OIS::MB_Right:
        return CEGUI::RightButton;
    case OIS::MB_Middle:
        return CEGUI::MiddleButton;
    default:
        return CEGUI::LeftButton;
    }
}

CEGUI::GUIContext& context()
{
    return CEGUI::System::getSingleton().getDefaultGUIContext();
}
}

GameConsole::GameConsole(Ogre::RenderWindow& window)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    // The scheme is checked before any CEGUI object exists, so a missing scheme throws with
    // nothing yet to tear down.
    if (!groups.resourceExistsInAnyGroup(guiScheme))
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND,
                    std::string("The GUI scheme '") + guiScheme + "' is missing from the game's media", "GameConsole");
    // Every later file, including fonts, imagesets, looks and the layout, loads from the group
    // that holds the scheme.
    const std::string group = groups.findGroupContainingResource(guiScheme);

    mRenderer = &CEGUI::OgreRenderer::create(window);
    // The provider and the codec are made here and given to the system; the destructor gets them
    // back from the system to destroy them.
    CEGUI::System::create(*mRenderer, &CEGUI::OgreRenderer::createOgreResourceProvider(), nullptr,
                          &CEGUI::OgreRenderer::createOgreImageCodec(), nullptr, "",
                          Paths::user("CEGUI.log").string());
    CEGUI::Logger::getSingleton().setLoggingLevel(CEGUI::Informative);
    // These defaults must be set before the scheme is loaded, because the scheme pulls in its
    // imagesets, looks and fonts through them.
    CEGUI::Scheme::setDefaultResourceGroup(group);
    CEGUI::Font::setDefaultResourceGroup(group);
    CEGUI::WindowManager::setDefaultResourceGroup(group);
    CEGUI::WidgetLookManager::setDefaultResourceGroup(group);
    CEGUI::ImageManager::setImagesetDefaultResourceGroup(group);

    CEGUI::SchemeManager::getSingleton().createFromFile(guiScheme);
    // The image name comes from the scheme, so it can only be set after the scheme has loaded.
    context().getMouseCursor().setDefaultImage("TaharezLook/MouseArrow");
    mCursor = std::make_unique<Cursor>();
    mCursor->resetCursor();
    // The environment keeps only a pointer to the cursor; the destructor takes it back while the
    // cursor still exists.
    Environment::get().setCursor(mCursor.get());
    // The font is loaded from its own file only when the scheme has not already defined it.
    if (!CEGUI::FontManager::getSingleton().isDefined(guiFont))
        CEGUI::FontManager::getSingleton().createFromFile(std::string(guiFont) + ".font");
    context().setDefaultFont(guiFont);

    mRoot = CEGUI::WindowManager::getSingleton().loadLayoutFromFile(consoleLayout);
    context().setRootWindow(mRoot);
    // The layout must contain these windows under exactly these names.
    mWindow = mRoot->getChild("ConsoleWindow");
    mLog = mWindow->getChild("ConsoleLog");
    mInput = mWindow->getChild("ConsoleInput");
    // The console starts hidden; Delete in keyPressed shows it.
    mWindow->hide();
}

GameConsole::~GameConsole()
{
    Environment& environment = Environment::get();
    // The cursor is cleared only while it is still this console's, so a cursor that was set later
    // stays in place.
    if (environment.hasCursor() && &environment.cursor() == mCursor.get())
        environment.setCursor(nullptr);
    // The provider and codec are taken before the system is destroyed, while its singleton can
    // still be reached. They are freed after the system that used them, and the renderer is freed
    // last.
    auto* resources = static_cast<CEGUI::OgreResourceProvider*>(CEGUI::System::getSingleton().getResourceProvider());
    auto* images = static_cast<CEGUI::OgreImageCodec*>(&CEGUI::System::getSingleton().getImageCodec());
    CEGUI::System::destroy();
    CEGUI::OgreRenderer::destroyOgreResourceProvider(*resources);
    CEGUI::OgreRenderer::destroyOgreImageCodec(*images);
    CEGUI::OgreRenderer::destroy(*mRenderer);
}

void GameConsole::injectTimePulse(float seconds)
{
    // The elapsed time goes to both the system and the default context.
    CEGUI::System::getSingleton().injectTimePulse(seconds);
    context().injectTimePulse(seconds);
}

std::string GameConsole::keyPressed(const OIS::KeyEvent& evt)
{
    // OIS key codes are cast straight to CEGUI scan codes. Every key is also sent as its
    // character, so typing reaches the focused input box.
    context().injectKeyDown(static_cast<CEGUI::Key::Scan>(evt.key));
    context().injectChar(evt.text);
    switch (evt.key)
    {
    case OIS::KC_RETURN:
    case OIS::KC_NUMPADENTER:
    {
        // The line is copied before the input is emptied.
        const std::string line = mInput->getText().c_str();
        mInput->setText("");
        return line;
    }
    case OIS::KC_DELETE:
        // On opening, the input box takes focus, so the next keys type into it.
        mWindow->setVisible(!mWindow->isVisible());
        if (mWindow->isVisible())
            mInput->activate();
        return {};
    default:
        return {};
    }
}

void GameConsole::keyReleased(const OIS::KeyEvent& evt)
{
    context().injectKeyUp(static_cast<CEGUI::Key::Scan>(evt.key));
}

void GameConsole::mouseMoved(float x, float y)
{
    context().injectMousePosition(x, y);
}

void GameConsole::mouseButton(OIS::MouseButtonID id, bool down)
{
    if (down)
        context().injectMouseButtonDown(guiButton(id));
    else
        context().injectMouseButtonUp(guiButton(id));
}

bool GameConsole::isOpen() const
{
    return mWindow->isVisible();
}

void GameConsole::write(const std::string& line)
{
    mLog->appendText(line + "\n");
}
