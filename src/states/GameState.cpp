#include "states/GameState.h"

#include "app/Cursor.h"
#include "app/MaterialPass.h"
#include "app/Paths.h"
#include "app/SoundManager.h"
#include "app/Trace.h"
#include "app/ViewportRegistry.h"
#include "base/Conversations.h"
#include "base/Environment.h"
#include "base/LevelScripts.h"
#include "base/MapDisplay.h"
#include "base/MessageOverlays.h"
#include "base/ObjectiveDisplay.h"
#include "base/Onomatopoeias.h"
#include "base/SurvivorRoster.h"
#include "characters/CharacterManager.h"
#include "characters/ConversationLauncher.h"
#include "hud/MapOverlay.h"
#include "hud/MovableOverlayRegistry.h"
#include "hud/ObjectiveMenu.h"
#include "hud/OnomatopoeiaManager.h"
#include "hud/RosterHud.h"
#include "hud/SurvivorHud.h"
#include "items/ItemManager.h"
#include "level/DotSceneLoader.h"
#include "level/GameStatistics.h"
#include "level/TextTable.h"
#include "level/TuningTable.h"
#include "siege/Exit.h"
#include "siege/ExitRegistry.h"
#include "states/ConsoleCommand.h"
#include "states/GameConsole.h"
#include "states/GameLevelBuilder.h"
#include "states/GamePointer.h"
#include "states/InGameMenu.h"
#include "orders/IdleWalkOrders.h"
#include "script/ScriptRegistry.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/RoutePlanner.h"
#include "world/WalkMap.h"

#include <OgreAnimationState.h>
#include <OgreCamera.h>
#include <OgreCompositorManager.h>
#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreOverlaySystem.h>

#include <algorithm>
#include <sstream>

namespace
{
const char* const sceneName = "GameStateScene";
const char* const mainViewport = RoomManager::mainViewport;
const char* const guiViewport = "CEGUI";
const char* const music[] = {"music/game_0.mp3", "music/game_1.mp3", "music/game_2.mp3"};
const char* const helicopterItem = "Item_071";
const char* const helicopterLocation = "ItemLocation_07_09";
constexpr float levelSetUpClock = 1.0f;
// Metres a second the called helicopter comes down: 0.01 a frame at sixty frames a second.
constexpr float helicopterDescentSpeed = 0.6f;
constexpr float helicopterGround = 1.8f;
constexpr int lostRoomsForSecondLayer = 2;
constexpr float panicStress = 90.0f;

const std::array<std::pair<float, float>, 4> tabCorners = {
    std::pair{0.016f, 0.031f}, {0.685f, 0.031f}, {0.016f, 0.802f}, {0.685f, 0.802f}};

Ogre::Overlay* requiredOverlay(const std::string& name)
{
    Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName(name);
    if (!overlay)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "The overlay '" + name + "' is missing from the game's media",
                    "GameState");
    return overlay;
}

Ogre::OverlayElement* requiredElement(const std::string& name, const std::string& overlay)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    if (!overlays.hasOverlayElement(name))
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    "The overlay element '" + name + "' of '" + overlay + "' is missing from the game's media",
                    "GameState");
    return overlays.getOverlayElement(name);
}

void setElementTexture(Ogre::OverlayElement* element, const std::string& texture)
{
    Ogre::Pass* pass = MaterialPass::first(element->getMaterial());
    if (pass == nullptr)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    "The overlay element '" + element->getName() + "' has no material to show " + texture + " on",
                    "GameState");
    Ogre::TextureUnitState* unit =
        pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0) : pass->createTextureUnitState();
    unit->setTextureName(texture);
}

Ogre::Camera* requiredCamera(Ogre::SceneManager& scene, const std::string& name, const std::string& level)
{
    if (!scene.hasCamera(name))
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "The level " + level + " has no camera '" + name + "'",
                    "GameState::enter");
    return scene.getCamera(name);
}

// The game's scene manager type: the octree one where its plug-in is loaded.
std::string sceneManagerType(const Ogre::Root& root)
{
    for (const Ogre::SceneManagerMetaData* type : root.getSceneManagerMetaData())
        if (type->typeName == "OctreeSceneManager")
            return type->typeName;
    return Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME;
}

// Where an element sits on the screen (relative units): its place plus its parents'. The game's
// overlays are never aligned otherwise, and this asks nothing of a render system (a game
// played unseen has none).
std::pair<float, float> screenPlace(Ogre::OverlayElement& element)
{
    float left = 0.0f;
    float top = 0.0f;
    for (Ogre::OverlayElement* placed = &element; placed != nullptr; placed = placed->getParent())
    {
        left += placed->_getLeft();
        top += placed->_getTop();
    }
    return {left, top};
}

