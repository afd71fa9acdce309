/*
 * Builds an Ogre scene from a dotScene XML file and hands the game objects it recognises to a
 * level-object sink. loadScene reads the resource, measures its nesting before TinyXML parses it,
 * and then walks the root element. Nodes are built recursively, and each entity is first offered
 * to the recogniser and becomes scenery only when the recogniser returns true. After the nodes
 * come the recogniser's finish, the environment, and a top-level light and camera. The file name,
 * group, scene manager, prefix, attach node and recogniser are set by loadScene and read by every
 * process method during that call. Each problem is logged and reported to the sink as Unreadable,
 * Rejected or Engine.
 */
#include "level/DotSceneLoader.h"

#include "level/LevelObjectRecogniser.h"
#include "level/LevelObjectSink.h"
#include "level/XmlInput.h"
#include "level/XmlNesting.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreLight.h>
#include <OgreLogManager.h>
#include <OgreMeshManager.h>
#include <OgreParticleSystem.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace
{
// Writes one line to the default Ogre log. Every problem below is also reported to the sink, so
// the log is not the only record.
void log(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage(line);
}

// Only a missing attribute takes the default; an attribute written as "" comes back as the empty
// string.
std::string text(const TiXmlElement& element, const char* name, const std::string& defaultValue = "")
{
    const char* value = element.Attribute(name);
    return value == nullptr ? defaultValue : std::string(value);
}

// A number that does not parse reads as 0; a missing one takes the default.
float real(const TiXmlElement& element, const char* name, float defaultValue)
{
    const char* value = element.Attribute(name);
    return value == nullptr ? defaultValue : Ogre::StringConverter::parseReal(value, 0.0f);
}

// Only the exact text "true" reads as true: "True", "1" or "yes" read as false, and only a missing
// attribute takes the default.
bool flag(const TiXmlElement& element, const char* name, bool defaultValue)
{
    const char* value = element.Attribute(name);
    return value == nullptr ? defaultValue : std::string(value) == "true";
}

// Ogre::Angle reads the number in Ogre's current angle unit (degrees by default), so 90 becomes
// about 1.5708 radians here.
Ogre::Radian angle(float value)
{
    return Ogre::Radian(Ogre::Angle(value));
}

// What the load does without an element whose numbers are refused, unless the caller says.
std::string orElementIgnored(const TiXmlElement& element, const std::string& ignored)
{
    // For a position element with no caller text this gives "the position element is ignored".
    return ignored.empty() ? "the " + element.ValueStr() + " element is ignored" : ignored;
}

// Visits only direct children with this tag, in document order. Children with other tags are
// skipped, and so are grandchildren.
template <typename Visit>
void forEachChild(const TiXmlElement& element, const char* name, Visit visit)
{
    for (const TiXmlElement* child = element.FirstChildElement(name); child != nullptr;
         child = child->NextSiblingElement(name))
        visit(*child);
}
}

// The sink is held by reference, so it must outlive the loader and every loadScene call.
DotSceneLoader::DotSceneLoader(LevelObjectSink& sink) : mSink(sink)
{
}

DotSceneLoader::~DotSceneLoader() = default;

std::string DotSceneLoader::where(const TiXmlElement& element) const
{
    return mFileName + " line " + std::to_string(element.Row());
}

// Engine problems are objects or settings that the engine refused; reportRejected below is for
// numbers the loader refused itself.
void DotSceneLoader::reportEngineProblem(const TiXmlElement& element, const std::string& object,
                                         const std::string& message)
{
    mSink.reportProblem({LevelProblem::Kind::Engine, mFileName, element.Row(), object, message});
}

// Used by finiteAttributes and parseQuaternion when a number is not finite or a rotation has no
// length.
void DotSceneLoader::reportRejected(const TiXmlElement& element, const std::string& object, const std::string& message)
{
    mSink.reportProblem({LevelProblem::Kind::Rejected, mFileName, element.Row(), object, message});
}

