// The installed media against the names the game asks for: a real window on the game's own
// plugins.cfg and quellmark.cfg from the build's data folder, every script, mesh and skeleton
// loaded, and every entry of the media catalogue looked up where the game looks for it.
#include "app/MediaCatalogue.h"
#include "app/ResourceList.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <OgreCamera.h>
#include <OgreCompositorInstance.h>
#include <OgreCompositorManager.h>
#include <OgreConfigFile.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <Overlay/OgreFontManager.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreOverlaySystem.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Kind = MediaCatalogue::Kind;

namespace
{
// Folder of the build's data, taken from the build definition; plugins.cfg, quellmark.cfg and the
// installed sound, script and intro files are looked up under it.
const fs::path dataDir = QUELLMARK_BUILD_DATA_DIR;
// The Ogre group that textures are checked in and that meshes are loaded from by name.
const char* const textureGroup = "General";
// Skipped when Ogre loads its own groups, and set as CEGUI's default group for its files.
const char* const guiGroup = "GUI";

// Errors of the engine: critical lines, and any warning of the script compiler (a deprecated or
// unknown word in a script is a fault of the script).
class ErrorCollector : public Ogre::LogListener
{
public:
    // Ogre calls this for every line of the log it listens to; the skip flag is left alone, so
    // each line still reaches the file.
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool, const Ogre::String&,
                       bool&) override
    {
        // Keeps critical lines, and any line that mentions ScriptCompiler whatever its level.
        if (level == Ogre::LML_CRITICAL || message.find("ScriptCompiler") != std::string::npos)
            errors.push_back(message);
    }

    std::vector<std::string> errors;
};

// Keeps CEGUI's messages at Errors level only, so warnings do not fail the GUI test.
class GuiErrorCollector : public CEGUI::Logger
{
public:
    void logEvent(const CEGUI::String& message, CEGUI::LoggingLevel level) override
    {
        if (level == CEGUI::Errors)
            errors.push_back(message.c_str());
    }
    void setLogFilename(const CEGUI::String&, bool) override {}

    std::vector<std::string> errors;
};

// One engine for the whole test process, made as the game makes it.
struct Engine
{
    Engine()
    {
        // The listener is attached before Root exists, so messages logged while plugins load and
        // scripts are parsed are collected too.
        logs.createLog("media-catalogue-ogre.log", true, false, false)->addListener(&collector);
        root = std::make_unique<Ogre::Root>((dataDir / "plugins.cfg").string(), "", "");
        // Made after Root and before the resource groups are initialised, so overlay and font
        // scripts are parsed along with the rest.
        overlays = std::make_unique<Ogre::OverlaySystem>();
        Ogre::RenderSystem* renderSystem = root->getRenderSystemByName("OpenGL Rendering Subsystem");
        if (!renderSystem)
            throw std::runtime_error("the game's plugins.cfg gives no OpenGL render system");
        root->setRenderSystem(renderSystem);
        renderSystem->setConfigOption("Full Screen", "No");
        renderSystem->setConfigOption("Video Mode", "1280 x 720");
        window = root->initialise(true, "Quellmark media");

        // Locations must be registered before initialiseAllResourceGroups parses their scripts; a
        // script error logged there lands in collector.
        ResourceList::registerLocations(ResourceList::read(dataDir / "quellmark.cfg"), dataDir);
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();

        scene = root->createSceneManager();
        // Lets the overlay system draw shown overlays during renderOneFrame; without it the
        // overlay tests would draw nothing.
        scene->addRenderQueueListener(overlays.get());
        camera = scene->createCamera("MediaCamera");
        camera->setNearClipDistance(0.1f);
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        // Kept so the compositor test can attach to it.
        viewport = window->addViewport(camera);
    }

    // One frame of the window, with shown overlays, enabled compositors and, once bootstrapped,
    // the GUI.
    void renderFrame()
    {
        root->renderOneFrame();
    }

    Ogre::LogManager logs;
    ErrorCollector collector;
    std::unique_ptr<Ogre::Root> root;
    std::unique_ptr<Ogre::OverlaySystem> overlays;
    Ogre::RenderWindow* window = nullptr;
    Ogre::SceneManager* scene = nullptr;
    Ogre::Camera* camera = nullptr;
    Ogre::Viewport* viewport = nullptr;
};

