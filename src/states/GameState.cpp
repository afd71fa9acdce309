/*
 * Runs one level: the constructor measures the window and lays out the four survivor tabs, enter
 * starts the session, pointer, console, views and HUD, update advances the session each frame, and
 * exit takes them down again. Keys and mouse go first to the console, then to the in-game menu or
 * objective menu when shown, and otherwise to the GamePointer. targetAtPointer builds the
 * pointer's Target from a tab, a map element or a scene pick. Console commands are parsed and
 * passed on to the session's player requests. enter must come before any input or update, because
 * the pointer and HUD exist only from then on.
 */
#include "states/GameState.h"

#include "app/Cursor.h"
#include "app/OverlayElements.h"
#include "app/Trace.h"
#include "app/TraceLines.h"
#include "app/ViewportRegistry.h"
#include "base/Environment.h"
#include "base/SurvivorRoster.h"
#include "hud/MapOverlay.h"
#include "hud/ObjectiveMenu.h"
#include "hud/OverlayHitTest.h"
#include "hud/RosterHud.h"
#include "hud/SurvivorHud.h"
#include "items/ItemManager.h"
#include "orders/PlayerRequests.h"
#include "siege/Barricade.h"
#include "siege/Exit.h"
#include "siege/ExitRegistry.h"
#include "states/ConsoleCommand.h"
#include "states/GameConsole.h"
#include "states/GamePointer.h"
#include "states/InGameMenu.h"
#include "world/Room.h"
#include "world/RoomManager.h"

#include <OgreCamera.h>
#include <OgreCompositorManager.h>
#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace
{
const char* const mainViewport = RoomManager::mainViewport;
const char* const guiViewport = "CEGUI";
// The stress the panic console command adds to the selected survivor.
constexpr float panicStress = 90.0f;

// Top-left corners of tabs 0 to 3 as shares of the window's width and height; the constructor
// scales them to pixels, so on a 1280 by 720 window tab 1 starts near 876.8, 22.3.
const std::array<std::pair<float, float>, 4> tabCorners = {
    std::pair{0.016f, 0.031f}, {0.685f, 0.031f}, {0.016f, 0.802f}, {0.685f, 0.802f}};

// Throws with the level's name, so a scene that lacks a camera the views need fails here and not
// later on a null camera.
Ogre::Camera* requiredCamera(Ogre::SceneManager& scene, const std::string& name, const std::string& level)
{
    if (!scene.hasCamera(name))
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "The level " + level + " has no camera '" + name + "'",
                    "GameState::enter");
    return scene.getCamera(name);
}

}

GameState::GameState(Ogre::Root* root, std::string sceneFile) : mSceneFile(std::move(sceneFile)), mRoot(root)
{
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
        logs->setLogDetail(Ogre::LL_LOW);
    // With neither a window nor given viewports, the width and height keep their initial values.
    const Ogre::RenderWindow* window = mRoot ? mRoot->getAutoCreatedWindow() : nullptr;
    // A game played unseen takes the size of the window its viewports were given.
    if (window == nullptr && Environment::get().hasViewports())
        window = Environment::get().viewports().window();
    if (window != nullptr)
    {
        mWindowWidth = window->getWidth();
        mWindowHeight = window->getHeight();
    }
    mInGameMenu = std::make_unique<InGameMenu>();
    // The session's pause callback also forgets a held right button, so the release that follows
    // an objective pause does not switch the map's display mode.
    mSession = std::make_unique<GameSession>(*mRoot, mSceneFile, [this](bool hold) {
        pause(PauseReason::Objective, hold);
        mRightButtonDown = false;
    });

    // Tab size and zones are fixed in pixels here, so a later resize of the window does not move
    // them.
    mTabWidth = static_cast<float>(mWindowWidth) * mTabWidthFraction;
    mTabHeight = static_cast<float>(mWindowHeight) * mTabHeightFraction;
    for (std::size_t i = 0; i < mTabZones.size(); ++i)
    {
        const auto [x, y] = tabCorners[i];
        mTabZones[i] = {x, y, x * static_cast<float>(mWindowWidth), y * static_cast<float>(mWindowHeight)};
    }
}

