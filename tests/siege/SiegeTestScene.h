#pragma once

// A headless building for the room, siege and game-state tests: box meshes for floors, doors
// and windows, the map overlays and templates that rooms and barricades look up, the six
// barricade template entities, stand-ins for the registries that plug into the siege
// (scripts, cartouches, survivors, map) that write down what they are asked, and a
// stage that sets the rooms and the exits of such a building on an environment of its own.

#include "app/SoundBackend.h"
#include "app/SoundManager.h"
#include "base/Environment.h"
#include "base/LevelScripts.h"
#include "base/MapDisplay.h"
#include "base/MessageOverlays.h"
#include "base/SurvivorRoster.h"
#include "items/BarricadeItem.h"
#include "level/LevelRecords.h"
#include "level/ScriptRecords.h"
#include "level/TuningTable.h"
#include "orders/PlayerAction.h"
#include "siege/ExitDoor.h"
#include "siege/ExitRegistry.h"
#include "siege/ExitWindowOneSide.h"
#include "support/HeadlessOgre.h"
#include "world/RoomManager.h"

#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace siegetest
{
// A zero is prefixed to every number below 10: 7 gives "07", 12 gives "12" and 123 gives "123".
inline std::string twoDigits(int number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// The player's folder of this test process, so that the statistics log stays out of the real one.
inline bool useTemporaryHome()
{
    // The lambda runs once per process. The folder name carries the process id, so test processes
    // running side by side get separate folders.
    static const bool set = [] {
        const auto home = std::filesystem::temp_directory_path() / ("quellmark-test-home-" + std::to_string(::getpid()));
        std::filesystem::create_directories(home);
        ::setenv("QUELLMARK_HOME", home.c_str(), 1);
        return true;
    }();
    // Later calls only return the stored true; the folder and variable are not set again.
    return set;
}

inline Ogre::MaterialPtr texturedMaterial(const std::string& name, const std::string& texture)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    // An existing material of that name is reused as it is, so a later call with another texture
    // keeps the first texture.
    if (Ogre::MaterialPtr existing = materials.getByName(name))
        return existing;
    // The texture goes on the first pass of the first technique, which textureOf reads back.
    Ogre::MaterialPtr material = materials.create(name, Ogre::RGN_DEFAULT);
    material->getTechnique(0)->getPass(0)->createTextureUnitState(texture);
    return material;
}

// A box mesh from (-w/2, 0, -d/2) to (w/2, h, d/2) drawn with the material.
inline void boxMesh(Ogre::SceneManager& scene, const std::string& name, float w, float h, float d,
                    const std::string& material)
{
    // Meshes outlive scenes, so once a name exists later calls return at once, and their sizes and
    // material are ignored.
    if (Ogre::MeshManager::getSingleton().resourceExists(name))
        return;
    // The manual object is only a builder: converted to a named mesh, then destroyed, while the
    // mesh stays with the mesh manager.
    Ogre::ManualObject* box = scene.createManualObject();
    box->begin(material, Ogre::RenderOperation::OT_TRIANGLE_LIST);
    // Corners come out with z changing fastest, then y, then x. Index = 4 x (x is w/2) + 2 x (y is
    // h) + (z is d/2), so index 7 is (w/2, h, d/2).
    for (const float x : {-w / 2, w / 2})
        for (const float y : {0.0f, h})
            for (const float z : {-d / 2, d / 2})
                box->position(x, y, z);
    // Thirty-six indices: twelve triangles, two per face.
    const std::array<Ogre::uint32, 36> faces = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                                2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    for (const Ogre::uint32 index : faces)
        box->index(index);
    box->end();
    box->convertToMesh(name);
    scene.destroyManualObject(box);
}

// Relative metrics: position and size are fractions of the screen. The material is set only when
// one is given.
inline Ogre::OverlayContainer* panel(Ogre::Overlay* overlay, const std::string& name, float left, float top,
                                     float width, float height, const std::string& material = "")
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // The static_cast holds because the "Panel" element type creates a container.
    auto* element = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", name));
    element->setMetricsMode(Ogre::GMM_RELATIVE);
    element->setPosition(left, top);
    element->setDimensions(width, height);
    if (!material.empty())
        element->setMaterialName(material);
    overlay->add2D(element);
    return element;
}

