/*
 * Runs one level from construction to teardown. The constructor makes the registries, hooks the
 * room listeners and binds each registry on the environment. enter() creates the scene manager,
 * loads the level through GameLevelBuilder and runs the level-start passes in a fixed order. The
 * caller drives frame() and setUpWhenDue() each frame, and leave() takes the scene down. mClock is
 * read live by the moving overlays and the scripts. It grows only in advance(), so frames that are
 * not advanced do not count.
 */
#include "game/GameSession.h"

#include "app/MaterialPass.h"
#include "app/OverlayElements.h"
#include "app/Paths.h"
#include "app/SoundManager.h"
#include "app/Trace.h"
#include "app/TraceLines.h"
#include "app/ViewportRegistry.h"
#include "base/Conversations.h"
#include "base/LevelScripts.h"
#include "base/MapDisplay.h"
#include "base/MessageOverlays.h"
#include "base/ObjectiveDisplay.h"
#include "base/Onomatopoeias.h"
#include "base/SurvivorRoster.h"
#include "characters/CharacterManager.h"
#include "characters/PlayableCharacter.h"
#include "characters/ConversationLauncher.h"
#include "game/BusStages.h"
#include "game/GameLevelBuilder.h"
#include "game/GameMusic.h"
#include "game/HelicopterDescent.h"
#include "hud/LostRoomEffects.h"
#include "hud/MapOverlay.h"
#include "hud/MovableOverlayRegistry.h"
#include "hud/ObjectiveMenu.h"
#include "hud/OnomatopoeiaManager.h"
#include "items/ItemManager.h"
#include "level/DotSceneLoader.h"
#include "level/GameStatistics.h"
#include "level/TextTable.h"
#include "level/TuningTable.h"
#include "orders/IdleWalkOrders.h"
#include "orders/PlayerRequests.h"
#include "script/ScriptRegistry.h"
#include "siege/ExitRegistry.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/RoutePlanner.h"
#include "world/WalkMap.h"

#include <OgreLogManager.h>
#include <OgrePass.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreOverlaySystem.h>

#include <algorithm>
#include <sstream>

namespace
{
const char* const sceneName = "GameStateScene";



// Writes the texture onto unit 0 of the element's first pass, creating that unit when the pass has
// none; an element with no pass throws, since the picture has nowhere to go.
void setElementTexture(Ogre::OverlayElement* element, const std::string& texture)
{
    Ogre::Pass* pass = MaterialPass::first(element->getMaterial());
    if (pass == nullptr)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    "The overlay element '" + element->getName() + "' has no material to show " + texture + " on",
                    "GameSession");
    Ogre::TextureUnitState* unit =
        pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0) : pass->createTextureUnitState();
    unit->setTextureName(texture);
}

// The game's scene manager type: the octree one where its plug-in is loaded.
std::string sceneManagerType(const Ogre::Root& root)
{
    // Searches the registered factories by type name; without the octree plug-in, the default
    // factory is used.
    for (const Ogre::SceneManagerMetaData* type : root.getSceneManagerMetaData())
        if (type->typeName == "OctreeSceneManager")
            return type->typeName;
    return Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME;
}

std::string clockText(float clock)
{
    std::ostringstream text;
    // Six significant digits: a clock of 12.345678 prints as 12.3457, and 1234567 as 1.23457e+06.
    text.precision(6);
    text << clock;
    return text.str();
}
}

