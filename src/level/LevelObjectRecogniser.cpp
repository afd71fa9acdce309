/*
 * Turns the entities of a scene file into level records by the prefix of their names and hands
 * each record to a LevelObjectSink. Numbers packed at fixed character positions of a name are read
 * with readNumbers, and the other values come from the entity's userData child. A name or value
 * that cannot be read is rejected: reject writes a critical log line and reports a Rejected
 * problem to the sink, and that entity produces no record. Floors go to the sink at once and their
 * room numbers are kept in mRoomIds. Doors and windows wait in mExits until finish, which must run
 * after every entity has been recognised so that each door can be checked against all the floors.
 */
#include "level/LevelObjectRecogniser.h"

#include "app/NumberText.h"
#include "level/NameField.h"
#include "level/TuningTable.h"
#include "level/UserData.h"

#include <OgreLogManager.h>
#include <OgreSceneNode.h>
#include <tinyxml.h>

#include <initializer_list>
#include <locale>
#include <optional>
#include <sstream>

namespace
{
// One number field of an entity name: what names it in problem messages, first is its zero-based
// character position, and width is its number of characters.
struct Field
{
    const char* what;
    std::size_t first;
    std::size_t width;
};

// The numbers of a name, in the order the fields were given. On a problem they hold only the
// fields read before the failing one.
struct NameNumbers
{
    std::vector<int> values;
    // Why the name cannot be read; empty when every field is there.
    std::string problem;
};

// Positions are shown as the code counts them, from zero. For example, first 6 and width 2 give
// "characters 6-7".
std::string characters(const Field& field)
{
    if (field.width == 1)
        return "character " + std::to_string(field.first);
    return "characters " + std::to_string(field.first) + "-" + std::to_string(field.first + field.width - 1);
}

// Stops at the first field that fails. Only the field's start is checked against the name's
// length; a field cut short by the end of the name is left to NameField::number. For example,
// "Door_01_02" is 10 characters long, so the door number at 11 gives "the name ends before the
// door number (characters 11-12)".
NameNumbers readNumbers(const std::string& name, std::initializer_list<Field> fields)
{
    NameNumbers numbers;
    for (const Field& field : fields)
    {
        if (field.first >= name.size())
        {
            numbers.problem = "the name ends before the " + std::string(field.what) + " (" + characters(field) + ")";
            return numbers;
        }
        const auto value = NameField::number(name, field.first, field.width);
        if (!value)
        {
            numbers.problem = "the " + std::string(field.what) + " (" + characters(field) + ") is not a number: \"" +
                              NameField::text(name, field.first, field.width) + "\"";
            return numbers;
        }
        numbers.values.push_back(*value);
    }
    return numbers;
}

// Needs at least one character after the prefix, since longerThan is passed as the prefix's
// length. A bare "Door_" therefore matches no kind.
bool startsWith(const std::string& name, const char* prefix, std::size_t longerThan)
{
    return name.size() > longerThan && name.starts_with(prefix);
}

// Needs Ogre's LogManager to exist, because getSingleton is used with no check.
void log(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage(line);
}

// A missing attribute reads as the empty string.
std::string attribute(const TiXmlElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    return value == nullptr ? std::string() : std::string(value);
}

const TiXmlElement* userDataOf(const TiXmlElement& entity)
{
    return entity.FirstChildElement("userData");
}

// An item number as a role gives it: one to three digits and nothing else.
std::optional<int> itemNumber(const std::string& value)
{
    // Rejects anything other than digits, so signs, blanks and "none" all give no item. For
    // example, "1000" is too long, while "7" and "007" both pass on to NameField::number.
    if (value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return NameField::number(value, 0, value.size());
}

// A map coordinate value: two six-character reals in columns 0-5 and 7-12.
bool readMapCoordinates(const std::string& value, float (&pair)[2])
{
    // At least seven characters are needed so that the second field's start exists. The second
    // substring may come out shorter than six characters, and leadingReal then reads what is
    // there.
    if (value.size() < 7)
        return false;
    pair[0] = UserData::leadingReal(value.substr(0, 6));
    pair[1] = UserData::leadingReal(value.substr(7, 6));
    return true;
}

// Exactly count reals between 0 and 1, separated by blanks.
template <std::size_t count>
bool readMapReals(const std::string& value, float (&reals)[count])
{
    // The classic locale makes '.' the decimal point whatever the program's global locale is.
    std::istringstream in(value);
    in.imbue(std::locale::classic());
    for (float& real : reals)
        if (!(in >> real) || real < 0.0f || real > 1.0f)
            return false;
    std::string rest;
    // Anything left after the last real fails. For example, with count 4, "0.1 0.2 0.3 0.4 0.5" is
    // refused, and so is "0.1 0.2 0.3" because the fourth read fails.
    return !(in >> rest);
}
}

// Keeps a reference to the sink, so the sink must outlive this object. The file name appears in
// every rejection.
LevelObjectRecogniser::LevelObjectRecogniser(LevelObjectSink& sink, std::string fileName)
    : mSink(sink), mFileName(std::move(fileName))
{
}

// Each reader that fails ends with "return reject(...)". As a result, a rejected entity never
// reaches the sink's create or add calls.
void LevelObjectRecogniser::reject(const std::string& entity, int line, const std::string& reason)
{
    // Critical: the game keeps only those lines in its log.
    Ogre::LogManager::getSingleton().logMessage("[DotSceneLoader] Rejected entity " + entity + " (" + mFileName +
                                                    " line " + std::to_string(line) + "): " + reason,
                                                Ogre::LML_CRITICAL);
    // The same rejection also goes to the sink as a problem, so it is counted as well as logged.
    LevelProblem problem;
    problem.kind = LevelProblem::Kind::Rejected;
    problem.file = mFileName;
    problem.line = line;
    problem.object = entity;
    problem.message = reason;
    mSink.reportProblem(problem);
}

// Called once per entity. A Floor_ name is read first and then falls through the chain to the
// final else, so it returns true, like any name no branch takes. Names starting with "Character"
// and every recognised kind return false. The prefixes do not overlap: "ItemLocation_" does not
// match "ItemLocationCharacterNode_" names, and "Item_" matches neither.
bool LevelObjectRecogniser::recogniseEntity(const TiXmlElement& entity, const Ogre::SceneNode& node)
{
    const std::string name = attribute(entity, "name");

    if (startsWith(name, "Floor_", 6))
        readFloor(name, entity, node);

    if (startsWith(name, "Character", 9))
        return false;
    if (startsWith(name, "SpawnPlayableCharacter_", 23))
        readSurvivor(name, entity, node);
    else if (startsWith(name, "node_idle_", 10))
        readIdleNode(name, entity, node);
    else if (startsWith(name, "Door_", 5))
        readDoor(name, entity, node);
    else if (startsWith(name, "One_side_window_", 16))
        readWindow(name, entity, node);
    else if (startsWith(name, "ItemLocation_", 13))
        readItemLocation(name, entity, node);
    else if (name == "Hidden_item_location")
        readHiddenItemLocation(name, entity, node);
    else if (startsWith(name, "ItemLocationCharacterNode_", 26))
        readStandPoint(name, entity, node);
    else if (startsWith(name, "Item_", 5))
        readItem(name, entity, node);
    else if (name == "balance")
        readBalance(name, entity);
    else if (name == "roles")
        readRoles(name, entity);
    else if (startsWith(name, "script_trigger_", 15))
        readTrigger(name, entity);
    else if (startsWith(name, "script_action_", 14))
        readAction(name, entity);
    else if (startsWith(name, "map_room_", 9))
        readMapRoom(name, entity);
    else if (name == "map_way_out")
        readMapWayOut(name, entity);
    else
        return true;
    return false;
}

void LevelObjectRecogniser::readFloor(const std::string& name, const TiXmlElement& entity, const Ogre::SceneNode& node)
{
    // The layout is Floor_RR, with the room number at 6-7.
    const NameNumbers numbers = readNumbers(name, {{"room number", 6, 2}});
    if (!numbers.problem.empty())
        return reject(name, entity.Row(), numbers.problem);
    const int id = numbers.values[0];
    // When a room number repeats, the first floor is kept and each later one is rejected.
    if (mRoomIds.count(id) != 0)
        return reject(name, entity.Row(), "room " + std::to_string(id) + " already has a floor");
    mRoomIds.insert(id);

    const std::string idText = NameField::text(name, 6, 2);
    log("-- Load Floor " + idText);
    RoomRecord room;
    room.entityName = name;
    room.fileLine = entity.Row();
    room.id = id;
    room.floorMesh = attribute(entity, "meshFile");
    room.name = UserData::readUserText(userDataOf(entity), "name", "UNNAMED");
    // Floors record derived (world) position and orientation, while the other kinds record the
    // node's own position.
    room.worldPosition = node._getDerivedPosition();
    room.worldOrientation = node._getDerivedOrientation();
    mSink.createRoom(room);
    log("-- Load Floor " + idText + " [OK]");
}

void LevelObjectRecogniser::readSurvivor(const std::string& name, const TiXmlElement& entity, const Ogre::SceneNode& node)
{
    // The layout is SpawnPlayableCharacter_N, with one digit at 23, so only 0 to 3 are accepted.
    const NameNumbers numbers = readNumbers(name, {{"survivor index", 23, 1}});
    if (!numbers.problem.empty())
        return reject(name, entity.Row(), numbers.problem);
    if (numbers.values[0] > 3)
        return reject(name, entity.Row(), "survivor index " + std::to_string(numbers.values[0]) + " is not 0 to 3");

    const std::string index = name.substr(23, 1);
    log("-- Load SpawnPlayableCharacter " + index);
    const TiXmlElement* userData = userDataOf(entity);
    SurvivorRecord survivor;
    survivor.entityName = name;
    survivor.fileLine = entity.Row();
    survivor.index = numbers.values[0];
    // Each key missing from userData takes the default given here. For example, no "panic" key
    // gives 50.
    survivor.name = UserData::readUserText(userData, "name", "UNNAMED");
    survivor.mesh = UserData::readUserText(userData, "mesh", "NoMesh");
    survivor.cool = UserData::readUserInteger(userData, "cool", 0);
    survivor.normal = UserData::readUserInteger(userData, "normal", 0);
    survivor.stress = UserData::readUserInteger(userData, "stress", 25);
    survivor.panic = UserData::readUserInteger(userData, "panic", 50);
    survivor.stressLossSpeed = UserData::readUserReal(userData, "stress_loss_speed", 1.0f);
    survivor.initialStress = UserData::readUserReal(userData, "initial_stress", 50.0f);
    survivor.startRoom = UserData::readUserInteger(userData, "start_room", 0);
    survivor.initialBelief = UserData::readUserInteger(userData, "initial_belief", 0);
    survivor.position = node.getPosition();
    mSink.createSurvivor(survivor);
    log("-- Load SpawnPlayableCharacter " + index + " [OK]");
}

void LevelObjectRecogniser::readIdleNode(const std::string& name, const TiXmlElement& entity, const Ogre::SceneNode& node)
{
    // The layout is node_idle_RR_NN: the room is at 10-11 and the spot at 13-14, and character 12
    // is not checked.
    const NameNumbers numbers = readNumbers(name, {{"room number", 10, 2}, {"idle spot number", 13, 2}});
    if (!numbers.problem.empty())
        return reject(name, entity.Row(), numbers.problem);

    log("-- Load node_idle " + name);
    IdleNodeRecord idle;
    idle.entityName = name;
    idle.fileLine = entity.Row();
    idle.position = node.getPosition();
    idle.room = numbers.values[0];
    idle.number = numbers.values[1];
    mSink.addIdleNode(idle);
    log("-- Load node_idle " + name + " [OK]");
}

void LevelObjectRecogniser::readDoor(const std::string& name, const TiXmlElement& entity, const Ogre::SceneNode& node)
{
    // The layout is Door_AA_BB_NN, with two room numbers and a door number. Whether those rooms
    // have floors is checked only in finish.
    const NameNumbers numbers = readNumbers(
        name, {{"first room number", 5, 2}, {"second room number", 8, 2}, {"door number", 11, 2}});
    if (!numbers.problem.empty())
        return reject(name, entity.Row(), numbers.problem);

    const TiXmlElement* userData = userDataOf(entity);
    DoorRecord door;
    door.entityName = name;
    door.fileLine = entity.Row();
    door.room1 = numbers.values[0];
    door.room2 = numbers.values[1];
    door.number = numbers.values[2];
    door.position = node.getPosition();
    // The rotation is read as a whole number and stored as a float.
    door.rotation = static_cast<float>(UserData::readUserInteger(userData, "rotation", 0));
    door.doorMesh = DoorRecord::leafMesh;
    door.frameMesh = "doorframe_model.mesh";
    door.material = UserData::readUserText(userData, "material", "wood");
    // Each key is paired with the two-float array it fills. A bad value rejects the door before it
    // is queued, so the door is never sent.
    for (const auto& [key, pair] : {std::pair{"barricade_map_coords_1", &door.mapCoords1},
                                    std::pair{"barricade_map_coords_2", &door.mapCoords2}})
    {
        const std::string value = UserData::readUserText(userData, key, "0.0000");
        if (!readMapCoordinates(value, *pair))
            return reject(name, entity.Row(),
                          std::string(key) + " \"" + value +
                              "\" needs two numbers in columns 1-6 and 8-13, such as \"0.1250 0.5000\"");
    }
    // Held back rather than sent, because the floors of its rooms may come later in the file.
    mExits.emplace_back(door);
}

void LevelObjectRecogniser::readWindow(const std::string& name, const TiXmlElement& entity, const Ogre::SceneNode& node)
{
    // The layout is One_side_window_RR_NN. In finish, a window's room is not checked against the
    // floors.
    const NameNumbers numbers = readNumbers(name, {{"room number", 16, 2}, {"window number", 19, 2}});
    if (!numbers.problem.empty())
        return reject(name, entity.Row(), numbers.problem);

    const TiXmlElement* userData = userDataOf(entity);
    WindowRecord window;
    window.entityName = name;
    window.fileLine = entity.Row();
    window.room = numbers.values[0];
    window.number = numbers.values[1];
    window.position = node.getPosition();
    window.rotation = static_cast<float>(UserData::readUserInteger(userData, "rotation", 0));
    window.initialAttack = UserData::readUserFlag(userData, "initial_attack", false);
    // The extension is always appended, so the key holds the mesh name without ".mesh".
    window.mesh = UserData::readUserText(userData, "mesh", "window_model_00") + ".mesh";
    mExits.emplace_back(window);
}

void LevelObjectRecogniser::readItemLocation(const std::string& name, const TiXmlElement& entity,
                                             const Ogre::SceneNode& node)
{
    // The layout is ItemLocation_RR_NN. Both two-digit numbers fit the 16-bit fields.
    const NameNumbers numbers = readNumbers(name, {{"room number", 13, 2}, {"location number", 16, 2}});
    if (!numbers.problem.empty())
        return reject(name, entity.Row(), numbers.problem);

    log("Load ItemLocation " + name);
    const TiXmlElement* userData = userDataOf(entity);
    ItemLocationRecord location;
    location.name = name;
    location.fileLine = entity.Row();
    location.position = node.getPosition();
    location.room = static_cast<std::uint16_t>(numbers.values[0]);
    location.number = static_cast<std::uint16_t>(numbers.values[1]);
    location.itemType = UserData::readUserInteger(userData, "item_type", 0);
    location.rotation = UserData::readUserInteger(userData, "rotation", 0);
    mSink.addItemLocation(location);
    log("Load ItemLocation " + name + " [OK]");
}

void LevelObjectRecogniser::readHiddenItemLocation(const std::string& name, const TiXmlElement& entity,
                                                   const Ogre::SceneNode& node)
{
    // Every value here is fixed and no userData is read. Each entity with this exact name adds
    // another location with the same values.
    ItemLocationRecord location;
    location.name = name;
    location.fileLine = entity.Row();
    location.position = node.getPosition();
    location.room = 99;
    location.number = 0;
    location.itemType = 2;
    location.rotation = 0;
    mSink.addItemLocation(location);
}

void LevelObjectRecogniser::readStandPoint(const std::string& name, const TiXmlElement& entity,
                                           const Ogre::SceneNode& node)
{
    // The layout is ItemLocationCharacterNode_RR_LL_I. The room number must be a number but is not
    // stored, so it survives only in the name.
    const NameNumbers numbers = readNumbers(
        name, {{"room number", 26, 2}, {"location number", 29, 2}, {"stand point index", 32, 1}});
    if (!numbers.problem.empty())
        return reject(name, entity.Row(), numbers.problem);

    log("Load ItemLocationCharacterNode_" + name);
    StandPointRecord standPoint;
    standPoint.name = name;
    standPoint.fileLine = entity.Row();
    standPoint.position = node.getPosition();
    standPoint.number = static_cast<std::uint16_t>(numbers.values[1]);
    standPoint.index = static_cast<std::uint16_t>(numbers.values[2]);
    mSink.addStandPoint(standPoint);
    log("Load ItemLocationCharacterNode " + name + " [OK]");
}

void LevelObjectRecogniser::readItem(const std::string& name, const TiXmlElement& entity, const Ogre::SceneNode& node)
{
    // The layout is Item_NNN, with three digits at 5-7.
    const NameNumbers numbers = readNumbers(name, {{"item number", 5, 3}});
    if (!numbers.problem.empty())
        return reject(name, entity.Row(), numbers.problem);

    log("Load Item " + name);
    const TiXmlElement* userData = userDataOf(entity);
    ItemRecord item;
    item.entityName = name;
    item.fileLine = entity.Row();
    item.meshFile = attribute(entity, "meshFile");
    item.id = numbers.values[0];
    item.name = UserData::readUserText(userData, "name", "unnamed");
    item.spawnLocation = UserData::readUserText(userData, "spawn_location", "none");
    item.usable = UserData::readUserFlag(userData, "usable", false);
    item.stockable = UserData::readUserFlag(userData, "stockable", false);
    item.barricade = UserData::readUserFlag(userData, "barricade", false);
    item.defense = UserData::readUserFlag(userData, "defense", false);
    item.icon = UserData::readUserText(userData, "icon", "");
    item.barricadeType = UserData::readUserInteger(userData, "barricade_type", 3);
    item.actionTime = UserData::readUserInteger(userData, "action_time", 0);
    mSink.addItem(item);
    log("Load Item " + name + " [OK]");
}

void LevelObjectRecogniser::readBalance(const std::string& name, const TiXmlElement& entity)
{
    using Table = TuningRecord::Value::Table;
    const TiXmlElement* userData = userDataOf(entity);
    TuningRecord record;
    record.entityName = name;
    record.fileLine = entity.Row();
    // The list of keys and their tables comes from TuningTable. inFile records whether each key
    // was present, because a default value alone cannot show that a key was missing.
    record.values = TuningTable::balanceKeys();
    for (TuningRecord::Value& value : record.values)
    {
        value.inFile = UserData::hasKey(userData, value.key);
        switch (value.table)
        {
        case Table::Real:
            value.real = UserData::readUserReal(userData, value.key, 0.0f);
            break;
        case Table::Integer:
            value.integer = UserData::readUserInteger(userData, value.key, 0);
            break;
        case Table::Flag:
            value.flag = UserData::readUserFlag(userData, value.key, false);
            break;
        }
    }
    mSink.setTuningValues(record);
}

void LevelObjectRecogniser::readRoles(const std::string& name, const TiXmlElement& entity)
{
    const TiXmlElement* userData = userDataOf(entity);
    RoleTableRecord record;
    record.entityName = name;
    record.fileLine = entity.Row();
    // Every known role gets an entry, present in the file or not. All matching userData lines are
    // recorded as file lines (the row of userData plus the line's index), so that repeats can be
    // found later. Only the first line's value is used.
    for (const LevelRoles::Key& key : LevelRoles::keys())
    {
        RoleTableRecord::Entry entry;
        entry.key = key;
        const std::vector<UserData::Line> lines = UserData::matchingLines(userData, key.key);
        for (const UserData::Line& line : lines)
            entry.lines.push_back(userData->Row() + line.index);
        // A missing role reads as LevelRoles::none. An item role then keeps only what itemNumber
        // accepts, and a place role turns none into an empty name. entry.value stays unset unless
        // the file gave the role.
        const std::string value = lines.empty() ? std::string(LevelRoles::none) : lines.front().value;
        if (!lines.empty())
            entry.value = value;
        if (key.isItem)
            record.roles.setItem(static_cast<LevelRoles::Item>(key.role), itemNumber(value));
        else
            record.roles.setPlace(static_cast<LevelRoles::Place>(key.role),
                                  value == LevelRoles::none ? std::string() : value);
        record.entries.push_back(entry);
    }
    mSink.setRoles(record);
}

void LevelObjectRecogniser::readTrigger(const std::string& name, const TiXmlElement& entity)
{
    // The layout is script_trigger_NNN, and the number becomes the trigger's id.
    const NameNumbers numbers = readNumbers(name, {{"trigger id", 15, 3}});
    if (!numbers.problem.empty())
        return reject(name, entity.Row(), numbers.problem);

    log("Load script " + name);
    ScriptTriggerRecord trigger = ScriptRecords::readTrigger(numbers.values[0], userDataOf(entity));
    trigger.entityName = name;
    trigger.fileLine = entity.Row();
    mSink.addScriptTrigger(trigger);
}

void LevelObjectRecogniser::readAction(const std::string& name, const TiXmlElement& entity)
{
    // The layout is script_action_NNN. The number must be present, but the record does not take
    // it.
    const NameNumbers numbers = readNumbers(name, {{"action number", 14, 3}});
    if (!numbers.problem.empty())
        return reject(name, entity.Row(), numbers.problem);

    log("Load script " + name);
    ScriptActionRecord action = ScriptRecords::readAction(userDataOf(entity));
    // For kinds that name a survivor, -1 stands for the survivor of the event and 0 to 3 for a
    // survivor. For example, 4 or -2 is rejected.
    if (ScriptRecords::namesASurvivor(action.kind) && (action.character < -1 || action.character > 3))
        return reject(name, entity.Row(),
                      "character " + std::to_string(action.character) +
                          " is no survivor (0 to 3, or -1 for the survivor of the event)");
    action.entityName = name;
    action.fileLine = entity.Row();
    mSink.addScriptAction(action);
    log("Load script " + name + " [OK]");
}

void LevelObjectRecogniser::readMapRoom(const std::string& name, const TiXmlElement& entity)
{
    // The layout is map_room_RR, with the room number at 9-10.
    const NameNumbers numbers = readNumbers(name, {{"room number", 9, 2}});
    if (!numbers.problem.empty())
        return reject(name, entity.Row(), numbers.problem);

    log("-- Load " + name);
    const TiXmlElement* userData = userDataOf(entity);
    MapRoomRecord room;
    room.entityName = name;
    room.fileLine = entity.Row();
    room.room = numbers.values[0];
    const std::string rectangle = UserData::readUserText(userData, "rect", "");
    // All four values must lie between 0 and 1, and in addition the width and height must be above
    // zero. For example, "0.1 0.1 0 0.2" is refused.
    if (!readMapReals(rectangle, room.rectangle) || room.rectangle[2] <= 0.0f || room.rectangle[3] <= 0.0f)
        return reject(name, entity.Row(),
                      "rect \"" + rectangle +
                          "\" needs left, top, width and height between 0 and 1, such as \"0.0500 0.5100 0.0946 0.2100\"");
    // Stairs are optional and are checked only when their key is present. hasStairs marks whether
    // the stairs values were read.
    if (UserData::hasKey(userData, "stairs"))
    {
        const std::string stairs = UserData::readUserText(userData, "stairs", "");
        if (!readMapReals(stairs, room.stairs))
            return reject(name, entity.Row(),
                          "stairs \"" + stairs + "\" needs left and top between 0 and 1, such as \"0.0698 0.4650\"");
        room.hasStairs = true;
    }
    room.lostPicture = UserData::readUserText(userData, "lost_picture", "");
    mSink.addMapRoom(room);
    log("-- Load " + name + " [OK]");
}

void LevelObjectRecogniser::readMapWayOut(const std::string& name, const TiXmlElement& entity)
{
    log("-- Load " + name);
    MapWayOutRecord wayOut;
    wayOut.entityName = name;
    wayOut.fileLine = entity.Row();
    const std::string rectangle = UserData::readUserText(userDataOf(entity), "rect", "");
    // The same rule applies as for map room rectangles: four reals between 0 and 1, with positive
    // width and height.
    if (!readMapReals(rectangle, wayOut.rectangle) || wayOut.rectangle[2] <= 0.0f || wayOut.rectangle[3] <= 0.0f)
        return reject(name, entity.Row(),
                      "rect \"" + rectangle +
                          "\" needs left, top, width and height between 0 and 1, such as \"0.8950 0.6200 0.0900 0.1600\"");
    mSink.setMapWayOut(wayOut);
    log("-- Load " + name + " [OK]");
}

// Sends the held doors and windows in the order the file gave them, mixing the two kinds. Because
// mExits is cleared, a second call sends nothing again.
void LevelObjectRecogniser::finish()
{
    for (const auto& exit : mExits)
    {
        if (const auto* door = std::get_if<DoorRecord>(&exit))
        {
            // Only the first missing room is reported for each door. For example, Door_01_05_00
            // with no Floor_05 gives "room 5 has no floor (no entity Floor_05)".
            for (const int room : {door->room1, door->room2})
                if (mRoomIds.count(room) == 0)
                {
                    reject(door->entityName, door->fileLine,
                           "room " + std::to_string(room) + " has no floor (no entity Floor_" +
                               NumberText::twoDigits(room) + ")");
                    break;
                }
            // The test is repeated here because the break above only leaves the inner loop. A door
            // with a missing room must not reach the sink.
            if (mRoomIds.count(door->room1) == 0 || mRoomIds.count(door->room2) == 0)
                continue;
            log("-- Load door " + door->entityName);
            mSink.addDoor(*door);
            log("-- Load door " + door->entityName + " [OK]");
        }
        else
        {
            const WindowRecord& window = std::get<WindowRecord>(exit);
            log("Load One_side_window " + window.entityName);
            mSink.addWindow(window);
            log("-- Load One_side_window " + window.entityName + " [OK]");
        }
    }
    mExits.clear();
}
