#pragma once

// A small game world for the survivors' tests, built in code on the headless engine: a
// survivor mesh with a skeleton (hand bones "Bip01 L Hand0" to "3", animations "idle",
// "panic" and "get_object"), the selection ring, three rooms on the map, the tabs and the map
// icons, and recording stand-ins for the moving overlays, the scripts and the orders, all set
// on an environment of the test's own. The survivors' HUD is there for the tests that attach it.

#include "actions/CharacterAction.h"
#include "actions/EscapeBoarding.h"
#include "actions/WalkTarget.h"
#include "app/SoundBackend.h"
#include "app/SoundManager.h"
#include "base/Conversations.h"
#include "base/Environment.h"
#include "base/IdleWalks.h"
#include "base/LevelScripts.h"
#include "base/MapDisplay.h"
#include "base/MessageOverlays.h"
#include "characters/CharacterManager.h"
#include "characters/PlayableCharacter.h"
#include "hud/HudPicture.h"
#include "hud/RosterHud.h"
#include "hud/SurvivorHud.h"
#include "items/Item.h"
#include "items/ItemManager.h"
#include "level/GameStatistics.h"
#include "level/LevelRecords.h"
#include "level/TextTable.h"
#include "level/TuningTable.h"
#include "orders/PlayerAction.h"
#include "siege/ExitRegistry.h"
#include "support/HeadlessOgre.h"
#include "support/RecordingSoundBackend.h"
#include "world/RoomManager.h"

#include <OgreAnimation.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreKeyFrame.h>
#include <OgreLogManager.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Kinds show by their trace names in the tests' messages.
inline void PrintTo(CharacterAction::Kind kind, std::ostream* out)
{
    *out << CharacterAction::nameOf(kind);
}
inline void PrintTo(PlayerAction::Kind kind, std::ostream* out)
{
    *out << PlayerAction::nameOf(kind);
}

namespace stage
{
inline const char* const survivorMesh = "test_survivor.mesh";
inline const char* const boxMesh = "test_box.mesh";
inline const char* const bareMesh = "test_bare.mesh";

inline Ogre::FrameEvent frame(float seconds)
{
    Ogre::FrameEvent evt;
    evt.timeSinceLastEvent = seconds;
    evt.timeSinceLastFrame = seconds;
    return evt;
}

inline std::string texture(const std::string& element)
{
    return HudPicture::texture(Ogre::OverlayManager::getSingleton().getOverlayElement(element));
}

inline bool visible(const std::string& element)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(element)->isVisible();
}

inline Ogre::MaterialPtr pictureMaterial(const std::string& name)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    if (Ogre::MaterialPtr existing = materials.getByName(name))
        return existing;
    Ogre::MaterialPtr material = materials.create(name, Ogre::RGN_DEFAULT);
    material->getTechnique(0)->getPass(0)->createTextureUnitState("none.png");
    return material;
}

inline Ogre::OverlayElement* panel(const std::string& name, float left, float top, float width, float height)
{
    Ogre::OverlayElement* element = Ogre::OverlayManager::getSingleton().createOverlayElement("Panel", name);
    element->setMetricsMode(Ogre::GMM_RELATIVE);
    element->setDimensions(width, height);
    element->setPosition(left, top);
    element->setMaterialName(pictureMaterial("Test/" + name)->getName());
    return element;
}

inline Ogre::OverlayContainer* container(const std::string& name, float left, float top, float width, float height)
{
    return static_cast<Ogre::OverlayContainer*>(panel(name, left, top, width, height));
}