void DotSceneLoader::loadScene(const std::string& fileName, const std::string& groupName,
                               Ogre::SceneManager* sceneManager, Ogre::SceneNode* attachNode,
                               const std::string& prefix)
{
    // Any directory part is dropped: "maps/a/level.scene" opens "level.scene" in the group, and
    // the same base name appears in every message.
    mFileName = std::filesystem::path(fileName).filename().string();
    mGroupName = groupName;
    mSceneManager = sceneManager;
    mPrefix = prefix;
    // The static and dynamic name lists start empty on each load, so they describe only the latest
    // file.
    mStaticObjects.clear();
    mDynamicObjects.clear();

    // Reports a file that cannot be used at all. The problem names no object, and row 0 stands for
    // a failure without a place.
    const auto unreadable = [&](const std::string& line, int row, const std::string& message) {
        log(line);
        LevelProblem problem;
        problem.kind = LevelProblem::Kind::Unreadable;
        problem.file = mFileName;
        problem.line = row;
        problem.message = message;
        mSink.reportProblem(problem);
    };

    TiXmlDocument document;
    // The nesting is measured on the raw text before parsing, and a file that is too deep is never
    // handed to TinyXML. It is reported further down, outside the try.
    XmlNesting::Depth nesting;
    try
    {
        // openResource throws when the file is not in the group. Ogre exceptions derive from
        // std::exception, so the catch below takes them together with other failures.
        const Ogre::DataStreamPtr stream =
            Ogre::ResourceGroupManager::getSingleton().openResource(mFileName, mGroupName);
        const std::string content = stream->getAsString();
        stream->close();
        nesting = XmlNesting::measure(content);
        if (!nesting.tooDeep)
            document.Parse(XmlInput::padded(content).c_str());
    }
    catch (const std::exception& error)
    {
        const std::string message = "cannot read " + mFileName + " from group " + mGroupName + ": " + error.what();
        unreadable("[DotSceneLoader] Error creating TiXmlDocument: " + message, 0, message);
        return;
    }
    // nesting.line points at the element that passed the limit, so the report carries that line.
    if (nesting.tooDeep)
    {
        const std::string message = "elements are nested deeper than " + std::to_string(XmlNesting::limit) +
                                    " levels at line " + std::to_string(nesting.line);
        unreadable("[DotSceneLoader] The TiXmlDocument reported an error: " + mFileName + ": " + message, nesting.line,
                   message);
        return;
    }
    // A document that parses but has no root element, for instance one with only a declaration or
    // comments, is also unreadable.
    if (document.Error() || document.RootElement() == nullptr)
    {
        const std::string reason = document.Error() ? document.ErrorDesc() : "the file has no root element";
        const int row = document.Error() ? document.ErrorRow() : 0;
        // TinyXML gives no place for some errors (an empty document, a stray byte at the start).
        const std::string message =
            row > 0 ? reason + " at line " + std::to_string(row) + ", column " + std::to_string(document.ErrorCol())
                    : reason;
        unreadable("[DotSceneLoader] The TiXmlDocument reported an error: " + mFileName + ": " + message, row,
                   message);
        return;
    }

    // Set only after a successful parse, so a failed load never touches the scene.
    mAttachNode = attachNode != nullptr ? attachNode : mSceneManager->getRootSceneNode();
    // The recogniser lives only while processScene runs, and processEntity relies on it being set.
    mRecogniser = std::make_unique<LevelObjectRecogniser>(mSink, mFileName);
    processScene(*document.RootElement());
    mRecogniser.reset();
}

// The root's attributes only feed the log line. Only the first nodes, environment, light and
// camera children of the root are read.
void DotSceneLoader::processScene(const TiXmlElement& root)
{
    std::string line = "[DotSceneLoader] Parsing dotScene file with version " + text(root, "formatVersion", "unknown");
    // Each optional attribute is appended only when present. A root with ID="a" and author="b"
    // logs "..., id a, author b".
    for (const auto& [attribute, label] : {std::pair{"ID", ", id "}, std::pair{"sceneManager", ", scene manager "},
                                           std::pair{"minOgreVersion", ", min. Ogre version "},
                                           std::pair{"author", ", author "}})
        if (root.Attribute(attribute) != nullptr)
            line += label + text(root, attribute);
    log(line);

    if (const TiXmlElement* nodes = root.FirstChildElement("nodes"))
        processNodes(*nodes);
    // finish runs after every node and entity has been offered, even when the file has no nodes
    // element, and before the environment, light and camera are built.
    mRecogniser->finish();
    if (const TiXmlElement* environment = root.FirstChildElement("environment"))
        processEnvironment(*environment);
    if (const TiXmlElement* light = root.FirstChildElement("light"))
        processLight(*light, nullptr);
    if (const TiXmlElement* camera = root.FirstChildElement("camera"))
        processCamera(*camera, nullptr);
}

// The top-level nodes are built first. The nodes element's own position, rotation and scale then
// move the attach node itself, which carries every top-level node with it.
void DotSceneLoader::processNodes(const TiXmlElement& nodes)
{
    forEachChild(nodes, "node", [&](const TiXmlElement& node) { processNode(node, nullptr); });
    placeNode(nodes, *mAttachNode, "nodes");
}