// Made on first use by whichever test runs first; tests call it even when they need only its side
// effects.
Engine& engine()
{
    // Never torn down: a test process makes one engine and exits with it.
    static Engine* instance = new Engine();
    return *instance;
}

// Puts each line on its own indented line; no lines give an empty string.
std::string joined(const std::vector<std::string>& lines)
{
    std::ostringstream text;
    for (const std::string& line : lines)
        text << "\n  " << line;
    return text.str();
}

// Every catalogue entry of the given kinds that the check refuses, with why.
std::vector<std::string> unresolved(std::initializer_list<Kind> kinds,
                                    const std::function<std::string(const MediaCatalogue::Entry&)>& check)
{
    // Entries of other kinds are skipped; check gives an empty string when an entry resolves, and
    // the reason when it does not.
    std::vector<std::string> missing;
    for (const MediaCatalogue::Entry& entry : MediaCatalogue::entries())
    {
        if (std::find(kinds.begin(), kinds.end(), entry.kind) == kinds.end())
            continue;
        const std::string why = check(entry);
        // Each refusal reads as the kind's name, the quoted entry name, the owner in parentheses
        // if it has one, then the reason.
        if (!why.empty())
            missing.push_back(std::string(MediaCatalogue::kindName(entry.kind)) + " \"" + entry.name + "\"" +
                              (entry.owner.empty() ? "" : " (" + entry.owner + ")") + ": " + why);
    }
    return missing;
}

// The overlay whose top-level container holds the element, or none.
Ogre::Overlay* overlayHolding(Ogre::OverlayElement* element)
{
    // Climbs to the topmost element, since an overlay lists only its top-level containers by name;
    // element must not be null.
    Ogre::OverlayElement* top = element;
    while (top->getParent())
        top = top->getParent();
    auto overlays = Ogre::OverlayManager::getSingleton().getOverlayIterator();
    while (overlays.hasMoreElements())
    {
        Ogre::Overlay* overlay = overlays.getNext();
        // Compares pointers as well as names, so a container of the same name in another overlay
        // does not count.
        if (overlay->getChild(top->getName()) == top)
            return overlay;
    }
    // Null when no overlay holds the top element, as for an element attached to no overlay.
    return nullptr;
}

std::string textureProblem(const std::string& name)
{
    // Checked first so a missing file gets a plain reason instead of the loader's exception text.
    if (!Ogre::ResourceGroupManager::getSingleton().resourceExists(textureGroup, name))
        return "no such file in group General";
    try
    {
        // Loading decodes the file, so a file that exists but cannot be read as a texture is
        // reported with the engine's description.
        Ogre::TextureManager::getSingleton().load(name, textureGroup);
    }
    catch (const Ogre::Exception& error)
    {
        return error.getDescription();
    }
    return "";
}
}