// The engine, and the barricade markers' template of the building map. Overlays and elements
// that another stage of the same process made already are kept as they are.
inline void prepareEngine()
{
    // The engine root must exist before the managers below are used; the block after it runs only
    // once per process.
    HeadlessOgre::root();
    static const bool prepared = [] {
        // Zero padding keeps mesh bounds equal to the box extents.
        Ogre::MeshManager::getSingleton().setBoundsPaddingFactor(0.0f);
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        // Get-or-create, so an overlay made earlier in the process is kept.
        const auto overlay = [&overlays](const std::string& name) {
            Ogre::Overlay* existing = overlays.getByName(name);
            return existing != nullptr ? existing : overlays.create(name);
        };
        overlay("Overlays/Map/Barricades");
        // The trailing true makes ExitBarricade a template, created only when no such template
        // exists.
        if (!overlays.hasOverlayElement("ExitBarricade", true))
            overlays.createOverlayElement("Panel", "ExitBarricade", true);
        return true;
    }();
    (void)prepared;
}

// The balance values of the siege tests.
inline void fillTuning(TuningTable& tuning)
{
    // Base resistance keys end in the door material. A material with no key, such as "oak" in the
    // tests, gets no base resistance.
    tuning.setInteger("exit_base_door_wood", 1000);
    tuning.setInteger("exit_base_door_metal", 3000);
    tuning.setInteger("exit_base_door_reinforced", 9000);
    tuning.setInteger("exit_base_window", 500);
    tuning.setReal("zombie_attack_speed_multiplier_door", 0.5f);
    tuning.setReal("zombie_attack_speed_multiplier_window", 2.0f);
    tuning.setInteger("exit_barricade_max_door", 5000);
    tuning.setInteger("exit_barricade_max_window", 800);
    // Onomatopoeia thresholds by level: 0, 100, 50, 1000. Level 2's threshold is below level 1's,
    // which is what the level test leans on.
    for (const auto& [level, threshold] : std::map<int, int>{{0, 0}, {1, 100}, {2, 50}, {3, 1000}})
        tuning.setInteger("onomatopeia_" + std::to_string(level), threshold);
    // Barricade skin thresholds by level, for doors and then windows.
    for (const auto& [level, threshold] : std::map<int, int>{{0, 100}, {1, 300}, {2, 600}})
        tuning.setInteger("barricade_skin_door_" + std::to_string(level), threshold);
    for (const auto& [level, threshold] : std::map<int, int>{{0, 10000}, {1, 20000}, {2, 30000}})
        tuning.setInteger("barricade_skin_window_" + std::to_string(level), threshold);
}

// A fresh scene with the meshes the level kit provides and the six barricade templates.
inline Ogre::SceneManager* freshScene()
{
    prepareEngine();
    Ogre::SceneManager* scene = HeadlessOgre::root().createSceneManager();
    boxMesh(*scene, "floor.mesh", 4.0f, 0.1f, 3.0f, "BaseWhite");
    boxMesh(*scene, "door_model.mesh", 1.0f, 2.0f, 0.1f,
            texturedMaterial("Test/DoorLeaf", "door_plain.png")->getName());
    boxMesh(*scene, "doorframe_model.mesh", 1.2f, 2.2f, 0.2f,
            texturedMaterial("Test/DoorFrame", "frame_plain.png")->getName());
    boxMesh(*scene, "window_model_00.mesh", 1.0f, 1.0f, 0.1f,
            texturedMaterial("Test/Window", "window.png")->getName());
    // Six template entities, door and window at levels 0 to 2, widths 1, 1.5 and 2. They are
    // attached to the root node of each new scene, so their names never clash between stages.
    for (const char* kind : {"door", "window"})
        for (int level = 0; level < 3; ++level)
        {
            const std::string name = std::string("Barricade_model_") + kind + "_" + std::to_string(level);
            boxMesh(*scene, name + ".mesh", 1.0f + 0.5f * level, 1.0f, 0.3f, "BaseWhite");
            scene->getRootSceneNode()->attachObject(scene->createEntity(name, name + ".mesh"));
        }
    return scene;
}

// The name of the first texture unit on the first pass of the first technique.
inline std::string textureOf(const Ogre::MaterialPtr& material)
{
    return material->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName();
}

struct ScriptJournal : LevelScripts
{
    // Each raised event is stored as "name text"; the survivor index is dropped.
    void raiseEvent(const std::string& name, const std::string& text, int survivor) override
    {
        events.push_back(name + " " + text);
    }
    void update() override { ++updates; }
    // The level set-up lands in the same events list as the literal "LevelSetUp".
    void levelSetUp() override { events.push_back("LevelSetUp"); }
    void addTrigger(const ScriptTriggerRecord& trigger) override { triggers.push_back(trigger); }
    void addAction(const ScriptActionRecord& action) override { actions.push_back(action); }