GameState::~GameState()
{
    // The HUD is freed first, then the pointer.
    mHud.reset();
    mPointer.reset();
}

void GameState::enter()
{
    // Presses carried over from another state must not count as a gesture in this one.
    mLeftButtonDown = false;
    mRightButtonDown = false;
    mSession->enter();
    // The pointer is built after the session has entered, because it takes the session's scene
    // manager and requests.
    mPointer = std::make_unique<GamePointer>(mSession->sceneManager(), mSession->requests());

    const Environment& environment = Environment::get();
    // A game run without a screen (the balance run) has no console, views nor music.
    if (Ogre::RenderWindow* window = mRoot->getAutoCreatedWindow())
        mConsole = std::make_unique<GameConsole>(*window);
    if (environment.hasViewports())
    {
        trace(TraceLines::gameViewportMade);
        startViewports();
    }

    // The map's layers show with the map only: the game starts in the main view.
    for (const char* name : {"Overlays/TabBorder", "Overlays/TabInnerBorder", "Overlays/Map/RoomName"})
        OverlayElements::required(name, "GameState")->show();
    OverlayElements::required("RoomNameCartoucheBackground", "Overlays/Map/RoomName", "GameState")->hide();
    OverlayElements::required("Overlays/DirtOverCamera", "GameState")->show();

    // The previous HUD is destroyed before the new one is built, so the two never exist at once.
    mHud.reset();
    mHud = std::make_unique<RosterHud>(mSession->roster());
    // Map icons take their places at once rather than waiting for the first left release.
    mHud->placeAllMapIcons();

    if (environment.hasSound())
        mSession->startMusic();
}

void GameState::startViewports()
{
    ViewportRegistry& viewports = Environment::get().viewports();
    // The main view shows the scene through Camera00 on black, with overlays off; the GUI view,
    // drawn through VoidCamera, is transparent over it.
    viewports.addViewport(mainViewport, requiredCamera(*mSession->sceneManager(), "Camera00", mSceneFile));
    viewports.setBackgroundColour(mainViewport, 0.0f, 0.0f, 0.0f);
    viewports.setOverlaysEnabled(mainViewport, false);
    viewports.switchCamera(mainViewport, "Camera00");
    viewports.addViewport(guiViewport, requiredCamera(*mSession->sceneManager(), "VoidCamera", mSceneFile));
    viewports.setTransparent(guiViewport, true);

    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    // Each compositor must exist before it is added; they join the main view's chain in this
    // order, edge sharpening before bloom.
    for (const char* compositor : {"Sharpen Edges", "Bloom"})
    {
        if (!compositors.resourceExists(compositor))
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                        std::string("The compositor '") + compositor + "' is missing from the game's media",
                        "GameState::enter");
        viewports.addCompositor(mainViewport, compositor);
        viewports.enableCompositor(mainViewport, compositor);
    }
}

State::Status GameState::update(const Ogre::FrameEvent& evt)
{
    // The console keeps its time pulse while the game is paused.
    if (mConsole)
        mConsole->injectTimePulse(evt.timeSinceLastFrame);
    if (!isPaused())
        mSession->frame(evt);
    // Called on every frame, paused or not, unlike the session's frame.
    mSession->setUpWhenDue();
    // Only a playing status turns into over, so a player who left keeps the left status.
    if (mStatus == playing && mSession->isOver())
        mStatus = over;
    return mStatus;
}

void GameState::exit()
{
    const Environment& environment = Environment::get();
    if (environment.hasViewports())
    {
        ViewportRegistry& viewports = environment.viewports();
        // The compositor chain is removed while its viewport still exists.
        if (Ogre::Viewport* main = viewports.viewport(mainViewport))
            Ogre::CompositorManager::getSingleton().removeCompositorChain(main);
        viewports.removeViewport(mainViewport);
        viewports.removeViewport(guiViewport);
        viewports.setSceneManager(nullptr);
    }
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // Each overlay is hidden only if it exists; getByName gives null for a name that is not
    // loaded.
    for (const char* name : {"Overlays/DirtOverCamera", "Overlays/DoorName", "Overlays/MainInnerBorder", "Overlays/Map",
                             "Overlays/Map/Rooms", "Overlays/Map/CornerRight", "Overlays/Map/Arrows",
                             "Overlays/Map/Characters", "Overlays/Map/RoomName", "Overlays/Map/RoomsAttack",
                             "Overlays/Map/Barricades", "Overlays/TabBorder", "Overlays/TabInnerBorder",
                             "Overlays/USBD", "Overlays/SocialInteraction"})
        if (Ogre::Overlay* overlay = overlays.getByName(name))
            overlay->hide();
    if (mHud)
        mHud->hideAllGhosts();
    // The pointer goes before the session leaves, since it holds the session's scene manager and
    // requests.
    mPointer.reset();
    mSession->leave();
    trace(TraceLines::gameExited);
    mConsole.reset();
}