TEST(MediaCatalogue, ComposesTheNamesOfTheFamilies)
{
    // Each pair is a name composed by the catalogue and the exact text it must produce, e.g. the
    // flag strings 1010 and 0101 give end_1k1k.jpg.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {MediaCatalogue::twoDigits(7), "07"},
        {MediaCatalogue::twoDigits(12), "12"},
        {MediaCatalogue::lostRoomPicture(7), "07_taken.jpg"},
        {MediaCatalogue::roomArtwork(0), "00_artwork.jpg"},
        {MediaCatalogue::objectiveCard(12, false), "objective12.jpg"},
        {MediaCatalogue::objectiveCard(9, true), "objective09_ok.jpg"},
        {MediaCatalogue::onomatopoeia(2, true), "onomatopeia_02_1.png"},
        {MediaCatalogue::onomatopoeia(0, false), "onomatopeia_00_0.png"},
        {MediaCatalogue::heartBeat(3, 1), "interface/pulsing_heart_female_1.ogg"},
        {MediaCatalogue::heartBeat(2, 0), "interface/pulsing_heart_male_0.ogg"},
        {MediaCatalogue::survivorIcon(2, MediaCatalogue::SurvivorIcon::Selected), "character2_selected.png"},
        {MediaCatalogue::survivorIcon(1, MediaCatalogue::SurvivorIcon::Panicked), "character1_panicked.png"},
        {MediaCatalogue::survivorPortrait(0, 3), "character0_3.png"},
        {MediaCatalogue::survivorHandBone(2), "Bip01 L Hand2"},
        {MediaCatalogue::progressIcon("barricade", 3), "action_barricade_3.png"},
        {MediaCatalogue::barricadeIcon(2, true), "bc_2.png"},
        {MediaCatalogue::doorTexture("metal", true, true), "door_frame_metal_hl.jpg"},
        {MediaCatalogue::endPicture("1010"), "end_1010.jpg"},
        {MediaCatalogue::endPicture("1010", "0101"), "end_1k1k.jpg"},
        {MediaCatalogue::endPicture("1100", "1011"), "end_11kk.jpg"},
        {MediaCatalogue::endCameraScript("1000"), "end_animation_1000.dat"},
        {MediaCatalogue::speechBubble(MediaCatalogue::Bubble::Aggressive), "phylectary_agressive_bl.png"},
        {MediaCatalogue::tabBorderMaterial(3), "tab3_border"},
        {MediaCatalogue::busTexture(3), "BusTex3.jpg"},
        {MediaCatalogue::tabElement(MediaCatalogue::TabElement::Tab, 1), "TabInnerBorder1"},
        {MediaCatalogue::tabElement(MediaCatalogue::TabElement::TabIcon, 2), "CharacterTabIcon2"},
        {MediaCatalogue::tabElement(MediaCatalogue::TabElement::InnerBorder, 3), "InnerBorder3"},
        {MediaCatalogue::itemSound("lay_down", 7), "items/lay_down/007.ogg"},
        {MediaCatalogue::itemSound("use", 171), "items/use/171.ogg"},
        {MediaCatalogue::inGameMenuPage(5), "menu_ingame_5.png"},
    };
    for (const auto& [composed, expected] : cases)
        EXPECT_EQ(composed, expected);
    // Sixteen menu page textures, of which the sixth is main_menu.jpg.
    EXPECT_EQ(MediaCatalogue::menuPageTextures().size(), 16u);
    EXPECT_EQ(MediaCatalogue::menuPageTextures()[5], "main_menu.jpg");
    for (const std::string& flags : MediaCatalogue::escapeFlags())
        EXPECT_EQ(flags.front(), '1') << "an escape always has survivor 0: " << flags;
}

TEST(MediaCatalogue, EngineLoadsEveryScriptMeshAndSkeletonWithoutError)
{
    Engine& game = engine();
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const std::string& group : groups.getResourceGroups())
    {
        // Internal and autodetect groups are the engine's own; the GUI group is left to CEGUI.
        if (group == Ogre::RGN_INTERNAL || group == Ogre::RGN_AUTODETECT || group == guiGroup)
            continue;
        // Loads the group's declared resources; meshes and skeletons are then loaded by file name,
        // so each failure is caught and named.
        groups.loadResourceGroup(group);
        // Skeletons are taken before meshes within each group.
        for (const char* pattern : {"*.skeleton", "*.mesh"})
        {
            const Ogre::StringVectorPtr names = groups.findResourceNames(group, pattern);
            for (const std::string& name : *names)
            {
                try
                {
                    if (std::string(pattern) == "*.mesh")
                        Ogre::MeshManager::getSingleton().load(name, group);
                    else
                        Ogre::SkeletonManager::getSingleton().load(name, group);
                }
                catch (const Ogre::Exception& error)
                {
                    // A failed load joins the logged errors, so the check at the end reports both
                    // together.
                    game.collector.errors.push_back(name + ": " + error.getDescription());
                }
            }
        }
    }
    auto fonts = Ogre::FontManager::getSingleton().getResourceIterator();
    while (fonts.hasMoreElements())
        fonts.getNext()->load();
    auto overlays = Ogre::OverlayManager::getSingleton().getOverlayIterator();
    while (overlays.hasMoreElements())
    {
        Ogre::Overlay* overlay = overlays.getNext();
        // Each overlay is shown alone for one frame, so the renderer uses its materials and fonts,
        // then it is hidden again.
        overlay->show();
        game.renderFrame();
        overlay->hide();
    }
    EXPECT_TRUE(game.collector.errors.empty()) << "the engine logged:" << joined(game.collector.errors);
}