std::string clockText(float clock)
{
    std::ostringstream text;
    text.precision(6);
    text << clock;
    return text.str();
}

}

GameState::GameState(Ogre::Root* root, std::string sceneFile) : mSceneFile(std::move(sceneFile)), mRoot(root)
{
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
        logs->setLogDetail(Ogre::LL_LOW);
    const Ogre::RenderWindow* window = mRoot ? mRoot->getAutoCreatedWindow() : nullptr;
    // A game played unseen takes the size of the window its viewports were given.
    if (window == nullptr && Environment::get().hasViewports())
        window = Environment::get().viewports().window();
    if (window != nullptr)
    {
        mWindowWidth = window->getWidth();
        mWindowHeight = window->getHeight();
    }
    mOverlays = std::make_unique<MovableOverlayRegistry>(&mClock);
    mTuning = std::make_unique<TuningTable>();
    mTexts = std::make_unique<TextTable>();
    mItems = std::make_unique<ItemManager>();
    mRooms = std::make_unique<RoomManager>();
    mRoster = std::make_unique<CharacterManager>();
    mExits = std::make_unique<ExitRegistry>();
    mExits->listenToRooms(*mRooms);
    mOnomatopoeias = std::make_unique<OnomatopoeiaManager>();
    mConversations = std::make_unique<ConversationLauncher>();
    mInGameMenu = std::make_unique<InGameMenu>();
    mObjectiveMenu = std::make_unique<ObjectiveMenu>([this](bool hold) {
        if (hold)
            trace("Objective card at " + clockText(mClock));
        pause(PauseReason::Objective, hold);
        mRightButtonDown = false;
    });

    Environment& environment = Environment::get();
    environment.setObjectives(mObjectiveMenu.get());
    // Before the level is loaded: its script records go straight in.
    mScripts = std::make_unique<ScriptRegistry>(environment.hasSound() ? &environment.sound() : nullptr, &mClock);
    environment.setScripts(mScripts.get());
    environment.setMessages(mOverlays.get());
    environment.setTuning(mTuning.get());
    environment.setTexts(mTexts.get());
    environment.setItems(mItems.get());
    environment.setRooms(mRooms.get());
    environment.setRoster(mRoster.get());
    environment.setExits(mExits.get());
    environment.setOnomatopoeias(mOnomatopoeias.get());
    environment.setConversations(mConversations.get());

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
    mHud.reset();
    mPointer.reset();
    // The registries go with the game: nobody may reach them from now on, not even each other.
    Environment& environment = Environment::get();
    environment.setMessages(nullptr);
    environment.setTuning(nullptr);
    environment.setTexts(nullptr);
    environment.setStatistics(nullptr);
    environment.setItems(nullptr);
    environment.setRooms(nullptr);
    environment.setRoster(nullptr);
    environment.setExits(nullptr);
    environment.setOnomatopoeias(nullptr);
    environment.setConversations(nullptr);
    environment.setScripts(nullptr);
    environment.setWalkMap(nullptr);
    environment.setIdleWalks(nullptr);
    environment.setObjectives(nullptr);
    environment.setMap(nullptr);
}