GameSession::GameSession(Ogre::Root& root, std::string sceneFile, std::function<void(bool held)> cardHeld)
    : mRoot(root), mSceneFile(std::move(sceneFile))
{
    // The overlays and the scripts get mClock's address; mClock is declared before them, so it
    // outlives them.
    mOverlays = std::make_unique<MovableOverlayRegistry>(&mClock);
    mTuning = std::make_unique<TuningTable>();
    mTexts = std::make_unique<TextTable>();
    mItems = std::make_unique<ItemManager>();
    // Made right after the item registry, because its constructor registers a listener on it.
    mBusStages = std::make_unique<BusStages>(*mItems);
    mRooms = std::make_unique<RoomManager>();
    mRoster = std::make_unique<CharacterManager>();
    mExits = std::make_unique<ExitRegistry>();
    // The exits, the music and the lost-room effects listen to the room registry, so they are
    // hooked before any room can be lost.
    mExits->listenToRooms(*mRooms);
    mMusic = std::make_unique<GameMusic>(*mRooms);
    LostRoomEffects::listenToRooms(*mRooms);
    mOnomatopoeias = std::make_unique<OnomatopoeiaManager>();
    mConversations = std::make_unique<ConversationLauncher>();
    // Traces the clock when a card starts holding, then forwards to the caller's callback; an
    // empty std::function is skipped.
    mObjectiveMenu = std::make_unique<ObjectiveMenu>([this, cardHeld = std::move(cardHeld)](bool hold) {
        if (hold)
            trace("Objective card at " + clockText(mClock));
        if (cardHeld)
            cardHeld(hold);
    });

    Environment& environment = Environment::get();
    // Each binding is held in an optional; the statistics, walk map, idle walks and map are bound
    // later in enter(), and leave() clears the last three.
    mObjectivesBound.emplace(&Environment::setObjectives, mObjectiveMenu.get());
    // Before the level is loaded: its script records go straight in.
    mScripts = std::make_unique<ScriptRegistry>(environment.hasSound() ? &environment.sound() : nullptr, &mClock);
    mScriptsBound.emplace(&Environment::setScripts, mScripts.get());
    mMessagesBound.emplace(&Environment::setMessages, mOverlays.get());
    mTuningBound.emplace(&Environment::setTuning, mTuning.get());
    mTextsBound.emplace(&Environment::setTexts, mTexts.get());
    mItemsBound.emplace(&Environment::setItems, mItems.get());
    mRoomsBound.emplace(&Environment::setRooms, mRooms.get());
    mRosterBound.emplace(&Environment::setRoster, mRoster.get());
    mExitsBound.emplace(&Environment::setExits, mExits.get());
    mOnomatopoeiasBound.emplace(&Environment::setOnomatopoeias, mOnomatopoeias.get());
    mConversationsBound.emplace(&Environment::setConversations, mConversations.get());
}

GameSession::~GameSession() = default;

bool GameSession::isMusicLayerRaised() const
{
    return mMusic->isSecondLayerRaised();
}

void GameSession::enter()
{
    trace(TraceLines::sceneManagerMade);
    trace("Level: " + mSceneFile);
    mSceneManager = mRoot.createSceneManager(sceneManagerType(mRoot), sceneName);
    // Black shadows, drawn only up to 10 units away; the overlay system becomes a render-queue
    // listener so overlays draw in this scene, and leave() removes it.
    mSceneManager->setShadowColour(Ogre::ColourValue(0.0f, 0.0f, 0.0f, 1.0f));
    mSceneManager->setShadowFarDistance(10.0f);
    if (Ogre::OverlaySystem* overlays = Ogre::OverlaySystem::getSingletonPtr())
        mSceneManager->addRenderQueueListener(overlays);

    Environment& environment = Environment::get();
    // The services bound in the constructor get the scene manager before anything is loaded;
    // viewports are set only when the environment has them.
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
    // Unreadable texts are logged as critical but do not stop the game.
    if (!environment.texts().load(texts.string()).readable)
        Ogre::LogManager::getSingleton().logMessage("The survivors' texts " + texts.string() +
                                                        " cannot be read: they will say nothing",
                                                    Ogre::LML_CRITICAL);

    // Throws when the level cannot be read, and the rest of enter() is then not run.
    loadLevel();

    ExitRegistry& exits = environment.exits();
    // These exit passes run after the level has added every exit, and before startWalking builds
    // the room graph from the exits.
    exits.applyBaseResistance();
    exits.applyAttackSpeedMultipliers();
    exits.applyBarricadeMaxima();
    startWalking();

    // Made only after loading, so until now the bus listener and showOutcomeWhileLoading find no
    // statistics and skip their work.
    mStatistics = std::make_unique<GameStatistics>();
    mStatisticsBound.emplace(&Environment::setStatistics, mStatistics.get());
    for (const std::string& absent : environment.absentServices())
        Ogre::LogManager::getSingleton().logMessage("[GameSession] " + absent, Ogre::LML_CRITICAL);

    ItemManager& items = environment.items();
    // Runs only after every item and stand point record is in; survivors enter their start rooms
    // after the items are placed.
    items.linkStandPoints();
    items.placeAllItems();
    items.computeBarricadeValues();
    environment.roster().enterStartRooms();

    mMap = std::make_unique<MapOverlay>();
    mMapBound.emplace(&Environment::setMap, mMap.get());
    mHelicopter = std::make_unique<HelicopterDescent>(*mSceneManager);
}