    std::vector<std::string> events;
    int updates = 0;
    std::vector<ScriptTriggerRecord> triggers;
    std::vector<ScriptActionRecord> actions;
};

struct CartoucheJournal : MessageOverlays
{
    void setSceneManager(Ogre::SceneManager*) override {}
    void updateAll(const Ogre::FrameEvent&) override {}
    void destroyAll() override {}
    // Stored as "text / colour", for example "Room 2: the window won't hold a minute! / red".
    void showCartouche(const std::string& text, const std::string& colour) override
    {
        cartouches.push_back(text + " / " + colour);
    }
    void showTabText(int, float, const std::string&, const std::string&) override {}
    void showOnomatopoeia(const std::string&, float, float, float, float) override {}

    std::vector<std::string> cartouches;
};

struct MapStandIn : MapDisplay
{
    void update(const Ogre::FrameEvent&) override {}
    // Only display mode 1 counts as shown; any other mode hides the map.
    void setDisplayMode(int mode) override { shown = mode == 1; }
    bool isShown() const override { return shown; }
    void showEscapeCorner(bool shown) override { corner = shown; }

    bool shown = false;
    bool corner = false;
};

// Four survivors placed in rooms by hand.
struct RosterStandIn : SurvivorRoster
{
    struct Survivor
    {
        // Room -1 puts a survivor in no room; they start alive with stress state 1.
        int room = -1;
        bool alive = true;
        int stressState = 1;
    };

    void setSceneManager(Ogre::SceneManager*) override {}
    void createSurvivor(const SurvivorRecord&) override {}
    void enterStartRooms() override {}
    bool updateAll(const Ogre::FrameEvent&) override { return true; }
    PlayableCharacter* survivor(int) const override { return nullptr; }
    ::Survivor* actor(int) const override { return nullptr; }
    int selectedIndex() const override { return selected; }
    // at() throws std::out_of_range for an index outside 0 to 3.
    bool isAlive(int index) const override { return survivors.at(index).alive; }
    int room(int index) const override { return survivors.at(index).room; }
    Ogre::Vector3 position(int) const override { return Ogre::Vector3::ZERO; }
    int stressState(int index) const override { return survivors.at(index).stressState; }
    void addStress(int index, float delta, bool holdPanicBoundary) override
    {
        // Only records the call; the survivor's stress state is not changed.
        stressAdded.push_back({index, delta, holdPanicBoundary});
    }
    // The room is recorded on every call, repeats included, and every survivor in it is marked
    // dead.
    void killSurvivorsInRoom(int room) override
    {
        killedRooms.push_back(room);
        for (Survivor& survivor : survivors)
            if (survivor.room == room)
                survivor.alive = false;
    }
    void selectSurvivor(int index) override { selected = index; }
    // -1 stands for no selection.
    void deselectAll() override { selected = -1; }
    // Every order is refused.
    bool giveOrder(int, std::unique_ptr<PlayerAction>) override { return false; }
    void cancelAllOrders(int) override {}
    void moveToRoom(int index, int room) override { survivors.at(index).room = room; }
    bool anyHeadingTo(const Ogre::Vector3&) const override { return false; }

    struct Stress
    {
        int index;
        float delta;
        bool held;
    };
    std::array<Survivor, 4> survivors{};
    int selected = 0;
    std::vector<Stress> stressAdded;
    std::vector<int> killedRooms;
};

// An item that writes down where it was sent.
struct PileItem : BarricadeItem
{
    // Id and barricade gain are fixed at construction; where starts at "spawn" and changes only
    // through the two calls below.
    PileItem(int number, int points) : number(number), points(points) {}

    int id() const override { return number; }
    int barricadeGain() const override { return points; }
    void moveToHiddenLocation() override { where = "hidden"; }
    void returnToSpawnLocation() override { where = "spawn"; }

    int number;
    int points;
    std::string where = "spawn";
};

// What the sound manager asks of the sound library, by file name.
struct SoundJournal : SoundBackend
{
    struct Log
    {
        // Keyed by the sample ids handed out by load.
        std::map<Sample, std::string> files;
        std::vector<std::string> played;
        std::vector<std::string> stopped;
        std::map<std::string, int> volume;
        std::map<Channel, std::string> channels;
    };

    // The log is held by reference, so the test keeps reading it after the sound manager takes
    // ownership of this journal.
    explicit SoundJournal(Log& log) : log(log) {}

