// quellmark-meshpreview --out FOLDER [--data FOLDER] [--survivors] [--doors] [--items] [--book]
//                       [--mesh NAME]... [--camera X Y Z W QX QY QZ [--spread N]]...
// Renders the mesh kit with the game's materials and effects into PNG pictures (needs a
// display; under CI run it through tools/with-display.sh). With no choice it renders all:
//   survivor<i>_<animation>.png  four moments of each animation of each survivor;
//   door_<material>.png, door_<material>_hl.png  a door of each material, normal and highlighted;
//   item_<mesh>.png  each item with the cel shading material, and item_<mesh>_hl.png for a few;
//   book_closed.png, book_open.png  the menu set from the menu camera's default view;
//   camera_<k>.png  the open menu set seen from the k-th --camera node position and orientation
//                   (a camera script's key frame), with the first N sheets turned (--spread N);
//   overlays_<k>.png  the overlays of the k-th --overlays list (names joined by commas) shown
//                     together over an empty view, as the game lays them out.
// Exit status 1 when the engine logged an error while loading or drawing.
#include <OgreAnimationState.h>
#include <OgreCamera.h>
#include <OgreCompositorManager.h>
#include <OgreConfigFile.h>
#include <OgreEntity.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreRenderTexture.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <Overlay/OgreFontManager.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreOverlaySystem.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
// Animation names looked up on every survivor mesh. With 4 survivors they yield 44 pictures.
const char* const animations[] = {"idle",     "walk",     "walk_with_object",   "push_object", "turn_left", "get_object",
                                  "lay_down", "barricade", "demolish_barricade", "speak",       "panic"};
// Item meshes loaded as NAME.mesh. Each name appears once, which keeps the cloned material names
// distinct.
const char* const items[] = {"plank",    "planks_bundle", "board",   "beam",      "metal_sheet", "crate",   "kitchen_table",
                             "chair",    "wardrobe",      "sofa",    "bookcase",  "mattress",    "fridge",  "hammer",
                             "toolbox",  "wrench",        "jerrycan", "crowbar",  "saw",         "car_battery", "tyre",
                             "car_jack", "key",           "radio",   "flare",     "flare_lit",   "bus_broken", "bus",
                             "helicopter"};

// Counts engine log lines that look like errors; main turns a nonzero count into exit status 1
// even when nothing threw.
class ErrorCounter : public Ogre::LogListener
{
public:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool, const Ogre::String&, bool&) override
    {
        // Matching is case-sensitive. A critical message, or text containing Error, EXCEPTION or
        // error:, counts, but a lone lowercase error does not.
        if (level == Ogre::LML_CRITICAL || message.find("Error") != Ogre::String::npos || message.find("EXCEPTION") != Ogre::String::npos ||
            message.find("error:") != Ogre::String::npos)
        {
            std::cerr << "engine: " << message << '\n';
            ++count;
        }
    }
    int count = 0;
};