void GameState::enter()
{
    mLeftButtonDown = false;
    mRightButtonDown = false;

    trace("Création du scene manager");
    trace("Level: " + mSceneFile);
    mSceneManager = mRoot->createSceneManager(sceneManagerType(*mRoot), sceneName);
    mSceneManager->setShadowColour(Ogre::ColourValue(0.0f, 0.0f, 0.0f, 1.0f));
    mSceneManager->setShadowFarDistance(10.0f);
    if (Ogre::OverlaySystem* overlays = Ogre::OverlaySystem::getSingletonPtr())
        mSceneManager->addRenderQueueListener(overlays);

    Environment& environment = Environment::get();
    environment.messages().setSceneManager(mSceneManager);
    environment.items().setSceneManager(mSceneManager);
    environment.rooms().setSceneManager(mSceneManager);
    environment.roster().setSceneManager(mSceneManager);
    environment.exits().setSceneManager(mSceneManager);
    if (environment.hasViewports())
        environment.viewports().setSceneManager(mSceneManager);

    if (environment.hasConversations())
        environment.conversations().resetConversations();
    const auto texts = Paths::data("assets/texts/texts.xml");
    if (!environment.texts().load(texts.string()).readable)
        Ogre::LogManager::getSingleton().logMessage("The survivors' texts " + texts.string() +
                                                        " cannot be read: they will say nothing",
                                                    Ogre::LML_CRITICAL);

    // Rooms hide their own attack rectangle when built; a level with fewer rooms than the map
    // has places must not show the others.
    for (Ogre::OverlayContainer* element : requiredOverlay("Overlays/Map/RoomsAttack")->get2DElements())
        element->hide();
    loadLevel();

    ExitRegistry& exits = environment.exits();
    exits.applyBaseResistance();
    exits.applyAttackSpeedMultipliers();
    exits.applyBarricadeMaxima();
    startWalking();

    mStatistics = std::make_unique<GameStatistics>();
    environment.setStatistics(mStatistics.get());
    for (const std::string& absent : environment.absentServices())
        Ogre::LogManager::getSingleton().logMessage("[GameState] " + absent, Ogre::LML_CRITICAL);

    ItemManager& items = environment.items();
    items.linkStandPoints();
    items.placeAllItems();
    items.computeBarricadeValues();
    environment.roster().enterStartRooms();

    // A game run without a screen (the balance run) has no console, views nor music.
    if (Ogre::RenderWindow* window = mRoot->getAutoCreatedWindow())
        mConsole = std::make_unique<GameConsole>(*window);
    if (environment.hasViewports())
    {
        trace("Création du viewport (GameState)");
        startViewports();
    }

    mMap = std::make_unique<MapOverlay>(environment.rooms().roomCount());
    environment.setMap(mMap.get());
    // The map's layers show with the map only: the game starts in the main view.
    for (const char* name : {"Overlays/TabBorder", "Overlays/TabInnerBorder", "Overlays/Map/RoomName"})
        requiredOverlay(name)->show();
    requiredElement("RoomNameCartoucheBackground", "Overlays/Map/RoomName")->hide();
    requiredOverlay("Overlays/DirtOverCamera")->show();

    mHud.reset();
    mHud = std::make_unique<RosterHud>(*mRoster);
    mHud->placeAllMapIcons();

    if (environment.hasSound())
        startMusic();
}

void GameState::startWalking()
{
    Environment& environment = Environment::get();
    mWalkMap = std::make_unique<WalkMap>(mSceneManager);
    environment.setWalkMap(mWalkMap.get());
    ExitRegistry& exits = environment.exits();
    mRoutes = std::make_unique<RoutePlanner>(exits.roomGraph(environment.rooms().roomCount()),
                                             [&exits](int a, int b) { return exits.routeRating(a, b); });
    mIdleWalks = std::make_unique<IdleWalkOrders>(*mRoutes);
    environment.setIdleWalks(mIdleWalks.get());
    mPointer = std::make_unique<GamePointer>(mSceneManager, *mRoutes);
}

void GameState::loadLevel()
{
    GameLevelBuilder builder(mSceneFile);
    mSceneLoader = std::make_unique<DotSceneLoader>(builder);
    mSceneLoader->loadScene(mSceneFile, Ogre::RGN_DEFAULT, mSceneManager, mSceneManager->getRootSceneNode(), "");
    if (builder.wasUnreadable())
    {
        std::string reason;
        for (const LevelProblem& problem : builder.problems())
            if (problem.kind == LevelProblem::Kind::Unreadable)
                reason = problem.message;
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "The level " + mSceneFile + " cannot be played: " + reason,
                    "GameState::enter");
    }
    const auto refused = std::count_if(builder.problems().begin(), builder.problems().end(),
                                       [](const LevelProblem& problem) { return problem.kind == LevelProblem::Kind::Rejected; });
    if (refused > 0)
        trace("The level " + mSceneFile + " has " + std::to_string(refused) + " refused objects: see Ogre.log");
}