    Sample load(const std::string& path) override
    {
        // Ids count up from 1 in load order. Loading the same path twice gives it a second id.
        const Sample sample = static_cast<Sample>(log.files.size()) + 1;
        const std::string folder = "assets/sound/";
        // Drops a leading "assets/sound/": "assets/sound/door.ogg" is logged as "door.ogg"; other
        // paths stay whole.
        log.files[sample] = path.rfind(folder, 0) == 0 ? path.substr(folder.size()) : path;
        return sample;
    }
    void unload(Sample) override {}
    Channel play(Sample sample, bool paused, bool loop) override
    {
        // Channels count up from 1, one per play call.
        const Channel channel = nextChannel++;
        // operator[] on an unknown sample stores an empty file name.
        log.channels[channel] = log.files[sample];
        // Logged as the file name, with " paused" and " loop" appended when set.
        log.played.push_back(log.files[sample] + (paused ? " paused" : "") + (loop ? " loop" : ""));
        return channel;
    }
    void setPaused(Channel, bool) override {}
    // Volume is keyed by the channel's file name, so the last setting for a file wins.
    void setVolume(Channel channel, int volume) override { log.volume[log.channels[channel]] = volume; }
    void stop(Channel channel) override { log.stopped.push_back(log.channels[channel]); }
    void stopAll() override {}

    Log& log;
    Channel nextChannel = 1;
};

inline std::unique_ptr<SoundManager> soundManager(SoundJournal::Log& log)
{
    auto sound = std::make_unique<SoundManager>(std::make_unique<SoundJournal>(log), "assets/sound");
    // Three categories with the counts given.
    for (const auto& [category, count] : {std::pair{"Music", 3}, {"Interface", 4}, {"Action", 8}})
        sound->addCategory(category, count);
    return sound;
}

// Door number between rooms first (side 1) and second (side 2), built of the kit's door meshes.
inline DoorRecord doorRecord(int first, int second, int number, const Ogre::Vector3& position, float rotation = 0.0f,
                             const std::string& material = "wood")
{
    DoorRecord door;
    // Rooms 1 and 2, door 0 give "Door_01_02_00".
    door.entityName = "Door_" + twoDigits(first) + "_" + twoDigits(second) + "_" + twoDigits(number);
    door.room1 = first;
    door.room2 = second;
    door.number = number;
    door.position = position;
    door.rotation = rotation;
    door.doorMesh = "door_model.mesh";
    door.frameMesh = "doorframe_model.mesh";
    door.material = material;
    return door;
}

// Window number of the room, built of the kit's window mesh.
inline WindowRecord windowRecord(int room, int number, const Ogre::Vector3& position, float rotation,
                                 bool initialAttack)
{
    WindowRecord window;
    // Room 3, window 1 gives "One_side_window_03_01".
    window.entityName = "One_side_window_" + twoDigits(room) + "_" + twoDigits(number);
    window.room = room;
    window.number = number;
    window.position = position;
    window.rotation = rotation;
    window.mesh = "window_model_00.mesh";
    window.initialAttack = initialAttack;
    return window;
}

// A fresh scene whose rooms and exits are set on the test's environment with the siege's
// tuning, wired as the game wires them: a room that falls attacks its exits.
class SiegeStage : public ::testing::Test
{
protected:
    // The environment is wired to the members first, then the tuning is filled and the scene made.
    // Rooms and exits get that scene, and the registry subscribes to room changes, so a room that
    // becomes Lost raises its exits.
    SiegeStage()
    {
        environment.setTuning(&tuning);
        environment.setRooms(&rooms);
        environment.setExits(&exits);
        fillTuning(tuning);
        scene = freshScene();
        rooms.setSceneManager(scene);
        exits.setSceneManager(scene);
        exits.listenToRooms(rooms);
    }

    // Only the scene manager is destroyed here; the members go afterwards, in reverse declaration
    // order.
    ~SiegeStage() override { HeadlessOgre::root().destroySceneManager(scene); }

    ExitDoor& addDoor(const DoorRecord& door)
    {
        // The registry takes ownership and returns the exit as an Exit&. The cast back is valid
        // because the object was just made as an ExitDoor.
        return static_cast<ExitDoor&>(exits.add(std::make_unique<ExitDoor>(door)));
    }

    ExitWindowOneSide& addWindow(const WindowRecord& window)
    {
        // Same as addDoor, for a one-sided window.
        return static_cast<ExitWindowOneSide&>(exits.add(std::make_unique<ExitWindowOneSide>(window)));
    }

    Environment environment;
    TuningTable tuning;
    RoomManager rooms;
    ExitRegistry exits;
    Ogre::SceneManager* scene = nullptr;
};
}