// Owns the engine for the whole run: a hidden window for the GL context, one 960×540 render
// texture that every Stage draws into, and the error counter fed by the log.
class Preview
{
public:
    Preview(const std::filesystem::path& data, std::filesystem::path out) : mOut(std::move(out))
    {
        // The log file goes into the output folder, so main creates that folder first. The
        // listener is attached before the Root exists, so it also sees the startup messages.
        mLogs.createLog((mOut / "meshpreview.log").string(), true, false, false)->addListener(&mErrors);
        // Plugins come from plugins.cfg in the data folder, and the render system is picked by
        // name rather than through a config dialog.
        mRoot = std::make_unique<Ogre::Root>((data / "plugins.cfg").string(), "", "");
        Ogre::RenderSystem* gl = mRoot->getRenderSystemByName("OpenGL Rendering Subsystem");
        if (!gl)
            throw std::runtime_error("the OpenGL render system did not load from " + (data / "plugins.cfg").string());
        mRoot->setRenderSystem(gl);
        mOverlays = std::make_unique<Ogre::OverlaySystem>();
        // No automatic window is created. The 64×64 hidden window below only provides a GL
        // context; pictures never come from it.
        mRoot->initialise(false);
        Ogre::NameValuePairList options{{"hidden", "true"}};
        mWindow = mRoot->createRenderWindow("quellmark-meshpreview", 64, 64, false, &options);

        Ogre::ConfigFile resources;
        // Each section is a resource group, each key an archive type and each value a location.
        // Relative locations are joined to the data folder; absolute ones are kept as they are.
        resources.load((data / "quellmark.cfg").string(), "\t:=", true);
        for (const auto& [group, settings] : resources.getSettingsBySection())
            for (const auto& [type, location] : settings)
            {
                const std::filesystem::path path = std::filesystem::path(location).is_absolute() ? std::filesystem::path(location) : data / location;
                Ogre::ResourceGroupManager::getSingleton().addResourceLocation(path.string(), type, group);
            }
        // Parses the scripts of every group, so materials, compositors and overlays can be found
        // by name afterwards.
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
        // Fonts are loaded now, so overlay text has its font ready when an overlays picture is
        // shot.
        for (const auto& [name, font] : Ogre::FontManager::getSingleton().getResourceIterator())
            font->load();

        // 960×540 matches the cameras' 16:9 aspect ratio. The format has no alpha, so the
        // background colour fills the picture.
        mTexture = Ogre::TextureManager::getSingleton().createManual("PreviewTarget", "General", Ogre::TEX_TYPE_2D, 960,
                                                                       540, 0, Ogre::PF_R8G8B8, Ogre::TU_RENDERTARGET);
        mTarget = mTexture->getBuffer()->getRenderTarget();
        // The target renders only when Stage::shoot calls update.
        mTarget->setAutoUpdated(false);
    }

    // Releases the texture and the overlay system before the Root they depend on shuts down.
    ~Preview()
    {
        mTexture.reset();
        mOverlays.reset();
        mRoot.reset();
    }

    int errors() const { return mErrors.count; }

    void survivors()
    {
        // One picture per survivor and animation. It shows four copies along z at -1.65, -0.55,
        // 0.55 and 1.65, frozen at 0, 1/4, 1/2 and 3/4 of the animation's length.
        for (int index = 0; index < 4; ++index)
            for (const char* animation : animations)
            {
                Stage stage(*this, {3.5f, 1.5f, 1.0f}, {0, 0.85f, 0}, true);
                const std::string mesh = "survivor" + std::to_string(index) + ".mesh";
                for (int k = 0; k < 4; ++k)
                {
                    Ogre::Entity* body = stage.place(mesh, {0, 0, -1.65f + 1.1f * k});
                    Ogre::AnimationState* state = body->getAnimationState(animation);
                    state->setEnabled(true);
                    state->setTimePosition(state->getLength() * k / 4.0f);
                    // Poses the skeleton from the enabled state at once, so the shot shows the
                    // chosen moment.
                    body->getSkeleton()->setAnimationState(*body->getAllAnimationStates());
                    const std::string hand = "Bip01 L Hand" + std::to_string(index);
                    // Each survivor must carry the hand bone numbered by its own index; a missing
                    // one stops the run.
                    if (!body->getSkeleton()->hasBone(hand))
                        throw std::runtime_error(mesh + " has no bone " + hand);
                }
                stage.shoot("survivor" + std::to_string(index) + "_" + animation + ".png");
            }
    }

    void doors()
    {
        // Six pictures: three materials, each plain and highlighted. The highlighted ones only
        // swap in the _hl textures.
        for (const std::string material : {"wood", "metal", "reinforced"})
            for (const bool highlighted : {false, true})
            {
                Stage stage(*this, {0.9f, 1.3f, 3.4f}, {0, 1.1f, 0}, true);
                stage.place("wall_plaster_door_3m.mesh", {0, 0, 0});
                const std::string suffix = highlighted ? "_hl.jpg" : ".jpg";
                doorPart(stage.place("door_model.mesh", {0, 0, 0}), "door_" + material + suffix);
                doorPart(stage.place("doorframe_model.mesh", {0, 0, 0}), "door_frame_" + material + suffix);
                stage.shoot("door_" + material + (highlighted ? "_hl" : "") + ".png");
            }
    }