// Each of the three transforms is applied separately. A refused or identity-only rotation leaves
// the others in place, and a missing x, y or z throws out through requiredAttribute.
void DotSceneLoader::placeNode(const TiXmlElement& element, Ogre::SceneNode& node, const std::string& object)
{
    if (const TiXmlElement* position = element.FirstChildElement("position"))
        if (const auto value = parseVector3(*position, object))
        {
            node.setPosition(*value);
            // setInitialState records the node's current transform as its initial one, so
            // resetting the node returns it to the pose in the file.
            node.setInitialState();
        }
    if (const TiXmlElement* rotation = element.FirstChildElement("rotation"))
        if (const auto value = parseQuaternion(*rotation, object))
        {
            node.setOrientation(*value);
            node.setInitialState();
        }
    if (const TiXmlElement* scale = element.FirstChildElement("scale"))
        if (const auto value = parseVector3(*scale, object))
        {
            node.setScale(*value);
            node.setInitialState();
        }
}

void DotSceneLoader::processNode(const TiXmlElement& element, Ogre::SceneNode* parent)
{
    // The prefix goes before every name. With a prefix "a_" and no name attribute the node is
    // still named "a_", and it is unnamed only when both are empty.
    const std::string name = mPrefix + text(element, "name");
    Ogre::SceneNode* const holder = parent != nullptr ? parent : mAttachNode;

    Ogre::SceneNode* node = nullptr;
    // The size tests ask for at least one character after "ItemLocation_" (13 characters) or
    // "ItemLocationCharacterNode_" (26). The tests look at the prefixed name, so a non-empty
    // prefix keeps a node out of these cases.
    try
    {
        // Item locations and their stand points create nodes of their own names: the loader's
        // nodes for them take another name, directly under the attach node.
        if (name.empty())
            node = holder->createChildSceneNode();
        else if ((name.size() >= 14 && name.starts_with("ItemLocation_")) ||
                 (name.size() >= 27 && name.starts_with("ItemLocationCharacterNode_")))
            node = mAttachNode->createChildSceneNode("FakeNode" + name);
        else if (name == "Hidden_item_location")
            node = mAttachNode->createChildSceneNode("FakeNodeHidden_item_location");
        else
            node = holder->createChildSceneNode(name);
    }
    catch (const Ogre::Exception& error)
    {
        // Every engine exception in creating the node, such as a name already used in the scene,
        // is rethrown as ERR_DUPLICATE_ITEM with the file and line. Nothing catches it here, so it
        // ends the whole load.
        OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "[DotSceneLoader] Node " + name + " (" + where(element) + "): " +
                                           error.getDescription(), "DotSceneLoader::processNode");
    }

    // The node is placed before its look target is processed, so lookAt turns it from its position
    // in the file.
    placeNode(element, *node, name);
    if (const TiXmlElement* lookTarget = element.FirstChildElement("lookTarget"))
        processLookTarget(*lookTarget, node);
    if (const TiXmlElement* trackTarget = element.FirstChildElement("trackTarget"))
        processTrackTarget(*trackTarget, node);

    // Children are built tag by tag: first every child node, then the entities, lights, cameras
    // and particle systems. The groups are therefore created in this order, whatever their order
    // in the file.
    forEachChild(element, "node", [&](const TiXmlElement& child) { processNode(child, node); });
    forEachChild(element, "entity", [&](const TiXmlElement& child) { processEntity(child, node); });
    forEachChild(element, "light", [&](const TiXmlElement& child) { processLight(child, node); });
    forEachChild(element, "camera", [&](const TiXmlElement& child) { processCamera(child, node); });
    forEachChild(element, "particleSystem", [&](const TiXmlElement& child) { processParticleSystem(child, node); });
}

void DotSceneLoader::processLookTarget(const TiXmlElement& element, Ogre::SceneNode* node)
{
    const std::string nodeName = text(element, "nodeName");
    const std::string relativeTo = text(element, "relativeTo");
    // Any relativeTo other than "local" or "world", including a missing one, leaves the parent
    // space.
    Ogre::Node::TransformSpace space = Ogre::Node::TS_PARENT;
    if (relativeTo == "local")
        space = Ogre::Node::TS_LOCAL;
    else if (relativeTo == "world")
        space = Ogre::Node::TS_WORLD;

    const std::string keeps = "the node keeps its orientation";
    const TiXmlElement* position = element.FirstChildElement("position");
    // Both vectors are parsed before either result is checked, so a bad position and a bad
    // direction are both reported before the return.
    const auto target = position != nullptr ? parseVector3(*position, node->getName(), keeps) : Ogre::Vector3::ZERO;
    const TiXmlElement* direction = element.FirstChildElement("localDirection");
    const auto localDirection =
        direction != nullptr ? parseVector3(*direction, node->getName(), keeps) : Ogre::Vector3::NEGATIVE_UNIT_Z;
    if (!target || !localDirection)
        return;
    // An element with only a localDirection has nothing to look at, and it is reported rather than
    // turning the node towards the origin.
    if (position == nullptr && nodeName.empty())
    {
        const std::string message = "a lookTarget needs a position or a nodeName; the node keeps its orientation";
        log("[DotSceneLoader] Error processing a look target! " + node->getName() + " (" + where(element) +
            "): " + message);
        reportEngineProblem(element, node->getName(), message);
        return;
    }

    try
    {
        // A nodeName wins over a position. getSceneNode throws for an unknown name, and that lands
        // in the catch below, so the node keeps its orientation.
        const Ogre::Vector3 point =
            nodeName.empty() ? *target : mSceneManager->getSceneNode(nodeName)->_getDerivedPosition();
        node->lookAt(point, space, *localDirection);
    }
    catch (const Ogre::Exception& error)
    {
        log("[DotSceneLoader] Error processing a look target! " + node->getName() + " (" + where(element) +
            "): " + error.getDescription());
        reportEngineProblem(element, node->getName(), error.getDescription());
    }
}

