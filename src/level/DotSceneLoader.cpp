#include "level/DotSceneLoader.h"

#include "level/LevelObjectRecogniser.h"
#include "level/LevelObjectSink.h"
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

#include <filesystem>

namespace
{
void log(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage(line);
}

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

bool flag(const TiXmlElement& element, const char* name, bool defaultValue)
{
    const char* value = element.Attribute(name);
    return value == nullptr ? defaultValue : std::string(value) == "true";
}

Ogre::Radian angle(float value)
{
    return Ogre::Radian(Ogre::Angle(value));
}

template <typename Visit>
void forEachChild(const TiXmlElement& element, const char* name, Visit visit)
{
    for (const TiXmlElement* child = element.FirstChildElement(name); child != nullptr;
         child = child->NextSiblingElement(name))
        visit(*child);
}
}

DotSceneLoader::DotSceneLoader(LevelObjectSink& sink) : mSink(sink)
{
}

DotSceneLoader::~DotSceneLoader() = default;

std::string DotSceneLoader::where(const TiXmlElement& element) const
{
    return mFileName + " line " + std::to_string(element.Row());
}

void DotSceneLoader::reportEngineProblem(const TiXmlElement& element, const std::string& object,
                                         const std::string& message)
{
    LevelProblem problem;
    problem.kind = LevelProblem::Kind::Engine;
    problem.file = mFileName;
    problem.line = element.Row();
    problem.object = object;
    problem.message = message;
    mSink.reportProblem(problem);
}

void DotSceneLoader::loadScene(const std::string& fileName, const std::string& groupName,
                               Ogre::SceneManager* sceneManager, Ogre::SceneNode* attachNode,
                               const std::string& prefix)
{
    mFileName = std::filesystem::path(fileName).filename().string();
    mGroupName = groupName;
    mSceneManager = sceneManager;
    mPrefix = prefix;
    mStaticObjects.clear();
    mDynamicObjects.clear();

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
    XmlNesting::Depth nesting;
    try
    {
        const Ogre::DataStreamPtr stream =
            Ogre::ResourceGroupManager::getSingleton().openResource(mFileName, mGroupName);
        const std::string content = stream->getAsString();
        stream->close();
        nesting = XmlNesting::measure(content);
        if (!nesting.tooDeep)
            document.Parse(content.c_str());
    }
    catch (const std::exception& error)
    {
        const std::string message = "cannot read " + mFileName + " from group " + mGroupName + ": " + error.what();
        unreadable("[DotSceneLoader] Error creating TiXmlDocument: " + message, 0, message);
        return;
    }
    if (nesting.tooDeep)
    {
        const std::string message = "elements are nested deeper than " + std::to_string(XmlNesting::limit) +
                                    " levels at line " + std::to_string(nesting.line);
        unreadable("[DotSceneLoader] The TiXmlDocument reported an error: " + mFileName + ": " + message, nesting.line,
                   message);
        return;
    }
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

    mAttachNode = attachNode != nullptr ? attachNode : mSceneManager->getRootSceneNode();
    mRecogniser = std::make_unique<LevelObjectRecogniser>(mSink, mFileName);
    processScene(*document.RootElement());
    mRecogniser.reset();
}

void DotSceneLoader::processScene(const TiXmlElement& root)
{
    std::string line = "[DotSceneLoader] Parsing dotScene file with version " + text(root, "formatVersion", "unknown");
    for (const auto& [attribute, label] : {std::pair{"ID", ", id "}, std::pair{"sceneManager", ", scene manager "},
                                           std::pair{"minOgreVersion", ", min. Ogre version "},
                                           std::pair{"author", ", author "}})
        if (root.Attribute(attribute) != nullptr)
            line += label + text(root, attribute);
    log(line);

    if (const TiXmlElement* nodes = root.FirstChildElement("nodes"))
        processNodes(*nodes);
    mRecogniser->finish();
    if (const TiXmlElement* environment = root.FirstChildElement("environment"))
        processEnvironment(*environment);
    if (const TiXmlElement* light = root.FirstChildElement("light"))
        processLight(*light, nullptr);
    if (const TiXmlElement* camera = root.FirstChildElement("camera"))
        processCamera(*camera, nullptr);
}