void GameState::startViewports()
{
    ViewportRegistry& viewports = Environment::get().viewports();
    viewports.addViewport(mainViewport, requiredCamera(*mSceneManager, "Camera00", mSceneFile));
    viewports.setBackgroundColour(mainViewport, 0.0f, 0.0f, 0.0f);
    viewports.setOverlaysEnabled(mainViewport, false);
    viewports.switchCamera(mainViewport, "Camera00");
    viewports.addViewport(guiViewport, requiredCamera(*mSceneManager, "VoidCamera", mSceneFile));
    viewports.setTransparent(guiViewport, true);

    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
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

void GameState::startMusic()
{
    SoundManager& sound = Environment::get().sound();
    sound.play(music[0], "Music", true, true);
    sound.setVolume(music[0], "Music", 120);
    sound.play(music[1], "Music", true, true);
    sound.setVolume(music[1], "Music", 0);
    sound.play(music[2], "Music", false, true);
    sound.setVolume(music[2], "Music", 120);
}

int GameState::update(const Ogre::FrameEvent& evt)
{
    const float dt = evt.timeSinceLastFrame;
    if (mConsole)
        mConsole->injectTimePulse(dt);
    if (!isPaused())
    {
        if (dt < droppedFrame && mStatus == playing)
            advanceGame(evt);
        flyHelicopter(dt);
        if (mStatus != playing)
            Environment::get().messages().destroyAll();
    }
    if (mClock > levelSetUpClock && !mLevelSetUp)
        setUpLevel();
    return mStatus;
}

void GameState::advanceGame(const Ogre::FrameEvent& evt)
{
    mClock += evt.timeSinceLastFrame;
    const Environment& environment = Environment::get();
    environment.messages().updateAll(evt);
    environment.exits().updateAll(evt);
    environment.exits().updateRoomDamage();
    environment.onomatopoeias().update(evt);
    if (environment.hasConversations())
        environment.conversations().updateConversations(evt);
    environment.statistics().updateClock(evt);
    if (environment.hasMap())
        environment.map().update(evt);
    if (environment.hasScripts())
        environment.scripts().update();
    const bool goesOn = environment.roster().updateAll(evt);

    if (!mMusicLayerRaised && environment.rooms().lostRoomCount() == lostRoomsForSecondLayer)
    {
        if (environment.hasSound())
            environment.sound().setVolume(music[1], "Music", 80);
        mMusicLayerRaised = true;
    }
    if (environment.hasScripts())
    {
        const std::string time = clockText(mClock);
        environment.scripts().raiseEvent("ElapsedTime", time, -1);
        environment.scripts().raiseEvent("EveryTime", time, -1);
    }
    if (!goesOn)
        mStatus = over;
}

bool GameState::lowerHelicopter(Ogre::SceneNode& pad, float dt)
{
    pad.translate(0.0f, -helicopterDescentSpeed * dt, 0.0f);
    return pad.getPosition().y <= helicopterGround;
}

void GameState::flyHelicopter(float dt)
{
    if (!mSceneManager)
        return;
    if (mSceneManager->hasEntity(helicopterItem))
    {
        Ogre::Entity* helicopter = mSceneManager->getEntity(helicopterItem);
        if (helicopter->hasAnimationState("fly"))
        {
            Ogre::AnimationState* fly = helicopter->getAnimationState("fly");
            fly->setEnabled(true);
            fly->addTime(dt * 100.0f);
        }
    }
    const GameStatistics& statistics = Environment::get().statistics();
    const bool descending = statistics.helicopterArrivalTime() != 0.0f && statistics.helicopterCalled() &&
                            statistics.helicopterArrivalTime() < mClock && statistics.flareTime() != 0.0f &&
                            statistics.helicopterLanded() == 0;
    if (!descending || !mSceneManager->hasSceneNode(helicopterLocation))
        return;
    if (!lowerHelicopter(*mSceneManager->getSceneNode(helicopterLocation), dt))
        return;
    Environment::get().statistics().setHelicopterLanded(1);
    Environment::get().messages().showCartouche("Get into the helicopter", "green");
    requiredElement("IngameMenuObjectiveStay", "Overlays/IngameMenu")->setCaption("Get in the chopper!");
}

void GameState::setUpLevel()
{
    Ogre::OverlayElement* loading = requiredElement("LoadingPanel", "Overlays/Loading");
    setElementTexture(loading, "lose.jpg");
    setElementTexture(loading, "loading_map_fully_taken.jpg");
    requiredOverlay("Overlays/Loading")->hide();

    const Environment& environment = Environment::get();
    environment.rooms().buildWalkMaps();
    mLevelSetUp = true;

    if (environment.hasScripts())
        environment.scripts().levelSetUp();
}

void GameState::exit()
{
    const Environment& environment = Environment::get();
    // The game's music alone, decoded, is some sixty megabytes: the screen after it starts afresh.
    if (environment.hasSound())
        environment.sound().unloadAll();
    mSceneManager->clearScene();
    if (environment.hasViewports())
    {
        ViewportRegistry& viewports = environment.viewports();
        if (Ogre::Viewport* main = viewports.viewport(mainViewport))
            Ogre::CompositorManager::getSingleton().removeCompositorChain(main);
        viewports.removeViewport(mainViewport);
        viewports.removeViewport(guiViewport);
        viewports.setSceneManager(nullptr);
    }
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    for (const char* name : {"Overlays/DirtOverCamera", "Overlays/DoorName", "Overlays/MainInnerBorder", "Overlays/Map",
                             "Overlays/Map/Rooms", "Overlays/Map/CornerRight", "Overlays/Map/Arrows",
                             "Overlays/Map/Characters", "Overlays/Map/RoomName", "Overlays/Map/RoomsAttack",
                             "Overlays/Map/Barricades", "Overlays/TabBorder", "Overlays/TabInnerBorder",
                             "Overlays/USBD", "Overlays/SocialInteraction"})
        if (Ogre::Overlay* overlay = overlays.getByName(name))
            overlay->hide();
    if (mHud)
        mHud->hideAllGhosts();
    if (Ogre::OverlaySystem* overlaySystem = Ogre::OverlaySystem::getSingletonPtr())
        mSceneManager->removeRenderQueueListener(overlaySystem);
    mRoot->destroySceneManager(mSceneManager);
    mSceneManager = nullptr;
    environment.rooms().setSceneManager(nullptr);
    environment.exits().setSceneManager(nullptr);
    mPointer.reset();
    Environment::get().setMap(nullptr);
    mMap.reset();
    Environment::get().setIdleWalks(nullptr);
    Environment::get().setWalkMap(nullptr);
    mWalkMap.reset();
    trace("Game state exited");
    mConsole.reset();
}

void GameState::runConsoleCommand(const std::string& text)
{
    const ConsoleCommand command = ConsoleCommand::parse(text);
    switch (command.kind)
    {
    case ConsoleCommand::Kind::CameraChange:
        if (mSceneManager && mSceneManager->hasCamera(command.cameraName))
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
            exit->suspendAttack(false);
            writeToConsole(command.exitName + " is under attack");
        }
        else
            writeToConsole("No exit named " + command.exitName);
        break;
    case ConsoleCommand::Kind::Escape:
        if (command.marks.empty())
        {
            writeToConsole("escape needs six marks of 0 or 1, such as 100010");
            break;
        }
        endWithEscape(command.marks);
        break;
    case ConsoleCommand::Kind::Locate:
        locate(command.entityName);
        break;
    case ConsoleCommand::Kind::None:
        break;
    }
}