void DotSceneLoader::processTrackTarget(const TiXmlElement& element, Ogre::SceneNode* node)
{
    const std::string nodeName = text(element, "nodeName");
    // Shared by both vector parses, so a bad localDirection or offset is reported as leaving the
    // node untracked.
    const std::string untracked = "the node tracks nothing";
    const TiXmlElement* direction = element.FirstChildElement("localDirection");
    const auto localDirection =
        direction != nullptr ? parseVector3(*direction, node->getName(), untracked) : Ogre::Vector3::NEGATIVE_UNIT_Z;
    const TiXmlElement* offsetElement = element.FirstChildElement("offset");
    const auto offset =
        offsetElement != nullptr ? parseVector3(*offsetElement, node->getName(), untracked) : Ogre::Vector3::ZERO;
    // Either vector failing leaves auto-tracking off, and setAutoTracking is never called.
    if (!localDirection || !offset)
        return;

    try
    {
        // Any failure to find the target node comes back as an Ogre exception, which is logged and
        // reported, and the node stays untracked.
        node->setAutoTracking(true, mSceneManager->getSceneNode(nodeName), *localDirection, *offset);
    }
    catch (const Ogre::Exception& error)
    {
        log("[DotSceneLoader] Error processing a track target! " + node->getName() + " (" + where(element) +
            "): " + error.getDescription());
        reportEngineProblem(element, node->getName(), error.getDescription());
    }
}

void DotSceneLoader::processEntity(const TiXmlElement& element, Ogre::SceneNode* node)
{
    // Every entity name is recorded, whether it is recognised, built as scenery or later refused
    // by the engine. A missing name is recorded as "".
    const std::string name = text(element, "name");
    if (flag(element, "static", false))
        mStaticObjects.push_back(name);
    else
        mDynamicObjects.push_back(name);

    // A true result means the recogniser left the entity to the loader as scenery.
    if (mRecogniser->recogniseEntity(element, *node))
        buildSceneryEntity(element, node);
}

void DotSceneLoader::buildSceneryEntity(const TiXmlElement& element, Ogre::SceneNode* node)
{
    const std::string name = text(element, "name");
    const std::string meshFile = text(element, "meshFile");
    const std::string materialFile = text(element, "materialFile");
    const bool castShadows = flag(element, "castShadows", true);

    Ogre::Entity* entity = nullptr;
    try
    {
        // The mesh is loaded from the level's group before createEntity, so a missing or broken
        // mesh throws here and is reported with its file name.
        Ogre::MeshManager::getSingleton().load(meshFile, mGroupName);
        entity = mSceneManager->createEntity(name, meshFile, mGroupName);
        entity->setCastShadows(castShadows);
        // When the node already holds an object of this name, attach reports and destroys the
        // entity, and the material and user data are never set.
        if (!attach(element, *entity, *node))
            return;
        // materialFile is used as a material name in the group; without it the entity keeps the
        // mesh's own materials.
        if (!materialFile.empty())
            entity->setMaterialName(materialFile, mGroupName);
    }
    catch (const std::exception& error)
    {
        // An Ogre exception's description is shorter than its what() text; other exceptions fall
        // back to what().
        const std::string reason = dynamic_cast<const Ogre::Exception*>(&error) != nullptr
                                       ? static_cast<const Ogre::Exception&>(error).getDescription()
                                       : std::string(error.what());
        log("[DotSceneLoader] Error loading an entity! " + name + " with mesh \"" + meshFile + "\" (" +
            where(element) + "): " + reason);
        reportEngineProblem(element, name, "mesh \"" + meshFile + "\": " + reason);
        // An entity that failed after attaching, for example on an unknown material, stays in the
        // scene with the mesh's materials. Only an unattached one is destroyed.
        if (entity != nullptr && !entity->isAttached())
            mSceneManager->destroyEntity(entity);
        return;
    }

    // Reached only when the entity was built. The reference's id is stored as a std::string in the
    // entity's user Any, and "" when the id is missing.
    if (const TiXmlElement* reference = element.FirstChildElement("userDataReference"))
        entity->getUserObjectBindings().setUserAny(Ogre::Any(text(*reference, "id")));
}