void GameSession::loadLevel()
{
    GameLevelBuilder builder(mSceneFile);
    mSceneLoader = std::make_unique<DotSceneLoader>(builder);
    mSceneLoader->loadScene(mSceneFile, Ogre::RGN_DEFAULT, mSceneManager, mSceneManager->getRootSceneNode(), "");
    if (builder.wasUnreadable())
    {
        std::string reason;
        // When several problems are Unreadable, the last one's message becomes the reason.
        for (const LevelProblem& problem : builder.problems())
            if (problem.kind == LevelProblem::Kind::Unreadable)
                reason = problem.message;
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "The level " + mSceneFile + " cannot be played: " + reason,
                    "GameSession::enter");
    }
    // Only Rejected problems are counted; problems of other kinds from the loader are neither
    // counted nor thrown.
    const auto refused = std::count_if(builder.problems().begin(), builder.problems().end(),
                                       [](const LevelProblem& problem) { return problem.kind == LevelProblem::Kind::Rejected; });
    if (refused > 0)
        trace("The level " + mSceneFile + " has " + std::to_string(refused) + " refused objects: see Ogre.log");
}

void GameSession::startWalking()
{
    Environment& environment = Environment::get();
    mWalkMap = std::make_unique<WalkMap>(mSceneManager);
    mWalkMapBound.emplace(&Environment::setWalkMap, mWalkMap.get());
    ExitRegistry& exits = environment.exits();
    // The graph is sized to the room count at this moment; the rating lambda asks the exit
    // registry at each call, and the registry lives as long as the session.
    mRoutes = std::make_unique<RoutePlanner>(exits.roomGraph(environment.rooms().roomCount()),
                                             [&exits](int a, int b) { return exits.routeRating(a, b); });
    mIdleWalks = std::make_unique<IdleWalkOrders>(*mRoutes);
    mIdleWalksBound.emplace(&Environment::setIdleWalks, mIdleWalks.get());
    // Made last, because it takes the routes built just above.
    mRequests = std::make_unique<PlayerRequests>(mSceneManager, *mRoutes);
}

void GameSession::startMusic()
{
    mMusic->start();
}

void GameSession::leave()
{
    const Environment& environment = Environment::get();
    // The game's music alone, decoded, is some sixty megabytes: the screen after it starts afresh.
    if (environment.hasSound())
        environment.sound().unloadAll();
    // Reset before the scene manager it was built on is destroyed.
    mHelicopter.reset();
    if (mSceneManager != nullptr)
    {
        mSceneManager->clearScene();
        if (Ogre::OverlaySystem* overlaySystem = Ogre::OverlaySystem::getSingletonPtr())
            mSceneManager->removeRenderQueueListener(overlaySystem);
        mRoot.destroySceneManager(mSceneManager);
        mSceneManager = nullptr;
    }
    // Only the room and exit registries are told the scene is gone. The map, idle walks and walk
    // map have their bindings cleared before the object itself goes; the other registries keep
    // their level until the session is destroyed.
    environment.rooms().setSceneManager(nullptr);
    environment.exits().setSceneManager(nullptr);
    mMapBound.reset();
    mMap.reset();
    mRequests.reset();
    mIdleWalksBound.reset();
    mWalkMapBound.reset();
    mWalkMap.reset();
}

void GameSession::frame(const Ogre::FrameEvent& evt)
{
    const float dt = evt.timeSinceLastFrame;
    // A frame of 0.4 s or more skips advance but still moves the helicopter; a 0.5 s hitch leaves
    // mClock where it was.
    if (dt < droppedFrame && !mOver)
        advance(evt);
    if (mHelicopter)
        mHelicopter->update(dt, mClock);
    // Runs on every frame after the end; the outcome is shown once, through mOutcomeShown.
    if (mOver)
    {
        Environment::get().messages().destroyAll();
        showOutcomeWhileLoading();
    }
}

bool GameSession::isEveryRoomLost()
{
    const Environment& environment = Environment::get();
    // With no room registry or no rooms, the house never counts as fallen. With 11 rooms, it
    // counts once lostRoomCount reaches 11.
    return environment.hasRooms() && environment.rooms().roomCount() > 0 &&
           environment.rooms().lostRoomCount() >= environment.rooms().roomCount();
}