TEST(MediaCatalogue, OverlaysElementsAndTemplatesResolve)
{
    // Called only so that the engine, and with it the overlay scripts, exists before the lookups.
    engine();
    auto& overlays = Ogre::OverlayManager::getSingleton();
    const auto kinds = {Kind::Overlay, Kind::OverlayElement, Kind::OverlayTemplate};
    const auto missing = unresolved(kinds, [&](const auto& entry) {
        // An overlay entry is checked by its name only.
        if (entry.kind == Kind::Overlay)
            return std::string(overlays.getByName(entry.name) ? "" : "no such overlay");
        // The same lookup serves elements and templates; the flag picks which of the manager's two
        // sets is searched.
        const bool isTemplate = entry.kind == Kind::OverlayTemplate;
        if (!overlays.hasOverlayElement(entry.name, isTemplate))
            return std::string(isTemplate ? "no such template" : "no such element");
        Ogre::OverlayElement* element = overlays.getOverlayElement(entry.name, isTemplate);
        // For a template the owner is the element type it must have; a mismatch reports "a "
        // followed by the type found.
        if (isTemplate)
            return std::string(element->getTypeName() == entry.owner ? "" : "a " + element->getTypeName());
        // For an element the owner is the overlay that must hold it; an element held by another
        // overlay, or by none, is reported as in another overlay.
        Ogre::Overlay* holder = overlayHolding(element);
        return std::string(holder && holder->getName() == entry.owner ? "" : "in another overlay");
    });
    EXPECT_TRUE(missing.empty()) << missing.size() << " unresolved:" << joined(missing);
}

TEST(MediaCatalogue, ThePointerFindsEveryButtonOfTheOverlays)
{
    Engine& game = engine();
    auto& overlays = Ogre::OverlayManager::getSingleton();
    // Where the game asks which element lies under the pointer, and what it must find there.
    std::vector<std::pair<std::string, std::string>> cases;
    // For each survivor, four icons must be found inside that survivor's tab border, e.g.
    // ItemIcon0 inside TabInnerBorder0.
    for (int survivor = 0; survivor < MediaCatalogue::survivorCount; ++survivor)
        for (const char* icon : {"ItemIcon", "ActionIcon", "BeliefIcon", "CharacterTabIcon"})
            cases.push_back({"TabInnerBorder" + std::to_string(survivor), icon + std::to_string(survivor)});
    for (const char* hotspot : {"IngameMenuResumeHotspot", "IngameMenuHowToHotspot", "IngameMenuExitHotspot",
                                "IngameMenuBackHotspot"})
        cases.push_back({"IngameMenuBackground", hotspot});
    cases.push_back({"NewObjectiveMenuBackground", "NewObjectiveMenuBackHotspot"});
    cases.push_back({"SettingsMenuBackground", "SettingsMenuOptionHotspot"});
    cases.push_back({"SettingsMenuBackground", "SettingsMenuExitHotspot"});
    cases.push_back({"CreditsBackground", "CreditsBackHotspot"});
    for (const char* button : {"BeliefFriendlyPanel", "BeliefImportantPanel", "SpeakFriendlyPanel",
                               "SpeakImportantPanel"})
        cases.push_back({"SocialInteractionPanel", button});

    // Shown and drawn for one frame so the elements' derived positions are worked out before they
    // are read; an overlay not found is only skipped here.
    for (const char* name : {"Overlays/TabInnerBorder", "Overlays/IngameMenu", "Overlays/NewObjectiveMenu",
                             "Overlays/SettingsMenu", "Overlays/Credits", "Overlays/SocialInteraction"})
        if (Ogre::Overlay* overlay = overlays.getByName(name))
            overlay->show();
    game.renderFrame();
    for (const auto& [container, target] : cases)
    {
        ASSERT_TRUE(overlays.hasOverlayElement(container)) << container;
        ASSERT_TRUE(overlays.hasOverlayElement(target)) << target;
        Ogre::OverlayElement* element = overlays.getOverlayElement(target);
        // The middle of the target: its derived left and top plus half its width and height.
        const float x = element->_getDerivedLeft() + element->getWidth() / 2;
        const float y = element->_getDerivedTop() + element->getHeight() / 2;
        // Asks the container which of its elements lies under that point, as the game does for the
        // pointer.
        Ogre::OverlayElement* found = overlays.getOverlayElement(container)->findElementAt(x, y);
        ASSERT_NE(found, nullptr) << target << " is outside " << container;
        // The social menu's captions lie on their buttons and count as the same choice.
        const bool caption = found->getName() + "Panel" == target;
        EXPECT_TRUE(found->getName() == target || caption) << "at " << target << " the pointer finds "
                                                           << found->getName();
        // The middle must lie between 0 and 1 on both axes.
        EXPECT_GE(x, 0.0f);
        EXPECT_LE(x, 1.0f);
        EXPECT_GE(y, 0.0f);
        EXPECT_LE(y, 1.0f);
    }
}