void DotSceneLoader::processNodes(const TiXmlElement& nodes)
{
    forEachChild(nodes, "node", [&](const TiXmlElement& node) { processNode(node, nullptr); });

    if (const TiXmlElement* position = nodes.FirstChildElement("position"))
    {
        mAttachNode->setPosition(parseVector3(*position));
        mAttachNode->setInitialState();
    }
    if (const TiXmlElement* rotation = nodes.FirstChildElement("rotation"))
    {
        mAttachNode->setOrientation(parseQuaternion(*rotation));
        mAttachNode->setInitialState();
    }
    if (const TiXmlElement* scale = nodes.FirstChildElement("scale"))
    {
        mAttachNode->setScale(parseVector3(*scale));
        mAttachNode->setInitialState();
    }
}

void DotSceneLoader::processNode(const TiXmlElement& element, Ogre::SceneNode* parent)
{
    const std::string name = mPrefix + text(element, "name");
    Ogre::SceneNode* const holder = parent != nullptr ? parent : mAttachNode;

    Ogre::SceneNode* node = nullptr;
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
        OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "[DotSceneLoader] Node " + name + " (" + where(element) + "): " +
                                           error.getDescription(), "DotSceneLoader::processNode");
    }

    if (const TiXmlElement* position = element.FirstChildElement("position"))
    {
        node->setPosition(parseVector3(*position));
        node->setInitialState();
    }
    if (const TiXmlElement* rotation = element.FirstChildElement("rotation"))
    {
        node->setOrientation(parseQuaternion(*rotation));
        node->setInitialState();
    }
    if (const TiXmlElement* scale = element.FirstChildElement("scale"))
    {
        node->setScale(parseVector3(*scale));
        node->setInitialState();
    }
    if (const TiXmlElement* lookTarget = element.FirstChildElement("lookTarget"))
        processLookTarget(*lookTarget, node);
    if (const TiXmlElement* trackTarget = element.FirstChildElement("trackTarget"))
        processTrackTarget(*trackTarget, node);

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
    Ogre::Node::TransformSpace space = Ogre::Node::TS_PARENT;
    if (relativeTo == "local")
        space = Ogre::Node::TS_LOCAL;
    else if (relativeTo == "world")
        space = Ogre::Node::TS_WORLD;

    const TiXmlElement* position = element.FirstChildElement("position");
    const Ogre::Vector3 target = position != nullptr ? parseVector3(*position) : Ogre::Vector3::ZERO;
    const TiXmlElement* direction = element.FirstChildElement("localDirection");
    const Ogre::Vector3 localDirection =
        direction != nullptr ? parseVector3(*direction) : Ogre::Vector3::NEGATIVE_UNIT_Z;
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
        const Ogre::Vector3 point =
            nodeName.empty() ? target : mSceneManager->getSceneNode(nodeName)->_getDerivedPosition();
        node->lookAt(point, space, localDirection);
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
    const TiXmlElement* direction = element.FirstChildElement("localDirection");
    const Ogre::Vector3 localDirection =
        direction != nullptr ? parseVector3(*direction) : Ogre::Vector3::NEGATIVE_UNIT_Z;
    const TiXmlElement* offsetElement = element.FirstChildElement("offset");
    const Ogre::Vector3 offset = offsetElement != nullptr ? parseVector3(*offsetElement) : Ogre::Vector3::ZERO;

    try
    {
        node->setAutoTracking(true, mSceneManager->getSceneNode(nodeName), localDirection, offset);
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
    const std::string name = text(element, "name");
    if (flag(element, "static", false))
        mStaticObjects.push_back(name);
    else
        mDynamicObjects.push_back(name);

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
        Ogre::MeshManager::getSingleton().load(meshFile, mGroupName);
        entity = mSceneManager->createEntity(name, meshFile, mGroupName);
        entity->setCastShadows(castShadows);
        node->attachObject(entity);
        if (!materialFile.empty())
            entity->setMaterialName(materialFile, mGroupName);
    }
    catch (const std::exception& error)
    {
        const std::string reason = dynamic_cast<const Ogre::Exception*>(&error) != nullptr
                                       ? static_cast<const Ogre::Exception&>(error).getDescription()
                                       : std::string(error.what());
        log("[DotSceneLoader] Error loading an entity! " + name + " with mesh \"" + meshFile + "\" (" +
            where(element) + "): " + reason);
        reportEngineProblem(element, name, "mesh \"" + meshFile + "\": " + reason);
        if (entity != nullptr && !entity->isAttached())
            mSceneManager->destroyEntity(entity);
        return;
    }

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
        node->attachObject(particles);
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
        light = name.empty() ? mSceneManager->createLight() : mSceneManager->createLight(name);
    }
    catch (const Ogre::Exception& error)
    {
        OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "[DotSceneLoader] Light " + name + " (" + where(element) + "): " +
                                           error.getDescription(), "DotSceneLoader::processLight");
    }
    if (parent != nullptr)
        parent->attachObject(light);

    const std::string type = text(element, "type");
    if (type == "point" || type == "radPoint")
        light->setType(Ogre::Light::LT_POINT);
    else if (type == "directional")
        light->setType(Ogre::Light::LT_DIRECTIONAL);
    else if (type == "spot")
        light->setType(Ogre::Light::LT_SPOTLIGHT);
    light->setVisible(flag(element, "visible", true));
    light->setCastShadows(true);

    if (const TiXmlElement* position = element.FirstChildElement("position"))
        light->setPosition(parseVector3(*position));
    if (const TiXmlElement* normal = element.FirstChildElement("normal"))
        light->setDirection(parseVector3(*normal));
    if (const TiXmlElement* diffuse = element.FirstChildElement("colourDiffuse"))
        light->setDiffuseColour(parseColour(*diffuse));
    if (const TiXmlElement* specular = element.FirstChildElement("colourSpecular"))
        light->setSpecularColour(parseColour(*specular));
    if (const TiXmlElement* range = element.FirstChildElement("lightRange"))
        light->setSpotlightRange(angle(real(*range, "inner", 0.0f)), angle(real(*range, "outer", 0.0f)),
                                 real(*range, "falloff", 1.0f));
    if (const TiXmlElement* attenuation = element.FirstChildElement("lightAttenuation"))
        light->setAttenuation(real(*attenuation, "range", 0.0f), real(*attenuation, "constant", 0.0f),
                              real(*attenuation, "linear", 0.0f), real(*attenuation, "quadratic", 0.0f));
}