void DotSceneLoader::processParticleSystem(const TiXmlElement& element, Ogre::SceneNode* node)
{
    const std::string name = text(element, "name");
    const std::string file = text(element, "file");
    try
    {
        Ogre::ParticleSystem* particles = mSceneManager->createParticleSystem(name, file);
        // attach reports and destroys the particle system itself when its name is already on the
        // node, so no failure path is needed here.
        attach(element, *particles, *node);
    }
    catch (const Ogre::Exception& error)
    {
        log("[DotSceneLoader] Error creating a particle system! " + name + " from \"" + file + "\" (" +
            where(element) + "): " + error.getDescription());
        reportEngineProblem(element, name, error.getDescription());
    }
}

void DotSceneLoader::processLight(const TiXmlElement& element, Ogre::SceneNode* parent)
{
    const std::string name = text(element, "name");
    Ogre::Light* light = nullptr;
    try
    {
        // An unnamed light takes a name the engine generates, so several unnamed lights do not
        // clash.
        light = name.empty() ? mSceneManager->createLight() : mSceneManager->createLight(name);
    }
    catch (const Ogre::Exception& error)
    {
        log("[DotSceneLoader] Error creating a light! " + name + " (" + where(element) + "): " + error.getDescription());
        reportEngineProblem(element, name, error.getDescription());
        return;
    }
    // A top-level light (no parent) is configured but attached to no node.
    if (parent != nullptr && !attach(element, *light, *parent))
        return;

    const std::string type = text(element, "type");
    // "radPoint" is treated as a point light. An unknown or missing type keeps the engine's
    // default type.
    if (type == "point" || type == "radPoint")
        light->setType(Ogre::Light::LT_POINT);
    else if (type == "directional")
        light->setType(Ogre::Light::LT_DIRECTIONAL);
    else if (type == "spot")
        light->setType(Ogre::Light::LT_SPOTLIGHT);
    light->setVisible(flag(element, "visible", true));
    // Shadows are turned on for every light; no attribute of the element changes this.
    light->setCastShadows(true);

    // Position and direction are set on the light itself, on top of any node it hangs from.
    if (const TiXmlElement* position = element.FirstChildElement("position"))
        if (const auto value = parseVector3(*position, name))
            light->setPosition(*value);
    if (const TiXmlElement* normal = element.FirstChildElement("normal"))
        if (const auto value = parseVector3(*normal, name))
            light->setDirection(*value);
    if (const TiXmlElement* diffuse = element.FirstChildElement("colourDiffuse"))
        if (const auto value = parseColour(*diffuse, name))
            light->setDiffuseColour(*value);
    if (const TiXmlElement* specular = element.FirstChildElement("colourSpecular"))
        if (const auto value = parseColour(*specular, name))
            light->setSpecularColour(*value);
    const TiXmlElement* range = element.FirstChildElement("lightRange");
    // The range is set whatever the light's type. Missing inner and outer angles read as 0 in
    // Ogre's angle unit, and a missing falloff reads as 1.
    if (range != nullptr && finiteAttributes(*range, {"inner", "outer", "falloff"}, name, "the light keeps its spot cone"))
        light->setSpotlightRange(angle(real(*range, "inner", 0.0f)), angle(real(*range, "outer", 0.0f)),
                                 real(*range, "falloff", 1.0f));
    const TiXmlElement* attenuation = element.FirstChildElement("lightAttenuation");
    // One non-finite value among the four drops the whole attenuation, and missing ones read as 0.
    if (attenuation != nullptr && finiteAttributes(*attenuation, {"range", "constant", "linear", "quadratic"}, name,
                                                   "the light keeps its attenuation"))
        light->setAttenuation(real(*attenuation, "range", 0.0f), real(*attenuation, "constant", 0.0f),
                              real(*attenuation, "linear", 0.0f), real(*attenuation, "quadratic", 0.0f));
}