TEST(MediaCatalogue, MaterialsTexturesAndFontsResolve)
{
    engine();
    // Textures and fonts have their own checks; any other entry reaching the end is a material.
    const auto missing = unresolved({Kind::Material, Kind::Texture, Kind::Font}, [](const auto& entry) {
        if (entry.kind == Kind::Texture)
            return textureProblem(entry.name);
        if (entry.kind == Kind::Font)
        {
            const Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(entry.name);
            // An unknown name gives a null pointer, which is reported instead of used.
            if (!font)
                return std::string("no such font");
            font->load();
            // A positive aspect for the glyph of A shows the font loaded its characters.
            return std::string(font->getGlyphAspectRatio('A') > 0 ? "" : "has no glyph for A");
        }
        const Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(entry.name);
        if (!material)
            return std::string("no such material");
        material->load();
        // A material can load yet have no technique the OpenGL renderer supports, which is
        // reported.
        return std::string(material->getSupportedTechniques().empty() ? "no technique this renderer supports" : "");
    });
    EXPECT_TRUE(missing.empty()) << missing.size() << " unresolved:" << joined(missing);
}

TEST(MediaCatalogue, MeshesHaveTheirSkeletonsAnimationsAndBones)
{
    engine();
    // Loads a mesh from the General group, giving a null pointer instead of throwing when it
    // cannot.
    const auto mesh = [](const std::string& name) -> Ogre::MeshPtr {
        try
        {
            return Ogre::MeshManager::getSingleton().load(name, textureGroup);
        }
        catch (const Ogre::Exception&)
        {
            return Ogre::MeshPtr();
        }
    };
    const auto kinds = {Kind::Mesh, Kind::Skeleton, Kind::Animation, Kind::Bone};
    const auto missing = unresolved(kinds, [&](const auto& entry) {
        // A mesh entry names itself; skeleton, animation and bone entries name their mesh as
        // owner.
        const Ogre::MeshPtr found = mesh(entry.kind == Kind::Mesh ? entry.name : entry.owner);
        if (!found)
            return std::string(entry.kind == Kind::Mesh ? "no such mesh" : "its mesh is missing");
        if (entry.kind == Kind::Mesh)
            return std::string();
        // From here on the mesh must link a skeleton: a skeleton entry must match its name, and
        // animations and bones are looked up in it.
        const Ogre::SkeletonPtr skeleton = found->getSkeleton();
        if (!skeleton)
            return std::string("the mesh has no skeleton");
        if (entry.kind == Kind::Skeleton)
            return std::string(skeleton->getName() == entry.name ? "" : "the mesh links " + skeleton->getName());
        if (entry.kind == Kind::Animation)
            return std::string(skeleton->hasAnimation(entry.name) ? "" : "no such animation");
        // Any remaining entry is a bone.
        return std::string(skeleton->hasBone(entry.name) ? "" : "no such bone");
    });
    EXPECT_TRUE(missing.empty()) << missing.size() << " unresolved:" << joined(missing);
}

TEST(MediaCatalogue, CompositorsAttachToTheView)
{
    Engine& game = engine();
    const auto missing = unresolved({Kind::Compositor}, [&](const auto& entry) {
        auto& compositors = Ogre::CompositorManager::getSingleton();
        if (!compositors.resourceExists(entry.name))
            return std::string("no such compositor");
        // Adding creates an instance on the viewport; null means it cannot be added.
        Ogre::CompositorInstance* instance = compositors.addCompositor(game.viewport, entry.name);
        if (!instance)
            return std::string("cannot be added to a viewport");
        compositors.setCompositorEnabled(game.viewport, entry.name, true);
        // A frame is rendered with the compositor switched on, and whether it is still enabled
        // afterwards is what counts.
        game.renderFrame();
        const bool enabled = instance->getEnabled();
        // Removed again so each compositor is tried alone on the viewport.
        compositors.removeCompositor(game.viewport, entry.name);
        return std::string(enabled ? "" : "does not stay enabled on this renderer");
    });
    EXPECT_TRUE(missing.empty()) << missing.size() << " unresolved:" << joined(missing);
}

