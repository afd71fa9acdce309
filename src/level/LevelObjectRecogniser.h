#pragma once

#include "level/LevelObjectSink.h"

#include <set>
#include <string>
#include <variant>
#include <vector>

class TiXmlElement;

namespace Ogre
{
class SceneNode;
}

// Tells game objects from scenery among a scene file's entities by their names, reads the
// numbers written in the names and the settings of their userData, and hands each object to
// the sink. Malformed objects (a name too short for its numbers, a number field that is no
// number, a door whose map coordinates are cut short...) are refused with one log line naming
// the entity and its line in the file; the rest of the level loads.
class LevelObjectRecogniser
{
public:
    // fileName is only used to say where refused entities are.
    LevelObjectRecogniser(LevelObjectSink& sink, std::string fileName);

    // True when the entity is scenery, for the loader to build (every room floor is, after
    // its room was created).
    bool recogniseEntity(const TiXmlElement& entity, const Ogre::SceneNode& node);
    // Hands on the doors and windows, held back until every floor of the file was seen so
    // that a door naming a room no floor creates can be refused.
    void finish();

private:
    void reject(const std::string& entity, int line, const std::string& reason);

    void readFloor(const std::string& name, const TiXmlElement& entity, const Ogre::SceneNode& node);
    void readSurvivor(const std::string& name, const TiXmlElement& entity, const Ogre::SceneNode& node);
    void readIdleNode(const std::string& name, const TiXmlElement& entity, const Ogre::SceneNode& node);
    void readDoor(const std::string& name, const TiXmlElement& entity, const Ogre::SceneNode& node);
    void readWindow(const std::string& name, const TiXmlElement& entity, const Ogre::SceneNode& node);
    void readItemLocation(const std::string& name, const TiXmlElement& entity, const Ogre::SceneNode& node);
    void readHiddenItemLocation(const std::string& name, const TiXmlElement& entity, const Ogre::SceneNode& node);
    void readStandPoint(const std::string& name, const TiXmlElement& entity, const Ogre::SceneNode& node);
    void readItem(const std::string& name, const TiXmlElement& entity, const Ogre::SceneNode& node);
    void readBalance(const std::string& name, const TiXmlElement& entity);
    void readRoles(const std::string& name, const TiXmlElement& entity);
    void readTrigger(const std::string& name, const TiXmlElement& entity);
    void readAction(const std::string& name, const TiXmlElement& entity);
    void readMapRoom(const std::string& name, const TiXmlElement& entity);
    void readMapWayOut(const std::string& name, const TiXmlElement& entity);

    LevelObjectSink& mSink;
    std::string mFileName;
    std::set<int> mRoomIds;
    std::vector<std::variant<DoorRecord, WindowRecord>> mExits;
};