void DotSceneLoader::processCamera(const TiXmlElement& element, Ogre::SceneNode* parent)
{
    const std::string name = text(element, "name");
    Ogre::Camera* camera = nullptr;
    try
    {
        camera = mSceneManager->createCamera(name);
    }
    catch (const Ogre::Exception& error)
    {
        OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "[DotSceneLoader] Camera " + name + " (" + where(element) + "): " +
                                           error.getDescription(), "DotSceneLoader::processCamera");
    }
    if (parent != nullptr)
        parent->attachObject(camera);

    // The field of view is written in radians.
    camera->setFOVy(Ogre::Radian(real(element, "fov", 90.0f)));
    camera->setAspectRatio(real(element, "aspectRatio", 1.7777f));
    const std::string projection = text(element, "projectionType", "perspective");
    if (projection == "perspective")
        camera->setProjectionType(Ogre::PT_PERSPECTIVE);
    else if (projection == "orthographic")
        camera->setProjectionType(Ogre::PT_ORTHOGRAPHIC);

    if (const TiXmlElement* clipping = element.FirstChildElement("clipping"))
    {
        const float nearDistance = real(*clipping, "near", 0.0f);
        // The engine refuses a near distance that is not positive: keep its own then.
        if (nearDistance > 0.0f)
            camera->setNearClipDistance(nearDistance);
        else
        {
            const std::string message = "near clip distance " + Ogre::StringConverter::toString(nearDistance) +
                                        " is not positive; the camera keeps " +
                                        Ogre::StringConverter::toString(camera->getNearClipDistance());
            log("[DotSceneLoader] Camera " + name + " (" + where(*clipping) + "): " + message);
            reportEngineProblem(*clipping, name, message);
        }
        camera->setFarClipDistance(30.0f);
    }
    if (const TiXmlElement* position = element.FirstChildElement("position"))
        camera->setPosition(parseVector3(*position));
    if (const TiXmlElement* rotation = element.FirstChildElement("rotation"))
        camera->setOrientation(parseQuaternion(*rotation));
}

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
        mSceneManager->setAmbientLight(parseColour(*ambient));
}