void GameState::runConsoleCommand(const std::string& text)
{
    const ConsoleCommand command = ConsoleCommand::parse(text);
    switch (command.kind)
    {
    case ConsoleCommand::Kind::CameraChange:
        // The camera must exist in the scene; otherwise the console says so and the view keeps its
        // camera.
        if (mSession->sceneManager() && mSession->sceneManager()->hasCamera(command.cameraName))
            Environment::get().viewports().switchCamera(mainViewport, command.cameraName);
        else
            writeToConsole("No camera named " + command.cameraName);
        break;
    case ConsoleCommand::Kind::Panic:
    {
        SurvivorRoster& roster = Environment::get().roster();
        roster.addStress(roster.selectedIndex(), panicStress, false);
        break;
    }
    case ConsoleCommand::Kind::Attack:
        if (Exit* exit = Environment::get().exits().byName(command.exitName))
        {
            exit->setAttacked(true);
            // The exit is marked attacked and its attack is resumed in the same step.
            exit->suspendAttack(false);
            writeToConsole(command.exitName + " is under attack");
        }
        else
            writeToConsole("No exit named " + command.exitName);
        break;
    case ConsoleCommand::Kind::Escape:
        // Empty marks are how the parsed command reports a malformed escape; the session is not
        // ended then.
        if (command.marks.empty())
        {
            writeToConsole("escape needs six marks of 0 or 1, such as 100010");
            break;
        }
        mSession->endWithEscape(command.marks);
        break;
    case ConsoleCommand::Kind::Locate:
        locate(command.entityName);
        break;
    case ConsoleCommand::Kind::Request:
        // A usage text means the request line did not parse, so the correct form is shown instead
        // of asking anything.
        if (!command.usage.empty())
            writeToConsole("Write: " + command.usage);
        else
            writeToConsole(request(command));
        break;
    case ConsoleCommand::Kind::Help:
        for (const std::string& line : ConsoleCommand::helpLines())
            writeToConsole(line);
        break;
    case ConsoleCommand::Kind::None:
        break;
    }
}