inline void buildMeshes()
{
    // A triangle is all a body needs here; its vertices hang on the skeleton's root.
    Ogre::SceneManager* scratch = HeadlessOgre::root().createSceneManager();
    const auto triangle = [&](const char* name) {
        Ogre::ManualObject* shape = scratch->createManualObject();
        shape->begin("BaseWhite");
        shape->position(-0.5f, 0.0f, -0.5f);
        shape->position(0.5f, 0.0f, -0.5f);
        shape->position(0.0f, 1.8f, 0.5f);
        shape->triangle(0, 1, 2);
        shape->end();
        return shape->convertToMesh(name);
    };
    triangle(boxMesh);
    triangle(bareMesh);
    Ogre::MeshPtr body = triangle(survivorMesh);
    HeadlessOgre::root().destroySceneManager(scratch);

    Ogre::SkeletonPtr skeleton =
        Ogre::SkeletonManager::getSingleton().create("test_survivor.skeleton", Ogre::RGN_DEFAULT);
    Ogre::Bone* root = skeleton->createBone("Bip01", 0);
    for (unsigned short i = 0; i < 4; ++i)
    {
        Ogre::Bone* hand = skeleton->createBone("Bip01 L Hand" + std::to_string(i), i + 1);
        root->addChild(hand);
        hand->setPosition(0.4f, 1.2f, 0.1f * i);
        hand->setOrientation(Ogre::Quaternion(Ogre::Degree(90.0f), Ogre::Vector3::UNIT_Z));
    }
    skeleton->setBindingPose();
    for (const auto& [name, length] : {std::pair{"idle", 2.0f}, {"panic", 1.0f}, {"get_object", 0.5f}})
    {
        Ogre::Animation* animation = skeleton->createAnimation(name, length);
        Ogre::NodeAnimationTrack* track = animation->createNodeTrack(0, root);
        track->createNodeKeyFrame(0.0f);
        track->createNodeKeyFrame(length)->setTranslate(Ogre::Vector3(0.0f, 0.1f, 0.0f));
    }
    body->_notifySkeleton(skeleton);
    for (unsigned int v = 0; v < 3; ++v)
        body->getSubMesh(0)->addBoneAssignment(Ogre::VertexBoneAssignment{v, 0, 1.0f});
    body->_compileBoneAssignments();
}

// Overlays and elements that another stage of the same process made already (the building
// map of the siege tests) are kept as they are.
inline void buildHud()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    const auto overlay = [&overlays](const std::string& name) {
        Ogre::Overlay* existing = overlays.getByName(name);
        return existing != nullptr ? existing : overlays.create(name);
    };
    const auto fresh = [&overlays](const std::string& name) { return !overlays.hasOverlayElement(name); };
    Ogre::Overlay* tabs = overlay("Overlays/TabInnerBorder");
    Ogre::Overlay* characters = overlay("Overlays/Map/Characters");
    Ogre::Overlay* ghosts = overlay("Overlays/Map/CharactersGhosts");
    for (int i = 0; i < 4; ++i)
    {
        const std::string n = std::to_string(i);
        if (fresh("TabInnerBorder" + n))
        {
            Ogre::OverlayContainer* tab = container("TabInnerBorder" + n, 0.5f * (i % 2), 0.5f * (i / 2), 0.3f, 0.17f);
            tabs->add2D(tab);
            tab->addChild(panel("InnerBorder" + n, 0.0f, 0.0f, 0.3f, 0.17f));
            tab->addChild(panel("CharacterTabIcon" + n, 0.0f, 0.0f, 0.1f, 0.1f));
            Ogre::OverlayContainer* icons = container("Icons" + n, 0.1f, 0.1f, 0.15f, 0.05f);
            tab->addChild(icons);
            for (const char* icon : {"BeliefIcon", "ActionIcon", "ItemIcon"})
                icons->addChild(panel(icon + n, 0.0f, 0.0f, 0.05f, 0.05f));
        }
        if (fresh("Character" + n))
            characters->add2D(container("Character" + n, 0.05f, 0.661f, 0.022f, 0.039f));
        if (fresh("CharacterGhost" + n))
            ghosts->add2D(container("CharacterGhost" + n, 0.05f, 0.661f, 0.022f, 0.039f));
        pictureMaterial("tab" + n + "_border");
    }
}

// Builds the shared world once per process.
inline void buildOnce()
{
    static const bool built = [] {
        HeadlessOgre::root();
        buildMeshes();
        buildHud();
        return true;
    }();
    (void)built;
}