TEST(MediaCatalogue, SoundsScriptsAndSlidesAreInstalled)
{
    // Needs no engine: only the installed files are checked.
    const auto missing = unresolved({Kind::Sound, Kind::CameraScript, Kind::IntroSlide}, [](const auto& entry) {
        // Sounds lie under assets/sound, camera scripts under assets/scripts, and intro slides
        // under media/intro.
        const fs::path folder = entry.kind == Kind::Sound          ? dataDir / "assets" / "sound"
                                : entry.kind == Kind::CameraScript ? dataDir / "assets" / "scripts"
                                                                   : dataDir / "media" / "intro";
        const fs::path file = folder / entry.name;
        if (!fs::is_regular_file(file))
            return "no file " + file.string();
        // A file of size zero counts as missing too.
        return std::string(fs::file_size(file) > 0 ? "" : "empty file " + file.string());
    });
    EXPECT_TRUE(missing.empty()) << missing.size() << " unresolved:" << joined(missing);
}

TEST(MediaCatalogue, GuiNamesResolve)
{
    Engine& game = engine();
    // Made before bootstrapSystem so that CEGUI uses it as its logger; it is never deleted.
    auto* logger = new GuiErrorCollector();
    // Bootstrapped on the shared engine's window, and destroyed again at the end of this test.
    CEGUI::OgreRenderer::bootstrapSystem(*game.window);
    // Set before any scheme or layout loads, so their files are found in the GUI group.
    CEGUI::Scheme::setDefaultResourceGroup(guiGroup);
    CEGUI::Font::setDefaultResourceGroup(guiGroup);
    CEGUI::WindowManager::setDefaultResourceGroup(guiGroup);
    CEGUI::WidgetLookManager::setDefaultResourceGroup(guiGroup);
    CEGUI::ImageManager::setImagesetDefaultResourceGroup(guiGroup);

    std::vector<std::string> missing;
    std::map<std::string, CEGUI::Window*> layouts;
    // Schemes and layouts load in catalogue order; a layout's widget types come from a scheme, so
    // a layout listed before its scheme fails to load.
    for (const MediaCatalogue::Entry& entry : MediaCatalogue::entries())
    {
        try
        {
            if (entry.kind == Kind::GuiScheme)
                CEGUI::SchemeManager::getSingleton().createFromFile(entry.name);
            else if (entry.kind == Kind::GuiLayout)
                layouts[entry.name] = CEGUI::WindowManager::getSingleton().loadLayoutFromFile(entry.name);
        }
        catch (const CEGUI::Exception& error)
        {
            // A file that fails to load is recorded with CEGUI's message and the loop goes on.
            missing.push_back(entry.name + ": " + error.getMessage().c_str());
        }
    }
    const auto unresolvedGui = unresolved({Kind::GuiImage, Kind::GuiFont, Kind::GuiWindow}, [&](const auto& entry) {
        if (entry.kind == Kind::GuiImage)
            return std::string(CEGUI::ImageManager::getSingleton().isDefined(entry.name) ? "" : "no such image");
        if (entry.kind == Kind::GuiFont)
            return std::string(CEGUI::FontManager::getSingleton().isDefined(entry.name) ? "" : "no such font");
        // A window entry's owner is its layout's file name; a layout that threw never got an entry
        // in the map.
        const auto layout = layouts.find(entry.owner);
        if (layout == layouts.end() || !layout->second)
            return std::string("its layout did not load");
        // The window is searched for by name among all of the layout's descendants.
        return std::string(layout->second->getChildRecursive(entry.name) ? "" : "no such window");
    });
    missing.insert(missing.end(), unresolvedGui.begin(), unresolvedGui.end());
    // One frame is rendered with the GUI, so errors logged while drawing count too.
    game.renderFrame();
    EXPECT_TRUE(missing.empty()) << missing.size() << " unresolved:" << joined(missing);
    EXPECT_TRUE(logger->errors.empty()) << "the GUI logged:" << joined(logger->errors);
    // Tears down the CEGUI system and renderer made above; the engine itself stays for the other
    // tests.
    CEGUI::OgreRenderer::destroySystem();
}