std::string GameState::request(const ConsoleCommand& command) const
{
    using Request = ConsoleCommand::Request;
    PlayerRequests& requests = mSession->requests();
    const int survivor = command.survivor;
    // Each request needs a survivor present in the level's roster; the message names the number
    // that was tried.
    if (Environment::get().roster().actor(survivor) == nullptr)
        return "No survivor " + std::to_string(survivor) + " in this level";
    ItemManager& items = Environment::get().items();
    ExitRegistry& exits = Environment::get().exits();
    Item* item = items.item(command.object);
    Item* target = items.item(command.target);
    // Turns a request's yes or no into the console reply; a refusal is explained elsewhere, not
    // here.
    const auto asked = [](bool given) { return std::string(given ? "Asked" : "Refused: see the survivor's words or the trace"); };
    // First the requests that need no item; every other kind falls through to the item lookup
    // below.
    switch (command.request)
    {
    case Request::Send:
        return asked(requests.sendToRoom(survivor, command.other));
    case Request::LayDown:
        return asked(requests.layDown(survivor));
    case Request::Stop:
        requests.stop(survivor);
        return "Stopped";
    case Request::Talk:
        return asked(requests.talk(survivor, command.other, command.persuasion, command.manner));
    case Request::Demolish:
    {
        // The survivor's room chooses which side of an exit is taken down.
        const int side = Environment::get().roster().room(survivor);
        Barricade* barricade = exits.barricadeByName(command.object);
        // When no barricade has that name, the name is taken as an exit and its barricade on the
        // survivor's side is chosen; of several on that side, the last in the list wins. An exit
        // with barricades in rooms 2 and 5, asked by a survivor in room 5, gives the one in room
        // 5.
        if (Exit* exit = barricade == nullptr ? exits.byName(command.object) : nullptr)
            for (Barricade* onSide : exit->barricades())
                if (onSide->room() == side)
                    barricade = onSide;
        if (barricade == nullptr)
            return "No barricade or exit named " + command.object;
        return asked(requests.demolish(survivor, *barricade, side));
    }
    default:
        break;
    }
    // Every remaining request needs a named item.
    if (item == nullptr)
        return "No item named " + command.object;
    switch (command.request)
    {
    case Request::Lift:
        return asked(requests.lift(survivor, *item));
    case Request::Give:
        return asked(requests.liftAndGive(survivor, *item, command.other));
    case Request::Use:
        return asked(requests.use(survivor, *item));
    case Request::Combine:
        if (target == nullptr)
            return "No item named " + command.target;
        return asked(requests.combine(survivor, *item, *target));
    case Request::Barricade:
        if (Exit* exit = exits.byName(command.target))
            return asked(requests.barricade(survivor, *item, *exit));
        return "No exit named " + command.target;
    default:
        // Any other request kind gives an empty reply.
        return {};
    }
}

void GameState::locate(const std::string& entityName) const
{
    const Ogre::Camera* camera =
        Environment::get().hasViewports() ? Environment::get().viewports().camera(mainViewport) : nullptr;
    const Ogre::SceneManager* scene = mSession->sceneManager();
    if (scene == nullptr || camera == nullptr || !scene->hasEntity(entityName))
        return writeToConsole("No entity named " + entityName);
    // The entity is located by the centre of its world bounding box, derived on request.
    const Ogre::Vector3 centre = scene->getEntity(entityName)->getWorldBoundingBox(true).getCenter();
    const Ogre::Vector3 inView = camera->getViewMatrix() * centre;
    // Ogre's matrix-by-vector product divides by w, so this gives device coordinates from -1 to 1.
    const Ogre::Vector3 projected = camera->getProjectionMatrix() * inView;
    std::ostringstream line;
    line << "Locate " << entityName << ": ";
    // An Ogre camera looks down its negative z axis, so a point at z of zero or more is behind it.
    if (inView.z >= 0.0f)
        line << "behind " << camera->getName();
    else
    {
        // The main view may sit in a part of the screen, as it does while the map shows.
        const Ogre::Viewport* view = Environment::get().viewports().viewport(mainViewport);
        const float left = view != nullptr ? view->getLeft() : 0.0f;
        const float top = view != nullptr ? view->getTop() : 0.0f;
        const float width = view != nullptr ? view->getWidth() : 1.0f;
        const float height = view != nullptr ? view->getHeight() : 1.0f;
        // Device coordinates become screen shares inside the main view, with y flipped: the point
        // (0, 0) in a view of left 0.25 and width 0.5 lands at 0.5 across.
        line << left + width * (projected.x + 1.0f) / 2.0f << " " << top + height * (1.0f - projected.y) / 2.0f
             << " in " << camera->getName();
    }
    trace(line.str());
    writeToConsole(line.str());
}

void GameState::writeToConsole(const std::string& line) const
{
    // Without a screen there is no console, and the line is dropped.
    if (mConsole)
        mConsole->write(line);
}

bool GameState::keyPressed(const OIS::KeyEvent& evt)
{
    if (mConsole)
    {
        // The console sees every key; on Enter, the line it returns is run as a command.
        const std::string line = mConsole->keyPressed(evt);
        if (evt.key == OIS::KC_RETURN || evt.key == OIS::KC_NUMPADENTER)
            runConsoleCommand(line);
    }
    if (evt.key == OIS::KC_PAUSE)
        pause(PauseReason::Player, !isPausedFor(PauseReason::Player));
    return true;
}