// Keeps the cartouches and the tab bubbles it is asked to show.
struct Messages : MessageOverlays
{
    void setSceneManager(Ogre::SceneManager*) override {}
    void updateAll(const Ogre::FrameEvent&) override {}
    void destroyAll() override {}
    void showCartouche(const std::string& text, const std::string& colour) override
    {
        cartouches.push_back(text + " [" + colour + "]");
    }
    void showTabText(int survivor, float duration, const std::string& bubbleImage, const std::string& text) override
    {
        bubbles.push_back({survivor, duration, bubbleImage, text});
    }
    void showOnomatopoeia(const std::string&, float, float, float, float) override {}

    struct Bubble
    {
        int survivor;
        float duration;
        std::string bubble;
        std::string text;
    };
    std::vector<std::string> cartouches;
    std::vector<Bubble> bubbles;
};

struct Map : MapDisplay
{
    void update(const Ogre::FrameEvent&) override {}
    void setDisplayMode(int mode) override
    {
        modes.push_back(mode);
        shown = mode == 1;
    }
    bool isShown() const override { return shown; }
    void showEscapeCorner(bool shown) override { corner = shown; }
    bool shown = false;
    bool corner = false;
    std::vector<int> modes;
};

struct Scripts : LevelScripts
{
    void raiseEvent(const std::string& name, const std::string& text, int survivor) override
    {
        events.push_back(name + "(" + text + ", " + std::to_string(survivor) + ")");
    }
    void update() override {}
    void levelSetUp() override {}
    void addTrigger(const ScriptTriggerRecord&) override {}
    void addAction(const ScriptActionRecord&) override {}
    std::vector<std::string> events;
};

// Keeps who left which room for which, and the talks asked for, which it does not run.
struct Occupancy : Conversations
{
    void resetConversations() override {}
    void updateConversations(const Ogre::FrameEvent&) override {}
    int occupancyChanged(int leftRoom, int enteredRoom) override
    {
        changes.emplace_back(leftRoom, enteredRoom);
        return 0;
    }
    void startPersuasion(int speaker, int listener, int manner) override
    {
        talks.push_back("persuasion " + std::to_string(speaker) + ">" + std::to_string(listener) + " manner " +
                        std::to_string(manner));
    }
    void startTalk(int speaker, int listener, float stressChange, int manner) override
    {
        talks.push_back("talk " + std::to_string(speaker) + ">" + std::to_string(listener) + " manner " +
                        std::to_string(manner) + " stress " + std::to_string(static_cast<int>(stressChange)));
    }
    std::vector<std::pair<int, int>> changes;
    std::vector<std::string> talks;
};

// A step of any kind that runs until told to finish; as a walk it heads for a point, as a
// boarding it climbs into an item.
class Step : public CharacterAction, public WalkTarget, public EscapeBoarding
{
public:
    Step(Kind kind, bool interruptible, Ogre::Vector3 destination = Ogre::Vector3::ZERO, Item* vehicle = nullptr)
        : CharacterAction(kind, interruptible), mDestination(destination), mVehicle(vehicle)
    {
    }
    void update(const Ogre::FrameEvent&, int survivor) override
    {
        ++updates;
        lastSurvivor = survivor;
    }
    bool isFinished() const override { return mFinished; }
    Ogre::Vector3 destination() const override { return mDestination; }
    Item* escapeItem() const override { return mVehicle; }
    void finish() { mFinished = true; }

    int updates = 0;
    int lastSurvivor = -1;

private:
    Ogre::Vector3 mDestination;
    Item* mVehicle;
};

using StepKind = CharacterAction::Kind;
using OrderKind = PlayerAction::Kind;

// An order of any kind whose plan the test lays step by step.
class Order : public PlayerAction
{
public:
    explicit Order(Kind kind, std::string icon = "action_move.png") : PlayerAction(kind) { setIcon(std::move(icon)); }
    Step& add(StepKind kind, bool interruptible, Ogre::Vector3 destination = Ogre::Vector3::ZERO,
              Item* vehicle = nullptr)
    {
        mPlan.push_back(std::make_unique<Step>(kind, interruptible, destination, vehicle));
        return static_cast<Step&>(*mPlan.back());
    }
    Step& step(std::size_t i) const { return static_cast<Step&>(*mPlan.at(i)); }
    void update(const Ogre::FrameEvent& evt, int survivor) override { updatePlan(evt, survivor); }
    bool isFinished() const override { return isPlanFinished(); }
    CharacterAction* currentAction() const override { return firstUnfinishedAction(); }
};