void DotSceneLoader::processFog(const TiXmlElement& element)
{
    const std::string modeText = text(element, "mode", "none");
    Ogre::FogMode mode = Ogre::FOG_NONE;
    if (modeText == "exp")
        mode = Ogre::FOG_EXP;
    else if (modeText == "exp2")
        mode = Ogre::FOG_EXP2;
    else if (modeText == "linear")
        mode = Ogre::FOG_LINEAR;
    const TiXmlElement* diffuse = element.FirstChildElement("colourDiffuse");
    const Ogre::ColourValue colour = diffuse != nullptr ? parseColour(*diffuse) : Ogre::ColourValue::White;
    mSceneManager->setFog(mode, colour, real(element, "expDensity", 0.001f), real(element, "linearStart", 0.0f),
                          real(element, "linearEnd", 1.0f));
}

void DotSceneLoader::processSkyBox(const TiXmlElement& element)
{
    const TiXmlElement* rotation = element.FirstChildElement("rotation");
    const Ogre::Quaternion orientation =
        rotation != nullptr ? parseQuaternion(*rotation) : Ogre::Quaternion::IDENTITY;
    mSceneManager->setSkyBox(true, text(element, "material"), real(element, "distance", 5000.0f),
                             flag(element, "drawFirst", true), orientation, mGroupName);
}

void DotSceneLoader::processSkyDome(const TiXmlElement& element)
{
    const std::string material = requiredAttribute(element, "material");
    const TiXmlElement* rotation = element.FirstChildElement("rotation");
    const Ogre::Quaternion orientation =
        rotation != nullptr ? parseQuaternion(*rotation) : Ogre::Quaternion::IDENTITY;
    mSceneManager->setSkyDome(true, material, real(element, "curvature", 10.0f), real(element, "tiling", 8.0f),
                              real(element, "distance", 4000.0f), flag(element, "drawFirst", true), orientation,
                              16, 16, -1, mGroupName);
}

void DotSceneLoader::processSkyPlane(const TiXmlElement& element)
{
    // The plane's third normal component has no attribute of its own: planeX serves again.
    Ogre::Plane plane;
    plane.normal = Ogre::Vector3(real(element, "planeX", 0.0f), real(element, "planeY", -1.0f),
                                 real(element, "planeX", 0.0f));
    plane.d = real(element, "planeD", 5000.0f);
    mSceneManager->setSkyPlane(true, plane, text(element, "material"), real(element, "scale", 1000.0f),
                               real(element, "tiling", 10.0f), flag(element, "drawFirst", true),
                               real(element, "bow", 0.0f), 1, 1, mGroupName);
}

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

Ogre::Vector3 DotSceneLoader::parseVector3(const TiXmlElement& element) const
{
    return Ogre::Vector3(Ogre::StringConverter::parseReal(requiredAttribute(element, "x")),
                         Ogre::StringConverter::parseReal(requiredAttribute(element, "y")),
                         Ogre::StringConverter::parseReal(requiredAttribute(element, "z")));
}

Ogre::Quaternion DotSceneLoader::parseQuaternion(const TiXmlElement& element) const
{
    const auto number = [&](const char* name) {
        return Ogre::StringConverter::parseReal(requiredAttribute(element, name));
    };
    if (element.Attribute("qx") != nullptr)
        return Ogre::Quaternion(number("qw"), number("qx"), number("qy"), number("qz"));
    if (element.Attribute("axisX") != nullptr)
        return Ogre::Quaternion(angle(number("angle")), Ogre::Vector3(number("axisX"), number("axisY"), number("axisZ")));
    return Ogre::Quaternion::IDENTITY;
}

Ogre::ColourValue DotSceneLoader::parseColour(const TiXmlElement& element) const
{
    const auto number = [&](const char* name) {
        return Ogre::StringConverter::parseReal(requiredAttribute(element, name));
    };
    return Ogre::ColourValue(number("r"), number("g"), number("b"), real(element, "a", 1.0f));
}