    void itemPictures()
    {
        const std::set<std::string> highlightedToo = {"plank", "wardrobe", "radio", "bus"};
        for (const char* item : items)
            for (const bool highlighted : {false, true})
            {
                if (highlighted && !highlightedToo.count(item))
                    continue;
                const Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load(std::string(item) + ".mesh", "General");
                const Ogre::Vector3 size = mesh->getBounds().getSize();
                // The camera scales with the largest side, at least 0.3. A 2 × 0.05 × 0.1 item
                // gives reach 2, an eye at (2.86, 2.08, 2.6) and a target at 0.45 of its height.
                const float reach = std::max({size.x, size.y, size.z, 0.3f});
                Stage stage(*this, Ogre::Vector3(1.1f, 0.8f, 1.0f) * reach * 1.3f, {0, size.y * 0.45f, 0}, true);
                Ogre::Entity* entity = stage.place(std::string(item) + ".mesh", {0, 0, 0});
                celShade(entity, std::string(item), highlighted);
                stage.shoot(std::string("item_") + item + (highlighted ? "_hl" : "") + ".png");
            }
    }

    void book()
    {
        for (const bool open : {false, true})
        {
            // The lookAt toward the origin is overridden by the explicit menu orientation. There
            // are no post effects, and no sheet is turned.
            Stage stage(*this, {0, 2000, 1100}, {0, 0, 0}, false);
            stage.camera->getParentSceneNode()->setOrientation(Ogre::Quaternion(0.76484197f, -0.64421803f, 0, 0));
            menuSet(stage, open, 0);
            stage.shoot(open ? "book_open.png" : "book_closed.png");
        }
    }

    void view(const Ogre::Vector3& position, const Ogre::Quaternion& orientation, int spread, const std::string& file)
    {
        // Passing the position as the target skips lookAt, so the command-line orientation alone
        // sets the view.
        Stage stage(*this, position, position, false);
        stage.camera->getParentSceneNode()->setOrientation(orientation);
        menuSet(stage, true, spread);
        stage.shoot(file);
    }

    void overlays(const std::vector<std::string>& names, const std::string& file)
    {
        Stage stage(*this, {0, 0, 1}, {0, 0, 0}, false);
        // Only this scene draws overlays, through the overlay system acting as a render queue
        // listener.
        stage.scene->addRenderQueueListener(mOverlays.get());
        std::vector<Ogre::Overlay*> shown;
        for (const std::string& name : names)
        {
            Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName(name);
            // An unknown name, including an empty one from the comma split, stops the run.
            if (!overlay)
                throw std::runtime_error("no overlay named " + name);
            overlay->show();
            shown.push_back(overlay);
        }
        stage.shoot(file);
        // Hidden again so the next overlays picture shows only its own list.
        for (Ogre::Overlay* overlay : shown)
            overlay->hide();
    }