void DotSceneLoader::processCamera(const TiXmlElement& element, Ogre::SceneNode* parent)
{
    const std::string name = text(element, "name");
    Ogre::Camera* camera = nullptr;
    try
    {
        // A duplicate camera name throws here, and the camera is then skipped.
        camera = mSceneManager->createCamera(name);
    }
    catch (const Ogre::Exception& error)
    {
        log("[DotSceneLoader] Error creating a camera! " + name + " (" + where(element) + "): " + error.getDescription());
        reportEngineProblem(element, name, error.getDescription());
        return;
    }
    if (parent != nullptr && !attach(element, *camera, *parent))
        return;

    // The field of view is written in radians.
    if (finiteAttributes(element, {"fov", "aspectRatio"}, name, "the camera keeps its field of view and aspect ratio"))
    {
        // The default of 90 is passed straight to Radian, with no conversion to radians.
        camera->setFOVy(Ogre::Radian(real(element, "fov", 90.0f)));
        // 1.7777 is 16/9 rounded.
        camera->setAspectRatio(real(element, "aspectRatio", 1.7777f));
    }
    // An unknown projectionType keeps the engine's default projection.
    const std::string projection = text(element, "projectionType", "perspective");
    if (projection == "perspective")
        camera->setProjectionType(Ogre::PT_PERSPECTIVE);
    else if (projection == "orthographic")
        camera->setProjectionType(Ogre::PT_ORTHOGRAPHIC);

    if (const TiXmlElement* clipping = element.FirstChildElement("clipping"))
    {
        // A missing near attribute reads as 0, which fails the test below and is reported, so the
        // camera keeps its own near distance.
        const float nearDistance = real(*clipping, "near", 0.0f);
        // The engine refuses a near distance that is not positive: keep its own then.
        if (std::isfinite(nearDistance) && nearDistance > 0.0f)
            camera->setNearClipDistance(nearDistance);
        else
        {
            const std::string message = "near clip distance " + Ogre::StringConverter::toString(nearDistance) +
                                        " is not a positive number; the camera keeps " +
                                        Ogre::StringConverter::toString(camera->getNearClipDistance());
            log("[DotSceneLoader] Camera " + name + " (" + where(*clipping) + "): " + message);
            reportEngineProblem(*clipping, name, message);
        }
        // The far distance is 30 whenever a clipping element is present; no far attribute is read.
        camera->setFarClipDistance(30.0f);
    }
    if (const TiXmlElement* position = element.FirstChildElement("position"))
        if (const auto value = parseVector3(*position, name))
            camera->setPosition(*value);
    // Position and orientation are set on the camera itself, relative to any node it is attached
    // to.
    if (const TiXmlElement* rotation = element.FirstChildElement("rotation"))
        if (const auto value = parseQuaternion(*rotation, name))
            camera->setOrientation(*value);
}

// Each setting is applied on its own: a refused fog does not stop the skies or the ambient colour.
// Both a sky box and a sky dome may be set.
void DotSceneLoader::processEnvironment(const TiXmlElement& environment)
{
    if (const TiXmlElement* fog = environment.FirstChildElement("fog"))
        processFog(*fog);
    if (const TiXmlElement* skyBox = environment.FirstChildElement("skyBox"))
        processSkyBox(*skyBox);
    if (const TiXmlElement* skyDome = environment.FirstChildElement("skyDome"))
        processSkyDome(*skyDome);
    if (const TiXmlElement* skyPlane = environment.FirstChildElement("skyPlane"))
        processSkyPlane(*skyPlane);
    if (const TiXmlElement* ambient = environment.FirstChildElement("colourAmbient"))
        if (const auto colour = parseColour(*ambient, "environment"))
            mSceneManager->setAmbientLight(*colour);
}

void DotSceneLoader::processFog(const TiXmlElement& element)
{
    // Any mode other than the three names below, including a missing one, means FOG_NONE, and
    // setFog is still called with it.
    const std::string modeText = text(element, "mode", "none");
    Ogre::FogMode mode = Ogre::FOG_NONE;
    if (modeText == "exp")
        mode = Ogre::FOG_EXP;
    else if (modeText == "exp2")
        mode = Ogre::FOG_EXP2;
    else if (modeText == "linear")
        mode = Ogre::FOG_LINEAR;
    // One non-finite value among the three leaves the scene without fog, even in a mode that would
    // not use that value.
    if (!finiteAttributes(element, {"expDensity", "linearStart", "linearEnd"}, "fog", "the scene has no fog"))
        return;
    const TiXmlElement* diffuse = element.FirstChildElement("colourDiffuse");
    // Without a colourDiffuse child the fog is white.
    const auto colour = diffuse != nullptr ? parseColour(*diffuse, "fog", "the scene has no fog") : Ogre::ColourValue::White;
    if (!colour)
        return;
    mSceneManager->setFog(mode, *colour, real(element, "expDensity", 0.001f), real(element, "linearStart", 0.0f),
                          real(element, "linearEnd", 1.0f));
}

