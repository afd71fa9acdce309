#pragma once

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class LevelObjectRecogniser;
class LevelObjectSink;
class TiXmlElement;

namespace Ogre
{
class Exception;
class MovableObject;
class SceneManager;
class SceneNode;
}

// Builds the engine scene of a level from its dotScene file: nodes, scenery entities, lights,
// cameras, particle systems and the environment. Entities are first offered to the
// level-object recogniser, which hands game objects to the sink; what it leaves is scenery.
//
// An unreadable or unparsable file is logged (with the parse error's line and column) and
// builds nothing. An entity, light, camera, particle system, sky, look or track target that
// the engine refuses (a missing mesh or material, a name already taken in the scene or on its
// node...) is logged, reported and skipped. An element holding a number that is not finite
// ("NaN", "inf", "1e39"), or a rotation of length 0, is logged, reported and ignored: the
// object keeps its default. A vector or colour lacking one of its required attributes, a sky
// dome without material, or a node whose name is taken ends the load with an engine exception
// naming the file and line.
class DotSceneLoader
{
public:
    explicit DotSceneLoader(LevelObjectSink& sink);
    ~DotSceneLoader();

    // Only the base name of fileName is opened, in groupName. Top-level nodes go under
    // attachNode, or the scene's root node when it is null; prefix goes before node names.
    void loadScene(const std::string& fileName, const std::string& groupName, Ogre::SceneManager* sceneManager,
                   Ogre::SceneNode* attachNode = nullptr, const std::string& prefix = "");

    // Names of the entities marked static="true", and of all others, in file order.
    const std::vector<std::string>& staticObjects() const { return mStaticObjects; }
    const std::vector<std::string>& dynamicObjects() const { return mDynamicObjects; }

private:
    void processScene(const TiXmlElement& root);
    void processNodes(const TiXmlElement& nodes);
    void processEnvironment(const TiXmlElement& environment);
    void processNode(const TiXmlElement& element, Ogre::SceneNode* parent);
    void processLookTarget(const TiXmlElement& element, Ogre::SceneNode* node);
    void processTrackTarget(const TiXmlElement& element, Ogre::SceneNode* node);
    void processEntity(const TiXmlElement& element, Ogre::SceneNode* node);
    void buildSceneryEntity(const TiXmlElement& element, Ogre::SceneNode* node);
    void processParticleSystem(const TiXmlElement& element, Ogre::SceneNode* node);
    void processLight(const TiXmlElement& element, Ogre::SceneNode* parent);
    void processCamera(const TiXmlElement& element, Ogre::SceneNode* parent);
    void processFog(const TiXmlElement& element);
    void processSkyBox(const TiXmlElement& element);
    void processSkyDome(const TiXmlElement& element);
    void processSkyPlane(const TiXmlElement& element);

    // The position, rotation and scale children of a node's element.
    void placeNode(const TiXmlElement& element, Ogre::SceneNode& node, const std::string& object);

    // Nothing when a number of the element is not finite, or a rotation has no length: that is
    // reported for the object, saying what the load does without it (`ignored`; by default the
    // element is ignored).
    std::optional<Ogre::Vector3> parseVector3(const TiXmlElement& element, const std::string& object,
                                              const std::string& ignored = {});
    std::optional<Ogre::Quaternion> parseQuaternion(const TiXmlElement& element, const std::string& object,
                                                    const std::string& ignored = {});
    std::optional<Ogre::ColourValue> parseColour(const TiXmlElement& element, const std::string& object,
                                                 const std::string& ignored = {});
    std::string requiredAttribute(const TiXmlElement& element, const char* name) const;
    // False, after reporting the first offender, when one of these attributes that the
    // element gives is not a finite number; `ignored` says what the load does without them.
    bool finiteAttributes(const TiXmlElement& element, std::initializer_list<const char*> names,
                          const std::string& object, const std::string& ignored);
    // A node holds one object of each name: a second one is reported and destroyed.
    bool attach(const TiXmlElement& element, Ogre::MovableObject& object, Ogre::SceneNode& node);
    // Where an element is, for messages: "file line N".
    std::string where(const TiXmlElement& element) const;
    void reportEngineProblem(const TiXmlElement& element, const std::string& object, const std::string& message);
    void reportRejected(const TiXmlElement& element, const std::string& object, const std::string& message);
    void reportSkyProblem(const TiXmlElement& element, const Ogre::Exception& error);

    LevelObjectSink& mSink;
    std::string mFileName;
    std::string mGroupName;
    std::string mPrefix;
    Ogre::SceneManager* mSceneManager = nullptr;
    Ogre::SceneNode* mAttachNode = nullptr;
    std::unique_ptr<LevelObjectRecogniser> mRecogniser;
    std::vector<std::string> mStaticObjects;
    std::vector<std::string> mDynamicObjects;
};