    void mesh(const std::string& name)
    {
        const Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load(name, "General");
        const Ogre::AxisAlignedBox bounds = mesh->getBounds();
        // The eye sits at the centre plus (0.8, 0.6, 0.9) times the box diagonal, with the
        // diagonal taken as at least 0.3. A diagonal of 2 puts the eye about 2.69 units from the
        // centre.
        const float reach = std::max(bounds.getSize().length(), 0.3f);
        Stage stage(*this, bounds.getCenter() + Ogre::Vector3(0.8f, 0.6f, 0.9f) * reach, bounds.getCenter(), true);
        stage.place(name, {0, 0, 0});
        // a.mesh gives a.png, so two --mesh options with the same name overwrite each other.
        stage.shoot(std::filesystem::path(name).stem().string() + ".png");
    }

private:
    // A scene with a camera, a key light and the game's post effects, shot into a picture.
    struct Stage
    {
        // Only one Stage may exist at a time, because all of them share the Preview's target and
        // the destructor removes every viewport on it.
        Stage(Preview& preview, const Ogre::Vector3& eye, const Ogre::Vector3& target, bool effects) : owner(preview)
        {
            // A fresh scene manager per picture, so the fixed camera and node names never clash
            // and nothing from the previous picture remains.
            scene = preview.mRoot->createSceneManager();
            scene->setAmbientLight(Ogre::ColourValue(0.45f, 0.45f, 0.5f));
            Ogre::Light* light = scene->createLight();
            light->setType(Ogre::Light::LT_DIRECTIONAL);
            scene->getRootSceneNode()->createChildSceneNode()->attachObject(light);
            light->getParentSceneNode()->setDirection(Ogre::Vector3(-0.5f, -1.0f, -0.4f).normalisedCopy(),
                                                      Ogre::Node::TS_WORLD);
            camera = scene->createCamera("camera");
            // A far eye gets a deep range. The book's eye at (0, 2000, 1100) is about 2282 units
            // out and gets 100 to 20000; a small item's eye gets 0.05 to 200.
            camera->setNearClipDistance(eye.length() > 100 ? 100 : 0.05f);
            camera->setFarClipDistance(eye.length() > 100 ? 20000 : 200);
            camera->setAspectRatio(16.0f / 9.0f);
            Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode("camera_node", eye);
            node->attachObject(camera);
            // lookAt at the eye itself has no direction, so it is skipped and the caller sets the
            // orientation.
            if (eye != target)
                node->lookAt(target, Ogre::Node::TS_WORLD);
            viewport = preview.mTarget->addViewport(camera);
            viewport->setBackgroundColour(Ogre::ColourValue(0.16f, 0.2f, 0.28f));
            if (effects)
                for (const char* name : {"Sharpen Edges", "Bloom"})
                {
                    // A null result is treated as a compositor of that name not found among the
                    // resources.
                    if (!Ogre::CompositorManager::getSingleton().addCompositor(viewport, name))
                        throw std::runtime_error(std::string("the compositor ") + name + " is missing");
                    Ogre::CompositorManager::getSingleton().setCompositorEnabled(viewport, name, true);
                }
        }

        ~Stage()
        {
            // The compositor chain goes before the viewport it is attached to; then the scene
            // manager takes the camera, light and entities with it.
            Ogre::CompositorManager::getSingleton().removeCompositorChain(viewport);
            owner.mTarget->removeAllViewports();
            owner.mRoot->destroySceneManager(scene);
        }

        Ogre::Entity* place(const std::string& mesh, const Ogre::Vector3& at)
        {
            Ogre::Entity* entity = scene->createEntity(mesh);
            scene->getRootSceneNode()->createChildSceneNode(at)->attachObject(entity);
            return entity;
        }

        void shoot(const std::string& file)
        {
            // Renders now, since the target is not auto-updated, then saves the frame; the image
            // format follows the file name's extension.
            owner.mTarget->update();
            owner.mTarget->writeContentsToFile((owner.mOut / file).string());
            std::cout << (owner.mOut / file).string() << '\n';
        }

        Preview& owner;
        Ogre::SceneManager* scene;
        Ogre::Camera* camera;
        Ogre::Viewport* viewport;
    };