void DotSceneLoader::processSkyBox(const TiXmlElement& element)
{
    const std::string noSky = "the scene has no sky box";
    // The distance is checked on its own before the rotation, so a bad distance stops the load of
    // the sky box before its rotation is read.
    if (!finiteAttributes(element, {"distance"}, "skyBox", noSky))
        return;
    const TiXmlElement* rotation = element.FirstChildElement("rotation");
    const auto orientation =
        rotation != nullptr ? parseQuaternion(*rotation, "skyBox", noSky) : Ogre::Quaternion::IDENTITY;
    if (!orientation)
        return;
    try
    {
        // A missing material is passed as "", and the engine's refusal is reported through
        // reportSkyProblem.
        mSceneManager->setSkyBox(true, text(element, "material"), real(element, "distance", 5000.0f),
                                 flag(element, "drawFirst", true), *orientation, mGroupName);
    }
    catch (const Ogre::Exception& error)
    {
        reportSkyProblem(element, error);
    }
}

void DotSceneLoader::processSkyDome(const TiXmlElement& element)
{
    // Read outside any try, so a sky dome without a material throws and ends the load, as the
    // header states.
    const std::string material = requiredAttribute(element, "material");
    const std::string noSky = "the scene has no sky dome";
    if (!finiteAttributes(element, {"curvature", "tiling", "distance"}, "skyDome", noSky))
        return;
    const TiXmlElement* rotation = element.FirstChildElement("rotation");
    const auto orientation =
        rotation != nullptr ? parseQuaternion(*rotation, "skyDome", noSky) : Ogre::Quaternion::IDENTITY;
    if (!orientation)
        return;
    try
    {
        // The dome is built from 16 by 16 segments, and -1 keeps every row of them.
        mSceneManager->setSkyDome(true, material, real(element, "curvature", 10.0f), real(element, "tiling", 8.0f),
                                  real(element, "distance", 4000.0f), flag(element, "drawFirst", true), *orientation,
                                  16, 16, -1, mGroupName);
    }
    catch (const Ogre::Exception& error)
    {
        reportSkyProblem(element, error);
    }
}

void DotSceneLoader::processSkyPlane(const TiXmlElement& element)
{
    if (!finiteAttributes(element, {"planeX", "planeY", "planeD", "scale", "tiling", "bow"}, "skyPlane",
                          "the scene has no sky plane"))
        return;
    // The plane's third normal component has no attribute of its own: planeX serves again.
    Ogre::Plane plane;
    plane.normal = Ogre::Vector3(real(element, "planeX", 0.0f), real(element, "planeY", -1.0f),
                                 real(element, "planeX", 0.0f));
    // Without planeD the plane sits at distance 5000 with a normal of (0, -1, 0).
    plane.d = real(element, "planeD", 5000.0f);
    try
    {
        // The plane is built from one segment in each direction.
        mSceneManager->setSkyPlane(true, plane, text(element, "material"), real(element, "scale", 1000.0f),
                                   real(element, "tiling", 10.0f), flag(element, "drawFirst", true),
                                   real(element, "bow", 0.0f), 1, 1, mGroupName);
    }
    catch (const Ogre::Exception& error)
    {
        reportSkyProblem(element, error);
    }
}

// The element's tag name ("skyBox", "skyDome", "skyPlane") serves as the object name, in both the
// log and the report.
void DotSceneLoader::reportSkyProblem(const TiXmlElement& element, const Ogre::Exception& error)
{
    log("[DotSceneLoader] Error creating the sky! " + element.ValueStr() + " (" + where(element) +
        "): " + error.getDescription());
    reportEngineProblem(element, element.ValueStr(), error.getDescription());
}

// Returns false after destroying the object, so a caller must not touch the object again once it
// gets false.
bool DotSceneLoader::attach(const TiXmlElement& element, Ogre::MovableObject& object, Ogre::SceneNode& node)
{
    const std::string& name = object.getName();
    const auto& attached = node.getAttachedObjects();
    // Only names among objects already on this node are compared; the same name on another node is
    // left to the engine's own checks.
    if (std::none_of(attached.begin(), attached.end(),
                     [&](const Ogre::MovableObject* other) { return other->getName() == name; }))
    {
        node.attachObject(&object);
        return true;
    }
    // An unnamed node is described as "its node" rather than by an empty name.
    const std::string holder = node.getName().empty() ? "its node" : "node " + node.getName();
    const std::string message =
        holder + " already holds an object named \"" + name + "\": this " + element.ValueStr() + " is left out";
    log("[DotSceneLoader] Error attaching an object! " + name + " (" + where(element) + "): " + message);
    reportEngineProblem(element, name, message);
    mSceneManager->destroyMovableObject(&object);
    return false;
}