bool GameState::keyReleased(const OIS::KeyEvent& evt)
{
    if (mConsole)
        mConsole->keyReleased(evt);
    // Escape opens or closes the in-game menu only once the level is set up, and the menu pause
    // follows the open state that toggle returns.
    if (evt.key == OIS::KC_ESCAPE && isLevelSetUp())
        pause(PauseReason::Menu, mInGameMenu->toggle());
    return true;
}

void GameState::followPointer(const OIS::MouseState& state)
{
    if (mConsole)
        mConsole->mouseMoved(static_cast<float>(state.X.abs), static_cast<float>(state.Y.abs));
    mPointerX = static_cast<float>(state.X.abs);
    mPointerY = static_cast<float>(state.Y.abs);
    // Relative position is pixels over the mouse area; an area of zero size gives 0 rather than a
    // division by zero.
    mPointerRelativeX = state.width > 0 ? mPointerX / static_cast<float>(state.width) : 0.0f;
    mPointerRelativeY = state.height > 0 ? mPointerY / static_cast<float>(state.height) : 0.0f;
}

bool GameState::mouseMoved(const OIS::MouseEvent& evt)
{
    followPointer(evt.state);
    // The in-game menu comes first, then the objective menu; the pointer sees a move only when
    // neither is shown.
    if (mInGameMenu->isOpen())
        mInGameMenu->hover(mPointerRelativeX, mPointerRelativeY);
    else if (mSession->objectiveMenu().isVisible())
        mSession->objectiveMenu().highlight(mSession->objectiveMenu().isOverBackButton(mPointerRelativeX, mPointerRelativeY));
    // Paused by the player, the game still tells what lies under the pointer.
    else if (mPointer)
    {
        // While dragging, the pick can also meet the selected survivor and busy ones, so a dragged
        // item can land on them.
        GamePointer::Target hovered = targetAtPointer(mPointer->isDragging());
        mPointer->moved(hovered, {mPointerRelativeX, mPointerRelativeY}, viewedRoom());
    }
    return true;
}

bool GameState::mousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id)
{
    followPointer(evt.state);
    if (mConsole)
        mConsole->mouseButton(id, true);
    // A left press counts only while the right button is up and the game is not paused; a right
    // press counts only while the left is up, so at most one gesture is under way at a time.
    if (id == OIS::MB_Left && !mRightButtonDown && !isPaused())
    {
        mLeftButtonDown = true;
        if (mPointer)
        {
            const GamePointer::Target pressed = targetAtPointer(false);
            mPointer->leftPressed(pressed, {mPointerRelativeX, mPointerRelativeY}, mSession->clock());
        }
        // The objective menu is held back for as long as the left gesture lasts.
        mSession->objectiveMenu().holdForGesture(true);
    }
    else if (id == OIS::MB_Right && !mLeftButtonDown && !isPaused())
        mRightButtonDown = true;
    return true;
}

bool GameState::mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id)
{
    followPointer(evt.state);
    if (Environment::get().hasCursor())
        Environment::get().cursor().resetCursorIfSpecial();
    if (mConsole)
        mConsole->mouseButton(id, false);
    // A release of any other button, or a left release while the right is held, ends the left
    // gesture without an order.
    if (id != OIS::MB_Left || mRightButtonDown)
    {
        if (id == OIS::MB_Right)
        {
            if (MapOverlay* map = mSession->map(); mRightButtonDown && !mLeftButtonDown && !isPaused() && map)
                map->setDisplayMode(map->elementAt(mPointerRelativeX, mPointerRelativeY) ? 0 : 1);
            mRightButtonDown = false;
        }
        else
        {
            mLeftButtonDown = false;
            if (mPointer)
                mPointer->cancelLeft();
            mSession->objectiveMenu().holdForGesture(false);
        }
        return true;
    }
    // A left release goes to the in-game menu first, then to the objective menu's back button, and
    // only then to the pointer.
    if (mInGameMenu->isOpen())
        switch (mInGameMenu->release(mPointerRelativeX, mPointerRelativeY))
        {
        case InGameMenu::Choice::Resume:
            pause(PauseReason::Menu, false);
            break;
        case InGameMenu::Choice::Leave:
            mStatus = left;
            break;
        case InGameMenu::Choice::None:
            break;
        }
    else if (mSession->objectiveMenu().isOverBackButton(mPointerRelativeX, mPointerRelativeY))
        mSession->objectiveMenu().close();
    else if (mPointer && !isPaused())
    {
        const GamePointer::Target released = targetAtPointer(mPointer->isDragging());
        mPointer->leftReleased(released, viewedRoom());
        // Taking the way out on the map ends the session in the same release.
        if (mPointer->isWayOutTaken())
            mSession->end();
        if (mHud)
            mHud->placeAllMapIcons();
    }
    // The gesture state is cleared after every left release, whichever part used it.
    if (mPointer)
        mPointer->cancelLeft();
    mLeftButtonDown = false;
    mSession->objectiveMenu().holdForGesture(false);
    return true;
}