void GameState::endWithEscape(const std::string& marks)
{
    GameStatistics& statistics = Environment::get().statistics();
    for (int survivor = 0; survivor < 4; ++survivor)
        statistics.markSurvivorEscaped(survivor, marks[survivor] == '1');
    statistics.markVehicleBoarded(GameStatistics::Vehicle::Other, marks[4] == '1');
    statistics.markVehicleBoarded(GameStatistics::Vehicle::Minibus, marks[5] == '1');
    trace("Console: the game ends with the escape marks " + marks);
    mStatus = over;
}

void GameState::locate(const std::string& entityName) const
{
    const Ogre::Camera* camera =
        Environment::get().hasViewports() ? Environment::get().viewports().camera(mainViewport) : nullptr;
    if (mSceneManager == nullptr || camera == nullptr || !mSceneManager->hasEntity(entityName))
        return writeToConsole("No entity named " + entityName);
    const Ogre::Vector3 centre = mSceneManager->getEntity(entityName)->getWorldBoundingBox(true).getCenter();
    const Ogre::Vector3 inView = camera->getViewMatrix() * centre;
    const Ogre::Vector3 projected = camera->getProjectionMatrix() * inView;
    std::ostringstream line;
    line << "Locate " << entityName << ": ";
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
        line << left + width * (projected.x + 1.0f) / 2.0f << " " << top + height * (1.0f - projected.y) / 2.0f
             << " in " << camera->getName();
    }
    trace(line.str());
    writeToConsole(line.str());
}

void GameState::writeToConsole(const std::string& line) const
{
    if (mConsole)
        mConsole->write(line);
}