// A present but empty attribute is accepted and returned as "". Every message names loadScene as
// its source, whichever method calls this.
std::string DotSceneLoader::requiredAttribute(const TiXmlElement& element, const char* name) const
{
    const char* value = element.Attribute(name);
    if (value == nullptr)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                    "[DotSceneLoader] The " + element.ValueStr() + " element (" + where(element) +
                        ") lacks its attribute " + name,
                    "DotSceneLoader::loadScene");
    return value;
}

bool DotSceneLoader::finiteAttributes(const TiXmlElement& element, std::initializer_list<const char*> names,
                                      const std::string& object, const std::string& ignored)
{
    for (const char* name : names)
    {
        const char* value = element.Attribute(name);
        // Missing attributes pass, and so does text that does not parse, because it reads as 0.
        // x="1e39" is beyond float range, reads as infinity and is refused.
        if (value == nullptr || std::isfinite(real(element, name, 0.0f)))
            continue;
        const std::string message =
            element.ValueStr() + " " + name + "=\"" + value + "\" is not a finite number: " + ignored;
        log("[DotSceneLoader] Refused a number! " + object + " (" + where(element) + "): " + message);
        reportRejected(element, object, message);
        // Stops at the first offender, so only one problem is reported per element.
        return false;
    }
    return true;
}

std::optional<Ogre::Vector3> DotSceneLoader::parseVector3(const TiXmlElement& element, const std::string& object,
                                                          const std::string& ignored)
{
    // All three are required before finiteness is checked: a missing z throws even when x is NaN.
    // With x="1" y="NaN" z="0" only y is reported and nothing is returned.
    const Ogre::Vector3 vector(Ogre::StringConverter::parseReal(requiredAttribute(element, "x")),
                               Ogre::StringConverter::parseReal(requiredAttribute(element, "y")),
                               Ogre::StringConverter::parseReal(requiredAttribute(element, "z")));
    if (!finiteAttributes(element, {"x", "y", "z"}, object, orElementIgnored(element, ignored)))
        return std::nullopt;
    return vector;
}

std::optional<Ogre::Quaternion> DotSceneLoader::parseQuaternion(const TiXmlElement& element, const std::string& object,
                                                                const std::string& ignored)
{
    // Reads a required attribute, so any missing one throws and ends the load.
    const auto number = [&](const char* name) {
        return Ogre::StringConverter::parseReal(requiredAttribute(element, name));
    };
    const std::string consequence = orElementIgnored(element, ignored);
    Ogre::Quaternion rotation;
    // The presence of qx alone selects the quaternion form, and then qw, qy and qz are required
    // too. Otherwise axisX selects the axis-angle form.
    if (element.Attribute("qx") != nullptr)
    {
        // Ogre's constructor takes w first, then x, y and z.
        rotation = Ogre::Quaternion(number("qw"), number("qx"), number("qy"), number("qz"));
        if (!finiteAttributes(element, {"qw", "qx", "qy", "qz"}, object, consequence))
            return std::nullopt;
    }
    else if (element.Attribute("axisX") != nullptr)
    {
        // The angle goes through angle(), so it is read in Ogre's angle unit like the light's
        // cone, and the axis is used as written.
        rotation = Ogre::Quaternion(angle(number("angle")), Ogre::Vector3(number("axisX"), number("axisY"), number("axisZ")));
        if (!finiteAttributes(element, {"angle", "axisX", "axisY", "axisZ"}, object, consequence))
            return std::nullopt;
    }
    else
        return Ogre::Quaternion::IDENTITY;

    // The engine normalises orientations: a length of 0, or one too large for a float, turns
    // every number of the node into NaN.
    const float length = rotation.Norm();
    // Ogre's Norm is the sum of the four squares. qw=qx=qy=qz=0 gives 0 and is refused, and so
    // does a component whose square overflows to infinity.
    if (std::isfinite(length) && length > 0.0f)
        return rotation;
    const std::string message = element.ValueStr() + " has a length of " + Ogre::StringConverter::toString(length) +
                                ", which gives no orientation: " + consequence;
    log("[DotSceneLoader] Refused a number! " + object + " (" + where(element) + "): " + message);
    reportRejected(element, object, message);
    return std::nullopt;
}

std::optional<Ogre::ColourValue> DotSceneLoader::parseColour(const TiXmlElement& element, const std::string& object,
                                                             const std::string& ignored)
{
    const auto number = [&](const char* name) {
        return Ogre::StringConverter::parseReal(requiredAttribute(element, name));
    };
    // r, g and b are required, and any missing one throws. Alpha is optional and defaults to 1,
    // yet a non-finite alpha still refuses the colour below.
    const Ogre::ColourValue colour(number("r"), number("g"), number("b"), real(element, "a", 1.0f));
    if (!finiteAttributes(element, {"r", "g", "b", "a"}, object, orElementIgnored(element, ignored)))
        return std::nullopt;
    return colour;
}