// A use-item order at its boarding step, which nothing interrupts.
inline std::unique_ptr<Order> boardingOrder()
{
    auto order = std::make_unique<Order>(OrderKind::UseItem);
    order->add(StepKind::EnterEscapeMean, true);
    return order;
}

// The kind of the survivor's unfinished last order, and of the step it runs; none when there
// is none.
inline std::optional<OrderKind> orderKind(const PlayableCharacter& survivor)
{
    const PlayerAction* order = survivor.currentOrder();
    return order == nullptr ? std::nullopt : std::optional(order->kind());
}
inline std::optional<StepKind> stepKind(const PlayableCharacter& survivor)
{
    const CharacterAction* step = survivor.runningAction();
    return step == nullptr ? std::nullopt : std::optional(step->kind());
}

// Builds the walk to an idle spot as a one-step "Move" order, and keeps where it was sent.
struct Walks : IdleWalks
{
    std::unique_ptr<PlayerAction> walkToIdleSpot(Ogre::SceneManager*, int survivor, int room,
                                                 const Ogre::Vector3& spot) override
    {
        requests.push_back({survivor, room, spot});
        auto order = std::make_unique<Order>(OrderKind::Move);
        order->add(StepKind::MovePathFinding, true, spot);
        return order;
    }
    struct Request
    {
        int survivor;
        int room;
        Ogre::Vector3 spot;
    };
    std::vector<Request> requests;
};

struct Spawn
{
    int startRoom = 0;
    int thresholds[4] = {0, 5, 25, 50};
    float lossSpeed = 1.0f;
    float stress = 10.0f;
    int belief = 0;
};

// Survivor index as the level spawns it: "Survivor" + index, in its start room's row.
inline SurvivorRecord survivor(int index, const Spawn& spawn = {})
{
    SurvivorRecord record;
    record.index = index;
    record.name = "Survivor" + std::to_string(index);
    record.mesh = survivorMesh;
    record.position = Ogre::Vector3(10.0f * spawn.startRoom, 0.0f, 1.0f * index);
    record.startRoom = spawn.startRoom;
    record.cool = spawn.thresholds[0];
    record.normal = spawn.thresholds[1];
    record.stress = spawn.thresholds[2];
    record.panic = spawn.thresholds[3];
    record.stressLossSpeed = spawn.lossSpeed;
    record.initialStress = spawn.stress;
    record.initialBelief = spawn.belief;
    return record;
}

// Collects the engine log lines.
struct LogLines : Ogre::LogListener
{
    LogLines() { Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this); }
    ~LogLines() override { Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(this); }
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        lines.push_back(message);
    }
    bool contains(const std::string& text) const
    {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;
};
}