bool GameState::keyPressed(const OIS::KeyEvent& evt)
{
    if (mConsole)
    {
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
    if (evt.key == OIS::KC_ESCAPE && mLevelSetUp)
        pause(PauseReason::Menu, mInGameMenu->toggle());
    return true;
}

void GameState::followPointer(const OIS::MouseState& state)
{
    if (mConsole)
        mConsole->mouseMoved(static_cast<float>(state.X.abs), static_cast<float>(state.Y.abs));
    mPointerX = static_cast<float>(state.X.abs);
    mPointerY = static_cast<float>(state.Y.abs);
    mPointerRelativeX = state.width > 0 ? mPointerX / static_cast<float>(state.width) : 0.0f;
    mPointerRelativeY = state.height > 0 ? mPointerY / static_cast<float>(state.height) : 0.0f;
}

bool GameState::mouseMoved(const OIS::MouseEvent& evt)
{
    followPointer(evt.state);
    if (mInGameMenu->isOpen())
        mInGameMenu->hover(mPointerRelativeX, mPointerRelativeY);
    else if (mObjectiveMenu->isVisible())
        mObjectiveMenu->highlight(mObjectiveMenu->isOverBackButton(mPointerRelativeX, mPointerRelativeY));
    if (!mInGameMenu->isOpen() && mPointer && !isPaused())
    {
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
    if (id == OIS::MB_Left && !mRightButtonDown && !isPaused())
    {
        mLeftButtonDown = true;
        if (mPointer)
        {
            const GamePointer::Target pressed = targetAtPointer(false);
            mPointer->leftPressed(pressed, {mPointerRelativeX, mPointerRelativeY}, mClock);
        }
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
    if (id != OIS::MB_Left || mRightButtonDown)
    {
        if (id == OIS::MB_Right)
        {
            if (mRightButtonDown && !mLeftButtonDown && !isPaused() && mMap)
                mMap->setDisplayMode(mMap->elementAt(mPointerRelativeX, mPointerRelativeY) ? 0 : 1);
            mRightButtonDown = false;
        }
        else
        {
            mLeftButtonDown = false;
            if (mPointer)
                mPointer->cancelLeft();
        }
        return true;
    }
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
    else if (mObjectiveMenu->isOverBackButton(mPointerRelativeX, mPointerRelativeY))
        mObjectiveMenu->close();
    else if (mPointer && !isPaused())
    {
        const GamePointer::Target released = targetAtPointer(mPointer->isDragging());
        mPointer->leftReleased(released, viewedRoom());
        if (mPointer->isWayOutTaken())
            mStatus = over;
        if (mHud)
            mHud->placeAllMapIcons();
    }
    if (mPointer)
        mPointer->cancelLeft();
    mLeftButtonDown = false;
    return true;
}

GamePointer::Target GameState::targetAtPointer(bool dragging)
{
    GamePointer::Target target;
    target.tab = tabAt(mPointerX, mPointerY);
    if (target.tab >= 0)
        target.tabElement = tabElementAt(target.tab);
    const Ogre::OverlayElement* onMap = mMap ? mMap->elementAt(mPointerRelativeX, mPointerRelativeY) : nullptr;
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
    for (Ogre::OverlayElement* element : {hud->actionIcon(), hud->itemIcon()})
    {
        if (element == nullptr || !element->isVisible())
            continue;
        const auto [left, top] = screenPlace(*element);
        if (mPointerRelativeX >= left && mPointerRelativeX <= left + element->_getWidth() &&
            mPointerRelativeY >= top && mPointerRelativeY <= top + element->_getHeight())
            return element->getName();
    }
    return {};
}

Ogre::Entity* GameState::pickAtPointer(bool dragging)
{
    const Environment& environment = Environment::get();
    if (!environment.hasViewports() || mSceneManager == nullptr)
        return nullptr;
    const Ogre::Viewport* view = environment.viewports().viewport(mainViewport);
    Ogre::Camera* camera = environment.viewports().camera(mainViewport);
    if (view == nullptr || camera == nullptr || view->getActualWidth() <= 0 || view->getActualHeight() <= 0)
        return nullptr;
    const float x = (mPointerX - static_cast<float>(view->getActualLeft())) / static_cast<float>(view->getActualWidth());
    const float y = (mPointerY - static_cast<float>(view->getActualTop())) / static_cast<float>(view->getActualHeight());
    if (x < 0.0f || x > 1.0f || y < 0.0f || y > 1.0f)
        return nullptr;
    return mPointer ? mPointer->pick(camera->getCameraToViewportRay(x, y), dragging) : nullptr;
}

int GameState::viewedRoom() const
{
    const Environment& environment = Environment::get();
    return environment.hasViewports() ? environment.viewports().cameraRoom(mainViewport) : -1;
}