std::string GameSession::lossCause()
{
    const Environment& environment = Environment::get();
    if (isEveryRoomLost())
        return "The house has fallen";
    // Only survivor 0 is checked: if it is missing or alive, the loss is put down to panic.
    const PlayableCharacter* first = environment.hasRoster() ? environment.roster().survivor(0) : nullptr;
    if (first == nullptr || first->isAlive())
        return "Everyone panicked";
    std::string cause = first->name() + " was killed";
    // The room is added only when it has a name; a survivor killed in an unnamed room gives just
    // "<name> was killed".
    if (const Room* room = environment.hasRooms() ? environment.rooms().findRoom(first->room()) : nullptr)
    {
        if (!room->name().empty())
            cause += " in the " + room->nameInSentence();
    }
    return cause;
}

void GameSession::showOutcomeWhileLoading()
{
    if (mOutcomeShown || !Environment::get().hasStatistics())
        return;
    // Set before the work below, so a missing overlay panel is not tried again on the next frame.
    mOutcomeShown = true;
    GameStatistics& statistics = Environment::get().statistics();
    // An escape is recognised by the escape marks decoding to flags; only a loss records a cause.
    const bool escaped = GameStatistics::escapeFlags(statistics.escapeMarks()).has_value();
    if (!escaped)
        statistics.setLossCause(lossCause());
    // An escape takes precedence over losing every room; a loss with a room left shows
    // loading_lost.jpg.
    const std::string picture = escaped             ? "loading_escape.jpg"
                                : isEveryRoomLost() ? "loading_map_fully_taken.jpg"
                                                    : "loading_lost.jpg";
    Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr();
    // Without the overlay manager or the panel, the outcome is still recorded, but no picture is
    // set.
    if (overlays != nullptr && overlays->hasOverlayElement("LoadingPanel"))
        setElementTexture(overlays->getOverlayElement("LoadingPanel"), picture);
}

void GameSession::advance(const Ogre::FrameEvent& evt)
{
    // Advanced before any update, so every update below and the script events see this frame's
    // time.
    mClock += evt.timeSinceLastFrame;
    const Environment& environment = Environment::get();
    // Messages, exits, onomatopoeias, statistics and roster are used without a presence check,
    // since the constructor and enter() bind them before any frame.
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
    // The roster decides whether play goes on, but the time events still fire for this frame
    // before mOver is set.
    const bool goesOn = environment.roster().updateAll(evt);

    if (environment.hasScripts())
    {
        const std::string time = clockText(mClock);
        environment.scripts().raiseEvent("ElapsedTime", time, -1);
        environment.scripts().raiseEvent("EveryTime", time, -1);
    }
    if (!goesOn)
        mOver = true;
}

void GameSession::setUpWhenDue()
{
    // Strictly greater, so at exactly 1.0 it waits, and mLevelSetUp keeps it to one run. mClock
    // grows only in advance(), so calls made while paused change nothing until play passes one
    // second.
    if (mClock > levelSetUpClock && !mLevelSetUp)
        setUpLevel();
}

void GameSession::setUpLevel()
{
    Ogre::OverlayElement* loading = OverlayElements::required("LoadingPanel", "Overlays/Loading", "GameSession");
    // Each call replaces unit 0's texture, so after these four lines the panel shows
    // loading_map_fully_taken.jpg until showOutcomeWhileLoading sets the outcome picture.
    setElementTexture(loading, "lose.jpg");
    setElementTexture(loading, "loading_escape.jpg");
    setElementTexture(loading, "loading_lost.jpg");
    setElementTexture(loading, "loading_map_fully_taken.jpg");
    OverlayElements::required("Overlays/Loading", "GameSession")->hide();

    const Environment& environment = Environment::get();
    environment.rooms().buildWalkMaps();
    // Set before the scripts' set-up, so the session already counts as set up while the scripts
    // run.
    mLevelSetUp = true;

    if (environment.hasScripts())
        environment.scripts().levelSetUp();
}

void GameSession::endWithEscape(const std::string& marks)
{
    GameStatistics& statistics = Environment::get().statistics();
    // marks must hold at least six characters, and any character but '1' counts as no. For
    // "101001", survivors 0 and 2 escape, the other vehicle is not boarded and the minibus is.
    for (int survivor = 0; survivor < 4; ++survivor)
        statistics.markSurvivorEscaped(survivor, marks[survivor] == '1');
    statistics.markVehicleBoarded(GameStatistics::Vehicle::Other, marks[4] == '1');
    statistics.markVehicleBoarded(GameStatistics::Vehicle::Minibus, marks[5] == '1');
    trace("Console: the game ends with the escape marks " + marks);
    mOver = true;
}
