#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

// What the level-object recogniser reads from one scene entity, with the values its registry
// is built from. Every record keeps the entity's name and the line of the scene file it came
// from, so that whoever refuses it later can say where it is.

// A floor entity "Floor_RR...": the room RR.
struct RoomRecord
{
    std::string entityName;
    int fileLine = 0;
    int id = 0;
    std::string floorMesh;
    std::string name;
    Ogre::Vector3 worldPosition = Ogre::Vector3::ZERO;
    Ogre::Quaternion worldOrientation = Ogre::Quaternion::IDENTITY;
};

// "map_room_RR": where room RR shows on the building map, in relative screen units.
struct MapRoomRecord
{
    std::string entityName;
    int fileLine = 0;
    int room = 0;
    // "rect": left, top, width, height.
    float rectangle[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // "stairs": the top left corner of the mark of a staircase going up from the room.
    bool hasStairs = false;
    float stairs[2] = {0.0f, 0.0f};
    // "lost_picture": the picture the room shows once lost; empty for none.
    std::string lostPicture;
};

// "map_way_out": where the building map's way-out button shows.
struct MapWayOutRecord
{
    std::string entityName;
    int fileLine = 0;
    // "rect": left, top, width, height.
    float rectangle[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

// "node_idle_RR_NN": a spot where an idle survivor of room RR stands.
struct IdleNodeRecord
{
    std::string entityName;
    int fileLine = 0;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    int room = 0;
    int number = 0;
};

// "Door_AA_BB_CC": door CC between rooms AA (side 1) and BB (side 2).
struct DoorRecord
{
    // The leaf every door of the game shows; a one-sided opening with it is an outside door.
    static constexpr const char* leafMesh = "door_model.mesh";

    std::string entityName;
    int fileLine = 0;
    int room1 = 0;
    int room2 = 0;
    int number = 0;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    float rotation = 0.0f;
    std::string doorMesh;
    std::string frameMesh;
    std::string material;
    // Where the two barricades are drawn on the map: (first, second) of each side.
    float mapCoords1[2] = {0.0f, 0.0f};
    float mapCoords2[2] = {0.0f, 0.0f};
};

// "One_side_window_AA_BB": window BB of room AA, opening to the outside.
struct WindowRecord
{
    std::string entityName;
    int fileLine = 0;
    int room = 0;
    int number = 0;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    float rotation = 0.0f;
    std::string mesh;
    bool initialAttack = false;

    // A door to the outside rather than a window: it shows the doors' leaf.
    bool isOutsideDoor() const { return mesh == DoorRecord::leafMesh; }
};

// "ItemLocation_RR_NN", or the hidden location (room 99, number 0, type 2).
struct ItemLocationRecord
{
    std::string name;
    int fileLine = 0;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    std::uint16_t room = 0;
    std::uint16_t number = 0;
    int itemType = 0;
    // Degrees about the vertical axis.
    int rotation = 0;
};

// "ItemLocationCharacterNode_RR_NN_K": stand point K of the location RR_NN, tied to it by name.
struct StandPointRecord
{
    std::string name;
    int fileLine = 0;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    std::uint16_t number = 0;
    std::uint16_t index = 0;
};

// "Item_NNN".
struct ItemRecord
{
    std::string entityName;
    int fileLine = 0;
    std::string meshFile;
    int id = 0;
    std::string name;
    std::string spawnLocation;
    bool usable = false;
    bool stockable = false;
    bool barricade = false;
    bool defense = false;
    std::string icon;
    int barricadeType = 0;
    int actionTime = 0;
};

// "SpawnPlayableCharacter_N": survivor N (0 to 3).
struct SurvivorRecord
{
    std::string entityName;
    int fileLine = 0;
    int index = 0;
    std::string name;
    std::string mesh;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    int startRoom = 0;
    int cool = 0;
    int normal = 0;
    int stress = 0;
    int panic = 0;
    float stressLossSpeed = 0.0f;
    float initialStress = 0.0f;
    int initialBelief = 0;
};

// The "balance" entity: every tuning key in reading order, with its default when the line is missing.
struct TuningRecord
{
    struct Value
    {
        enum class Table { Real, Integer, Flag };

        std::string key;
        Table table = Table::Integer;
        float real = 0.0f;
        int integer = 0;
        bool flag = false;
        // False when the userData had no line for the key and the default was taken.
        bool inFile = false;
    };

    std::string entityName;
    int fileLine = 0;
    std::vector<Value> values;
};