    // Table, book and pages as the menu places them; the first `spread` sheets lie turned over
    // on the left, mirrored about the pages' hinge (x = 0, y = 31.55).
    static void menuSet(Stage& stage, bool open, int spread)
    {
        stage.place("table.mesh", {0, 0, 0});
        Ogre::Entity* book = stage.place("book.mesh", {0, 0, 0});
        // Sixteen faces make eight sheets, with face / 2 giving the sheet. With spread 3, faces 0
        // to 5 are turned.
        for (int face = 0; face < 16; ++face)
        {
            Ogre::Entity* page = stage.place("book_page_" + std::to_string(face) + ".mesh", {0, 0, 0});
            if (face / 2 < spread)
            {
                // Turning 180° about z and lifting by twice the hinge height maps (x, y) to (-x,
                // 63.1 - y), so a point at y = 40 lands at y = 23.1.
                page->getParentSceneNode()->setPosition(0, 2 * 31.55f, 0);
                page->getParentSceneNode()->setOrientation(Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Z));
            }
        }
        Ogre::AnimationState* opening = book->getAnimationState("open");
        opening->setEnabled(true);
        // Without this, a time position equal to the length would wrap to 0 and the open book
        // would show closed.
        opening->setLoop(false);
        opening->setTimePosition(open ? opening->getLength() : 0);
        book->getSkeleton()->setAnimationState(*book->getAllAnimationStates());
    }

    // As a door does: a clone of the part's material, self-lit, with the material's picture.
    void doorPart(Ogre::Entity* entity, const std::string& picture)
    {
        Ogre::SubEntity* sub = entity->getSubEntity(0);
        // Only the first sub-entity's first pass changes. The clone name includes the picture,
        // which differs in each door shot.
        Ogre::MaterialPtr clone = sub->getMaterial()->clone(entity->getName() + "_" + picture);
        Ogre::Pass* pass = clone->getTechnique(0)->getPass(0);
        // A material with no texture unit has nothing to replace, so the run stops.
        if (pass->getNumTextureUnitStates() == 0)
            throw std::runtime_error(entity->getMesh()->getName() + ": its material " + sub->getMaterialName() +
                                     " has no picture");
        pass->setSelfIllumination(0.5f, 0.5f, 0.5f);
        pass->getTextureUnitState(0)->setTextureName(picture);
        sub->setMaterial(clone);
    }

    // As an item does: each sub-mesh gets a clone of the cel shading with its picture on unit 3.
    void celShade(Ogre::Entity* entity, const std::string& name, bool highlighted)
    {
        const Ogre::MaterialPtr cel = Ogre::MaterialManager::getSingleton().getByName("Examples/CelShadingTextured");
        if (!cel)
            throw std::runtime_error("Examples/CelShadingTextured is missing");
        // Units 0 to 2 of the cel pass take the _hl diffuse, specular and edge pictures when
        // highlighted; unit 3 takes the item's own picture.
        for (unsigned i = 0; i < entity->getNumSubEntities(); ++i)
        {
            Ogre::SubEntity* sub = entity->getSubEntity(i);
            Ogre::MaterialPtr clone = cel->clone(name + "_cel_" + std::to_string(i) + (highlighted ? "_hl" : ""));
            Ogre::Pass* pass = clone->getTechnique(0)->getPass(0);
            Ogre::Pass* own = sub->getMaterial()->getTechnique(0)->getPass(0);
            // A sub-mesh whose material has no texture drops unit 3 from its clone instead of
            // keeping the template's picture.
            if (own->getNumTextureUnitStates() > 0)
                pass->getTextureUnitState(3)->setTextureName(own->getTextureUnitState(0)->getTextureName());
            else
                pass->removeTextureUnitState(3);
            if (highlighted)
            {
                pass->getTextureUnitState(0)->setTextureName("cel_shading_diffuse_hl.png");
                pass->getTextureUnitState(1)->setTextureName("cel_shading_specular_hl.png");
                pass->getTextureUnitState(2)->setTextureName("cel_shading_edge_hl.png");
            }
            sub->setMaterial(clone);
        }
    }

    // Declared before mRoot, so the log manager is built first and the Root uses it.
    Ogre::LogManager mLogs;
    ErrorCounter mErrors;
    std::filesystem::path mOut;
    std::unique_ptr<Ogre::Root> mRoot;
    std::unique_ptr<Ogre::OverlaySystem> mOverlays;
    Ogre::RenderWindow* mWindow = nullptr;
    Ogre::TexturePtr mTexture;
    Ogre::RenderTarget* mTarget = nullptr;
};

int usage()
{
    std::cerr << "usage: quellmark-meshpreview --out FOLDER [--data FOLDER] [--survivors] [--doors] [--items] [--book] "
                 "[--mesh NAME]... [--camera X Y Z W QX QY QZ [--spread N]]... [--overlays NAME[,NAME]...]...\n";
    return 2;
}
}