// Three rooms (00 wide, 01 and 02 narrow) with the roster, the exit registry, the stand-ins
// and a selection ring in the scene, all set on the environment. Survivors are spawned by
// each test, and shown on the HUD once the test attaches it.
class SurvivorStage : public ::testing::Test
{
protected:
    SurvivorStage()
    {
        stage::buildOnce();
        // The game's record writes its log in the player's folder: a folder of the test's own.
        home = std::filesystem::temp_directory_path() / ("quellmark-characters-" + std::to_string(getpid()));
        setenv("QUELLMARK_HOME", home.c_str(), 1);
        scene = HeadlessOgre::root().createSceneManager();
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(
            scene->createEntity("character_selection_ring", stage::boxMesh));
        sound = std::make_unique<SoundManager>(std::make_unique<RecordingSoundBackend>(played), "sounds");
        sound->addCategory("Interface", 4);
        exits = std::make_unique<ExitRegistry>();
        exits->setSceneManager(scene);
        rooms = std::make_unique<RoomManager>();
        rooms->setSceneManager(scene);
        for (int room = 0; room < 3; ++room)
        {
            rooms->createRoom(room, stage::boxMesh, "Room " + std::to_string(room),
                              Ogre::Vector3(10.0f * room, 0.0f, 0.0f), Ogre::Quaternion::IDENTITY);
            // On the map room 00 is wide (icons in a row), rooms 01 and 02 narrow (icons in a 2 by 2 block).
            MapRoom place;
            place.room = room;
            place.rectangle = {0.1f + 0.25f * static_cast<float>(room), 0.5f, room == 0 ? 0.2f : 0.06f, 0.2f};
            rooms->map().addRoom(place);
        }
        statistics = std::make_unique<GameStatistics>();
        environment.setSound(sound.get());
        environment.setExits(exits.get());
        environment.setRooms(rooms.get());
        environment.setStatistics(statistics.get());
        environment.setTuning(&tuning);
        environment.setTexts(&texts);
        environment.setMessages(&messages);
        environment.setMap(&map);
        environment.setScripts(&scripts);
        environment.setConversations(&occupancy);
        newRoster();
        // The level's weights: stress per minute = (20 + 0.5 x damage) / 1000 in an attacked room.
        tuning.setReal("stress_ratio_gain_weight", 20.0f);
        tuning.setReal("stress_attack_gain_weight", 0.5f);
    }

    ~SurvivorStage() override
    {
        hud.reset();
        roster.reset();
        rooms.reset();
        exits.reset();
        sound.reset();
        HeadlessOgre::root().destroySceneManager(scene);
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    // An empty roster in the scene, in place of the one before.
    void newRoster()
    {
        hud.reset();
        environment.setRoster(nullptr);
        roster.reset();
        roster = std::make_unique<CharacterManager>();
        roster->setSceneManager(scene);
        environment.setRoster(roster.get());
    }

    PlayableCharacter& spawn(int index, const stage::Spawn& spawn = {})
    {
        roster->createSurvivor(stage::survivor(index, spawn));
        return *roster->survivor(index);
    }

    // The four survivors, all cool, each entered in its start room.
    void spawnAll(int room = 0)
    {
        for (int index = 0; index < 4; ++index)
        {
            stage::Spawn values;
            values.startRoom = room;
            values.stress = 0.0f;
            spawn(index, values);
        }
        roster->enterStartRooms();
    }

    // The HUD of the survivors spawned so far; once per scene, where their rings stay.
    void attachHud() { hud = std::make_unique<RosterHud>(*roster); }

    SurvivorHud& hudOf(int index) const { return *hud->survivor(index); }

    // An item registry on the environment with one plank ("Item_005") lying in room 0.
    Item& plankOnTheFloor()
    {
        items = std::make_unique<ItemManager>();
        items->setSceneManager(scene);
        environment.setItems(items.get());
        items->addItemLocation(
            {.name = "ItemLocation_00_01", .position = Ogre::Vector3(2.0f, 0.0f, 0.0f), .number = 1});
        items->addItem({.entityName = "Item_005", .meshFile = stage::boxMesh, .id = 5, .name = "Plank",
                        .spawnLocation = "ItemLocation_00_01", .stockable = true, .barricade = true,
                        .icon = "icon_plank.png"});
        items->placeAllItems();
        return *items->item("Item_005");
    }

    // First, so that it goes last.
    Environment environment;
    std::filesystem::path home;
    Ogre::SceneManager* scene = nullptr;
    std::vector<std::string> played;
    std::unique_ptr<SoundManager> sound;
    std::unique_ptr<ExitRegistry> exits;
    std::unique_ptr<RoomManager> rooms;
    std::unique_ptr<CharacterManager> roster;
    std::unique_ptr<RosterHud> hud;
    std::unique_ptr<ItemManager> items;
    std::unique_ptr<GameStatistics> statistics;
    TuningTable tuning;
    TextTable texts;
    stage::Messages messages;
    stage::Map map;
    stage::Scripts scripts;
    stage::Occupancy occupancy;
};