GamePointer::Target GameState::targetAtPointer(bool dragging)
{
    GamePointer::Target target;
    // Tab and map are both looked at; the scene is picked only when the pointer is over neither.
    target.tab = tabAt(mPointerX, mPointerY);
    if (target.tab >= 0)
        target.tabElement = tabElementAt(target.tab);
    const Ogre::OverlayElement* onMap = mSession->map() ? mSession->map()->elementAt(mPointerRelativeX, mPointerRelativeY) : nullptr;
    if (onMap != nullptr)
    {
        target.mapElement = onMap->getName();
        if (const Room* room = Environment::get().rooms().roomAtMapPoint(mPointerRelativeX, mPointerRelativeY))
            target.mapRoom = room->id();
    }
    else if (target.tab < 0)
        target.entity = pickAtPointer(dragging);
    return target;
}

int GameState::tabAt(float x, float y) const
{
    for (std::size_t i = 0; i < mTabZones.size(); ++i)
    {
        const TabZone& zone = mTabZones[i];
        // Bounds are strict, so a pointer exactly on a tab's edge is outside it; of overlapping
        // tabs, the lowest index wins.
        if (x > zone.x && x < zone.x + mTabWidth && y > zone.y && y < zone.y + mTabHeight)
            return static_cast<int>(i);
    }
    return -1;
}

std::string GameState::tabElementAt(int tab) const
{
    const SurvivorHud* hud = mHud ? mHud->survivor(tab) : nullptr;
    if (hud == nullptr)
        return {};
    // The action icon is tested before the item icon, and hidden icons are passed over.
    for (Ogre::OverlayElement* element : {hud->actionIcon(), hud->itemIcon()})
    {
        if (element == nullptr || !element->isVisible())
            continue;
        if (OverlayHitTest::contains(*element, mPointerRelativeX, mPointerRelativeY))
            return element->getName();
    }
    return {};
}

Ogre::Entity* GameState::pickAtPointer(bool dragging)
{
    const Environment& environment = Environment::get();
    if (!environment.hasViewports() || mSession->sceneManager() == nullptr)
        return nullptr;
    const Ogre::Viewport* view = environment.viewports().viewport(mainViewport);
    Ogre::Camera* camera = environment.viewports().camera(mainViewport);
    if (view == nullptr || camera == nullptr || view->getActualWidth() <= 0 || view->getActualHeight() <= 0)
        return nullptr;
    // Window pixels become shares of the main view's actual area; a point outside it, as where the
    // map covers the screen, picks nothing.
    const float x = (mPointerX - static_cast<float>(view->getActualLeft())) / static_cast<float>(view->getActualWidth());
    const float y = (mPointerY - static_cast<float>(view->getActualTop())) / static_cast<float>(view->getActualHeight());
    if (x < 0.0f || x > 1.0f || y < 0.0f || y > 1.0f)
        return nullptr;
    // Half the least target each way, per metre along the ray.
    const float slope = std::tan(camera->getFOVy().valueRadians() / 2.0f) * GamePointer::leastTargetShare;
    return mPointer ? mPointer->pick(camera->getCameraToViewportRay(x, y), dragging, slope) : nullptr;
}

int GameState::viewedRoom() const
{
    const Environment& environment = Environment::get();
    // Without viewports no room is viewed, and -1 is returned.
    return environment.hasViewports() ? environment.viewports().cameraRoom(mainViewport) : -1;
}