int main(int argc, char** argv)
{
    std::filesystem::path out, data = QUELLMARK_BUILD_DATA_DIR;
    std::set<std::string> chosen;
    std::vector<std::string> meshes;
    struct View
    {
        Ogre::Vector3 position;
        Ogre::Quaternion orientation;
        int spread = 0;
    };
    std::vector<View> views;
    std::vector<std::vector<std::string>> overlayLists;
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
        // --camera needs seven numbers: position x y z, then the quaternion as w x y z. With fewer
        // left, it falls through to the usage.
        if (option == "--camera" && i + 7 < argc)
        {
            float v[7];
            for (float& value : v)
            {
                const char* text = argv[++i];
                char* end = nullptr;
                value = std::strtof(text, &end);
                // Each number must parse whole, so 1.5x or an empty argument prints the usage.
                if (end == text || *end != '\0')
                    return usage();
            }
            views.push_back({{v[0], v[1], v[2]}, Ogre::Quaternion(v[3], v[4], v[5], v[6]), 0});
        }
        else if (option == "--spread" && i + 1 < argc && !views.empty())
        {
            const std::string value = argv[++i];
            // --spread applies to the latest --camera and takes one digit from 0 to 8, with 8
            // turning all eight sheets. Before any --camera it is a usage error.
            if (value.size() != 1 || value[0] < '0' || value[0] > '8')
                return usage();
            views.back().spread = value[0] - '0';
        }
        else if ((option == "--out" || option == "--data" || option == "--mesh") && i + 1 < argc)
        {
            const std::string value = argv[++i];
            if (option == "--out")
                out = value;
            else if (option == "--data")
                data = value;
            else
                meshes.push_back(value);
        }
        else if (option == "--overlays" && i + 1 < argc)
        {
            std::vector<std::string> names;
            std::string list = argv[++i];
            // Splits on commas and keeps empty pieces: a,b,c gives a, b and c, while a,,b gives a,
            // an empty name and b.
            for (std::size_t comma; (comma = list.find(',')) != std::string::npos; list.erase(0, comma + 1))
                names.push_back(list.substr(0, comma));
            names.push_back(list);
            overlayLists.push_back(names);
        }
        else if (option == "--survivors" || option == "--doors" || option == "--items" || option == "--book")
            chosen.insert(option);
        else
            return usage();
    }
    if (out.empty())
        return usage();
    // Everything is rendered only when no choice is given; --mesh, --camera or --overlays alone
    // also switch the default sets off.
    const bool all = chosen.empty() && meshes.empty() && views.empty() && overlayLists.empty();
    try
    {
        std::filesystem::create_directories(out);
        Preview preview(data, out);
        // Pictures come in this fixed order whatever the order of the arguments.
        if (all || chosen.count("--survivors"))
            preview.survivors();
        if (all || chosen.count("--doors"))
            preview.doors();
        if (all || chosen.count("--items"))
            preview.itemPictures();
        if (all || chosen.count("--book"))
            preview.book();
        for (const std::string& mesh : meshes)
            preview.mesh(mesh);
        for (std::size_t k = 0; k < views.size(); ++k)
            preview.view(views[k].position, views[k].orientation, views[k].spread, "camera_" + std::to_string(k) + ".png");
        for (std::size_t k = 0; k < overlayLists.size(); ++k)
            preview.overlays(overlayLists[k], "overlays_" + std::to_string(k) + ".png");
        // Errors from the whole run are counted, so pictures written despite a logged error still
        // fail the run.
        if (preview.errors())
        {
            std::cerr << "quellmark-meshpreview: the engine reported " << preview.errors() << " error(s)\n";
            return 1;
        }
    }
    catch (const std::exception& error)
    {
        // Ogre's exceptions derive from std::exception, so engine failures land here too and also
        // give status 1.
        std::cerr << "quellmark-meshpreview: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
