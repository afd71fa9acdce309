/*
 * Checks a level before it is played, gathering every problem as a "file:line: object: message"
 * text. The scene loader is given this object and hands it one record per entity through the
 * create/add/set methods, which only append records in arrival order, so duplicates stay visible.
 * After the load, checkCrossReferences compares those records with each other, with the scene
 * manager's cameras, with the resource groups and with the sound folders. checkTexts can run on
 * its own text file and shares the problem list and the unreadable flag. outcome and summary read
 * everything gathered so far.
 */
#include "level/LevelChecker.h"

#include "app/NumberText.h"
#include "level/DotSceneLoader.h"
#include "level/TextTable.h"

#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreStringConverter.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace
{
// Misc texts the game asks for by these exact types; state changes use "characterState" followed
// by the two states, which the level's survivors need not all have.
const char* const miscTypes[] = {"characterRefusal",       "characterWait",          "characterRoomFull",
                                 "refusalNoPath",          "refusalDoorAttacked",    "refusalDoorBroken",
                                 "refusalDoorBarricaded",  "refusalPanic",           "refusalCarryBelief",
                                 "refusalItemHeld",        "refusalItemGone",        "refusalExitBroken",
                                 "refusalExitAttackedBeyond", "refusalBusOnBricks",  "refusalBusBattery",
                                 "refusalBusArmourBare",   "refusalBusArmourHalf",   "refusalBusArmourAlmost",
                                 "refusalHelicopterFull",  "refusalHelicopterAway"};

std::string number(float value)
{
    // Formats floats through Ogre's StringConverter, for both problem messages and the summary.
    return Ogre::StringConverter::toString(value);
}

std::string position(const Ogre::Vector3& v)
{
    return "(" + number(v.x) + ", " + number(v.y) + ", " + number(v.z) + ")";
}

template <typename Kinds>
std::string keywordList(const Kinds& kinds)
{
    std::string list;
    for (const auto kind : kinds)
        list += (list.empty() ? "" : ", ") + ScriptRecords::keyword(kind);
    return list;
}

std::string triggerKeywords()
{
    std::vector<ScriptTriggerRecord::Kind> kinds;
    for (int kind = 0; kind < static_cast<int>(ScriptTriggerRecord::Kind::Unknown); ++kind)
        kinds.push_back(static_cast<ScriptTriggerRecord::Kind>(kind));
    return keywordList(kinds);
}

std::string actionKeywords()
{
    std::vector<ScriptActionRecord::Kind> kinds;
    for (int kind = 0; kind < static_cast<int>(ScriptActionRecord::Kind::Unknown); ++kind)
        kinds.push_back(static_cast<ScriptActionRecord::Kind>(kind));
    return keywordList(kinds);
}

bool namesAnExit(ScriptActionRecord::Kind kind)
{
    using Kind = ScriptActionRecord::Kind;
    return kind == Kind::ExitAddAttackSpeed || kind == Kind::ExitSetAttackSpeed || kind == Kind::ExitAttacked ||
           kind == Kind::ExitSuspendAttack;
}

std::string triggerParameters(const ScriptTriggerRecord& trigger)
{
    using Kind = ScriptTriggerRecord::Kind;
    switch (trigger.kind)
    {
    case Kind::ElapsedTime:
    case Kind::EveryTime:
        return "time " + number(trigger.time);
    case Kind::CharacterEntersRoom:
    case Kind::RoomLost:
        return "room " + std::to_string(trigger.room);
    case Kind::BarricadeTotalGain:
        return "threshold " + std::to_string(trigger.threshold) + " points gained";
    case Kind::BarricadeTotal:
        return "threshold " + std::to_string(trigger.threshold) + " barricaded exits";
    case Kind::AliveCharacters:
        return "threshold " + std::to_string(trigger.threshold);
    case Kind::ItemLift:
    case Kind::ItemUsed:
    case Kind::BarricadeWithItem:
        return "item " + std::to_string(trigger.item);
    case Kind::ItemCombined:
        return "item " + std::to_string(trigger.itemDragged) + " on item " + std::to_string(trigger.itemDropped);
    case Kind::LevelSetUp:
        return "when the level is set up";
    case Kind::Unknown:
        break;
    }
    return "unknown type, nothing is built";
}

std::string actionParameters(const ScriptActionRecord& action)
{
    using Kind = ScriptActionRecord::Kind;
    const std::string survivor = "survivor " + std::to_string(action.character);
    switch (action.kind)
    {
    case Kind::CharacterSays:
        return survivor + " \"" + action.text + "\"";
    case Kind::AddStress:
    case Kind::SetStress:
        return survivor + " " + number(action.value);
    case Kind::AddGlobalAttackSpeed:
    case Kind::SetGlobalAttackSpeed:
        return number(action.value);
    case Kind::ExitAddAttackSpeed:
    case Kind::ExitSetAttackSpeed:
        return action.exit + " " + number(action.value);
    case Kind::ExitAttacked:
        return action.exit + (action.attack ? " attacked" : " not attacked");
    case Kind::PlaySound:
        return action.file;
    case Kind::ExitSuspendAttack:
        return action.exit + (action.suspend ? " suspended" : " resumed");
    case Kind::DisplayInCartouche:
        return "\"" + action.text + "\" in " + action.color;
    case Kind::SetObjective:
        return action.line + " \"" + action.text + "\"";
    case Kind::DisplayObjectiveMenu:
        return "menu " + std::to_string(action.objectiveMenu);
    case Kind::SetBelief:
        return survivor + " belief " + std::to_string(action.belief);
    case Kind::Unknown:
        break;
    }
    return "unknown type, nothing is built";
}
}

std::string LevelChecker::twoDigits(int value)
{
    return NumberText::twoDigits(value);
}

std::string LevelChecker::exitName(const DoorRecord& door)
{
    return "door_" + twoDigits(door.room1) + "_" + twoDigits(door.room2) + "_" + twoDigits(door.number);
}

std::string LevelChecker::exitName(const WindowRecord& window)
{
    return "One_side_window_" + twoDigits(window.room) + "_" + twoDigits(window.number);
}

void LevelChecker::problem(int line, const std::string& object, const std::string& message)
{
    std::string text = mFile;
    if (line > 0)
        text += ":" + std::to_string(line);
    text += ": ";
    if (!object.empty())
        text += object + ": ";
    mProblems.push_back(text + message);
}

void LevelChecker::checkScene(const std::string& fileName, const std::string& groupName,
                              Ogre::SceneManager* sceneManager)
{
    // Only the bare file name is kept, and it is set before the load so that problems the loader
    // reports during loading carry it.
    mFile = std::filesystem::path(fileName).filename().string();
    DotSceneLoader loader(*this);
    try
    {
        // An Ogre exception ends the load early; it is recorded as one problem with no line, and
        // the records read before it are still cross-checked.
        loader.loadScene(fileName, groupName, sceneManager);
    }
    catch (const Ogre::Exception& error)
    {
        problem(0, "", "the load stopped here, the rest of the file was not read: " + error.getDescription());
    }
    // An unreadable report, from the loader or from an earlier checkTexts, skips every
    // cross-check, since they would only repeat that fault.
    if (mUnreadable)
        return;
    mSceneRead = true;

    // Static and dynamic entity names are joined into one list for the barricade template check.
    std::vector<std::string> entityNames = loader.staticObjects();
    entityNames.insert(entityNames.end(), loader.dynamicObjects().begin(), loader.dynamicObjects().end());
    checkCrossReferences(entityNames, *sceneManager);
}

void LevelChecker::checkCrossReferences(const std::vector<std::string>& entityNames,
                                        const Ogre::SceneManager& sceneManager)
{
    // The order only sets the order of the messages; each check reads the records and adds
    // problems, and none of them changes a record.
    checkRooms(sceneManager);
    checkMap();
    checkStandPoints();
    checkItems();
    checkSurvivors();
    checkScripts();
    checkTriggerReferences();
    checkActionReferences();
    checkTemplates(entityNames);
    checkRoles();
    if (mTunings.empty())
        problem(0, "balance", "the level has no entity named balance: every tuning value reads 0");
    // Index 0 is the balance entity that counts, so only the second and later ones are reported.
    for (std::size_t i = 1; i < mTunings.size(); ++i)
        problem(mTunings[i].fileLine, mTunings[i].entityName,
                "a second balance entity changes nothing: the first value of every key stays");
}

bool LevelChecker::hasRoom(int id) const
{
    return std::any_of(mRooms.begin(), mRooms.end(), [&](const RoomRecord& room) { return room.id == id; });
}

bool LevelChecker::hasItem(int id) const
{
    return std::any_of(mItems.begin(), mItems.end(), [&](const ItemRecord& item) { return item.id == id; });
}

void LevelChecker::checkRooms(const Ogre::SceneManager& sceneManager)
{
    // Room ids must be exactly 0 to count-1. Example: ids 0, 1 and 3 give count 3, missing "02"
    // and beyond "03".
    const int count = static_cast<int>(mRooms.size());
    std::string missing;
    for (int id = 0; id < count; ++id)
        if (!hasRoom(id))
            missing += (missing.empty() ? "" : ", ") + twoDigits(id);
    if (!missing.empty())
    {
        std::string beyond;
        for (const RoomRecord& room : mRooms)
            if (room.id >= count)
                beyond += (beyond.empty() ? "" : ", ") + twoDigits(room.id);
        problem(0, "rooms",
                "rooms must be numbered 00 to " + twoDigits(count - 1) + " without gaps: missing " + missing +
                    ", beyond " + beyond);
    }

    // Each room needs a camera named after its id, so room 4 needs "Camera04".
    for (const RoomRecord& room : mRooms)
        if (!sceneManager.hasCamera("Camera" + twoDigits(room.id)))
            problem(room.fileLine, room.entityName,
                    "room " + twoDigits(room.id) + " has no camera named Camera" + twoDigits(room.id));
    if (!sceneManager.hasCamera("VoidCamera"))
        problem(0, "VoidCamera", "the level has no camera named VoidCamera: the game's interface view needs it");
    // Only checked when no room 0 exists; otherwise the per-room loop above already asks for
    // Camera00.
    if (!sceneManager.hasCamera("Camera00") && !hasRoom(0))
        problem(0, "Camera00", "the level has no camera named Camera00: the game's first view needs it");

    // A window's room must have a floor record, the same test hasRoom makes for every other
    // reference.
    for (const WindowRecord& window : mWindows)
        if (!hasRoom(window.room))
            problem(window.fileLine, window.entityName,
                    "room " + twoDigits(window.room) + " has no floor (no entity Floor_" + twoDigits(window.room) + ")");
}

void LevelChecker::checkMap()
{
    // Only the first place of each room counts; later places for the same room are reported with
    // the line of the first, and a place whose room has no floor is reported once.
    for (auto place = mMapRooms.begin(); place != mMapRooms.end(); ++place)
    {
        const std::string nn = twoDigits(place->room);
        // Searching only from the start up to the current place finds an earlier place for the
        // same room without matching the place itself.
        const auto earlier = std::find_if(mMapRooms.begin(), place,
                                          [&](const MapRoomRecord& other) { return other.room == place->room; });
        if (earlier != place)
            problem(place->fileLine, place->entityName,
                    "room " + nn + " is on the map already (line " + std::to_string(earlier->fileLine) +
                        "): this place is ignored");
        else if (!hasRoom(place->room))
            problem(place->fileLine, place->entityName,
                    "map room " + nn + " has no floor (no entity Floor_" + nn + "): the map leaves it out");
    }
    // The reverse test: each room with a floor must have a place on the map.
    for (const RoomRecord& room : mRooms)
        if (std::none_of(mMapRooms.begin(), mMapRooms.end(),
                         [&](const MapRoomRecord& place) { return place.room == room.id; }))
            problem(room.fileLine, room.entityName,
                    "room " + twoDigits(room.id) + " has no place on the map (no entity map_room_" +
                        twoDigits(room.id) + "): the map does not show it");
    for (std::size_t i = 1; i < mMapWayOuts.size(); ++i)
        problem(mMapWayOuts[i].fileLine, mMapWayOuts[i].entityName,
                "a second map_way_out moves the way-out button again: only the last counts");
}

std::vector<std::string> LevelChecker::linkedStandPoints(const ItemLocationRecord& location) const
{
    std::vector<std::string> linked;
    const std::string prefix =
        "ItemLocationCharacterNode_" + twoDigits(location.room) + "_" + twoDigits(location.number) + "_";
    for (std::size_t k = 0; k <= mStandPoints.size(); ++k)
    {
        const std::string name = prefix + std::to_string(k);
        const bool found = std::any_of(mStandPoints.begin(), mStandPoints.end(),
                                       [&](const StandPointRecord& standPoint) { return standPoint.name == name; });
        if (!found)
            break;
        linked.push_back(name);
    }
    return linked;
}

void LevelChecker::checkStandPoints()
{
    // Every stand point reached by some location's unbroken numbering counts as claimed; only the
    // rest are reported below.
    std::set<std::string> claimed;
    for (const ItemLocationRecord& location : mLocations)
        for (const std::string& name : linkedStandPoints(location))
            claimed.insert(name);

    for (const StandPointRecord& standPoint : mStandPoints)
    {
        if (claimed.count(standPoint.name) != 0)
            continue;
        // A location whose prefix the name starts with owns it, so the stand point is there but
        // lies past a gap in the numbering.
        const auto owner = std::find_if(mLocations.begin(), mLocations.end(), [&](const ItemLocationRecord& location) {
            return standPoint.name.starts_with("ItemLocationCharacterNode_" + twoDigits(location.room) + "_" +
                                               twoDigits(location.number) + "_");
        });
        if (owner != mLocations.end())
            problem(standPoint.fileLine, standPoint.name,
                    "stand points must be numbered from 0 without gaps: " + owner->name + " links only " +
                        std::to_string(linkedStandPoints(*owner).size()) + " of them");
        else
            problem(standPoint.fileLine, standPoint.name,
                    "no item location claims this stand point (no ItemLocation_" + standPoint.name.substr(26, 5) + ")");
    }
}

void LevelChecker::checkItems()
{
    for (const ItemRecord& item : mItems)
    {
        // "none" marks an item with no spawn place, so it has no location to find.
        if (item.spawnLocation == "none")
            continue;
        const bool exists = std::any_of(mLocations.begin(), mLocations.end(), [&](const ItemLocationRecord& location) {
            return location.name == item.spawnLocation;
        });
        if (!exists)
            problem(item.fileLine, item.entityName,
                    "spawn location " + item.spawnLocation + " does not exist: the item never appears");
    }
}

void LevelChecker::checkSurvivors()
{
    // Each index 0 to 3 needs one spawn; the first is kept and each later one is reported as
    // replacing it.
    for (int index = 0; index < 4; ++index)
    {
        std::vector<const SurvivorRecord*> spawns;
        for (const SurvivorRecord& survivor : mSurvivors)
            if (survivor.index == index)
                spawns.push_back(&survivor);
        if (spawns.empty())
            problem(0, "SpawnPlayableCharacter_" + std::to_string(index),
                    "survivor " + std::to_string(index) + " has no spawn: the game needs survivors 0 to 3");
        for (std::size_t i = 1; i < spawns.size(); ++i)
            problem(spawns[i]->fileLine, spawns[i]->entityName,
                    "survivor " + std::to_string(index) + " is spawned twice: this one replaces the first");
    }
    // Each spawn's start room is checked, including duplicate spawns.
    for (const SurvivorRecord& survivor : mSurvivors)
        if (!hasRoom(survivor.startRoom))
            problem(survivor.fileLine, survivor.entityName,
                    "start_room " + std::to_string(survivor.startRoom) + " has no floor");
}

void LevelChecker::checkScripts()
{
    std::set<int> triggerIds;
    // Only triggers of a known kind add their id, so an action pointing at an id held only by
    // unknown triggers is reported as never running.
    for (const ScriptTriggerRecord& trigger : mTriggers)
    {
        if (trigger.kind == ScriptTriggerRecord::Kind::Unknown)
            problem(trigger.fileLine, trigger.entityName,
                    "type \"" + trigger.type + "\" is no trigger kind, nothing is built (kinds: " + triggerKeywords() +
                        ")");
        else
            triggerIds.insert(trigger.id);
    }

    // Each door and window name goes into one set, so a door and a window with the same name count
    // once.
    std::set<std::string> exits;
    for (const DoorRecord& door : mDoors)
        exits.insert(exitName(door));
    for (const WindowRecord& window : mWindows)
        exits.insert(exitName(window));

    for (const ScriptActionRecord& action : mActions)
    {
        // An unknown action skips the other tests, since its fields were never filled for any
        // kind.
        if (action.kind == ScriptActionRecord::Kind::Unknown)
        {
            problem(action.fileLine, action.entityName,
                    "type \"" + action.type + "\" is no action kind, nothing is built (kinds: " + actionKeywords() +
                        ")");
            continue;
        }
        if (triggerIds.count(action.trigger) == 0)
            problem(action.fileLine, action.entityName,
                    "no trigger has the id " + std::to_string(action.trigger) + ": the action never runs");
        if (namesAnExit(action.kind) && exits.count(action.exit) == 0)
            problem(action.fileLine, action.entityName,
                    "exit \"" + action.exit +
                        "\" does not exist (exits are named like door_00_01_02 and One_side_window_01_04)");
    }

    // The two barricade counts only grow, and grow again when a barricade is taken down and
    // nailed up anew; a threshold beyond what the level holds waits for that.
    const auto gainOf = [this](int barricadeType) {
        // Reads "barricade_gain_<type>" from the first balance entity, so type 2 reads
        // "barricade_gain_2"; with no balance entity or no such key the gain is 0.
        if (mTunings.empty())
            return 0;
        const std::string key = "barricade_gain_" + std::to_string(barricadeType);
        const std::vector<TuningRecord::Value>& values = mTunings.front().values;
        const auto found = std::find_if(values.begin(), values.end(),
                                        [&](const TuningRecord::Value& value) { return value.key == key; });
        return found == values.end() ? 0 : found->integer;
    };
    // The sum of one nailing of each barricade item; it is held in long long so that many large
    // gains do not overflow an int.
    long long worth = 0;
    for (const ItemRecord& item : mItems)
        if (item.barricade)
            worth += gainOf(item.barricadeType);
    for (const ScriptTriggerRecord& trigger : mTriggers)
    {
        const std::string threshold = std::to_string(trigger.threshold);
        // Example: a level with 5 exits and a threshold of 6 is reported, since all exits
        // barricaded at once reach only 5.
        if (trigger.kind == ScriptTriggerRecord::Kind::BarricadeTotal &&
            trigger.threshold > static_cast<int>(exits.size()))
            problem(trigger.fileLine, trigger.entityName,
                    "barricade_total counts barricaded exits and the level has " + std::to_string(exits.size()) +
                        ": threshold " + threshold +
                        " is reached only by barricading exits again once they were emptied");
        if (trigger.kind == ScriptTriggerRecord::Kind::BarricadeTotalGain && trigger.threshold > worth)
            problem(trigger.fileLine, trigger.entityName,
                    "barricade_total_gain adds up the points barricades gain and the level's barricade items "
                    "are worth " +
                        std::to_string(worth) + ": threshold " + threshold +
                        " is reached only by nailing items up again once they were taken down");
    }
}

void LevelChecker::checkTriggerReferences()
{
    using Kind = ScriptTriggerRecord::Kind;
    // Rooms and items named by a trigger are looked up in the records; a missing one means the
    // trigger can never fire.
    for (const ScriptTriggerRecord& trigger : mTriggers)
    {
        const auto item = [&](const char* key, int id) {
            // The message names the entity the item needs, with the id written by threeDigits.
            if (!hasItem(id))
                problem(trigger.fileLine, trigger.entityName,
                        std::string(key) + " " + std::to_string(id) + " is no item of the level (no entity Item_" +
                            NumberText::threeDigits(id) + "): the trigger never fires");
        };
        switch (trigger.kind)
        {
        case Kind::CharacterEntersRoom:
        case Kind::RoomLost:
            if (!hasRoom(trigger.room))
                problem(trigger.fileLine, trigger.entityName,
                        "room " + std::to_string(trigger.room) + " has no floor (no entity Floor_" +
                            twoDigits(trigger.room) + "): the trigger never fires");
            break;
        case Kind::ItemLift:
        case Kind::ItemUsed:
        case Kind::BarricadeWithItem:
            item("item", trigger.item);
            break;
        case Kind::ItemCombined:
            item("item_dragged", trigger.itemDragged);
            item("item_dropped", trigger.itemDropped);
            break;
        default:
            break;
        }
    }
}

void LevelChecker::checkActionReferences()
{
    using Kind = ScriptActionRecord::Kind;
    // Only these four trigger kinds have a survivor of the event, so character -1 on any other
    // trigger has nobody to act on.
    const auto carriesSurvivor = [](ScriptTriggerRecord::Kind kind) {
        using Trigger = ScriptTriggerRecord::Kind;
        return kind == Trigger::CharacterEntersRoom || kind == Trigger::ItemLift || kind == Trigger::ItemUsed ||
               kind == Trigger::ItemCombined;
    };
    const Ogre::ResourceGroupManager& resources = Ogre::ResourceGroupManager::getSingleton();
    for (const ScriptActionRecord& action : mActions)
    {
        // Each trigger sharing the action's id is tested, so several triggers with that id can
        // give several messages for one action.
        if (ScriptRecords::namesASurvivor(action.kind) && action.character == -1)
            for (const ScriptTriggerRecord& trigger : mTriggers)
                if (trigger.id == action.trigger && trigger.kind != ScriptTriggerRecord::Kind::Unknown &&
                    !carriesSurvivor(trigger.kind))
                    problem(action.fileLine, action.entityName,
                            "character -1 is the survivor of the event, and " + trigger.entityName + " (" +
                                trigger.type + ") has none: the action is skipped when it fires");
        // Sounds are checked only when sound folders were given; a sound found in any of them
        // passes, though the message names only the first folder.
        if (action.kind == Kind::PlaySound && !mSoundFolders.empty())
        {
            const bool found = std::any_of(mSoundFolders.begin(), mSoundFolders.end(), [&](const std::string& folder) {
                std::error_code unreadable;
                // The error_code overload does not throw, so a folder that cannot be read just
                // means not found there.
                return std::filesystem::is_regular_file(std::filesystem::path(folder) / action.file, unreadable);
            });
            if (!found)
                problem(action.fileLine, action.entityName,
                        "sound \"" + action.file + "\" is not in the sound folder (" + mSoundFolders.front() + ")");
        }
        if (action.kind == Kind::DisplayObjectiveMenu)
        {
            // Menu 3 needs both "objective03.jpg" and "objective03_ok.jpg" in some resource group;
            // each missing picture is its own problem.
            const std::string picture = "objective" + twoDigits(action.objectiveMenu);
            for (const std::string& file : {picture + ".jpg", picture + "_ok.jpg"})
                if (!resources.resourceExistsInAnyGroup(file))
                    problem(action.fileLine, action.entityName,
                            "objective " + std::to_string(action.objectiveMenu) + " has no picture " + file);
        }
        // Any line other than "stay" or "escape" is reported.
        if (action.kind == Kind::SetObjective && action.line != "stay" && action.line != "escape")
            problem(action.fileLine, action.entityName,
                    "line \"" + action.line + "\" is neither stay nor escape: the action changes nothing");
    }
}

void LevelChecker::checkTemplates(const std::vector<std::string>& entityNames)
{
    // Templates are required only for the exit kinds the level has; a level without windows needs
    // no window templates.
    for (const auto& [kind, used] : {std::pair{"door", !mDoors.empty()}, std::pair{"window", !mWindows.empty()}})
    {
        if (!used)
            continue;
        // Levels 0 to 2 give names such as Barricade_model_door_0, searched among static and
        // dynamic entity names.
        for (int level = 0; level < 3; ++level)
        {
            const std::string name = "Barricade_model_" + std::string(kind) + "_" + std::to_string(level);
            if (std::find(entityNames.begin(), entityNames.end(), name) == entityNames.end())
                problem(0, name, std::string("the barricade template is missing: ") + kind +
                                     "s cannot show their barricades");
        }
    }
}

void LevelChecker::checkRoles()
{
    // With no roles entity there is nothing to check; rolesSummary reports that case.
    if (mRoleTables.empty())
        return;
    for (std::size_t i = 1; i < mRoleTables.size(); ++i)
        problem(mRoleTables[i].fileLine, mRoleTables[i].entityName,
                "a second roles entity changes nothing: the first one's roles count");

    const RoleTableRecord& table = mRoleTables.front();
    // What each item or place already plays, by the key that gave it.
    std::map<std::string, std::string> claimed;
    // An entry with no lines never appeared in the file; one with several lines keeps its first,
    // and the value "none" passes with no lookup.
    for (const RoleTableRecord::Entry& entry : table.entries)
    {
        const std::string key = entry.key.key;
        if (entry.lines.empty())
        {
            problem(table.fileLine, table.entityName,
                    "the role " + key + " is missing: the game plays without it (write " + key +
                        "=none; for a level that has none)");
            continue;
        }
        for (std::size_t i = 1; i < entry.lines.size(); ++i)
            problem(entry.lines[i], table.entityName, "the role " + key + " is given again: the first line counts");
        if (entry.value == LevelRoles::none)
            continue;

        const int line = entry.lines.front();
        std::string thing;
        if (entry.key.isItem)
        {
            // The table resolves the entry's value to an item number, or gives nullopt when the
            // value is not a number, and that case skips the rest of the entry.
            const std::optional<int> number = table.roles.item(static_cast<LevelRoles::Item>(entry.key.role));
            if (!number)
            {
                problem(line, table.entityName,
                        key + " \"" + entry.value + "\" is no item number (one to three digits, or none)");
                continue;
            }
            if (!hasItem(*number))
                problem(line, table.entityName,
                        key + " " + std::to_string(*number) + " points at nothing: no item of the level is Item_" +
                            NumberText::threeDigits(*number));
            thing = "item " + std::to_string(*number);
        }
        else
        {
            // Place roles must match the full name of an item location, not a room or a number.
            const bool exists = std::any_of(mLocations.begin(), mLocations.end(),
                                            [&](const ItemLocationRecord& place) { return place.name == entry.value; });
            if (!exists)
                problem(line, table.entityName,
                        key + " " + entry.value + " points at nothing: no item place of the level has that name");
            thing = entry.value;
        }
        // emplace keeps the first key for each item or place, so a second role on the same thing
        // is reported with the name of the first.
        const auto [first, fresh] = claimed.emplace(thing, key);
        if (!fresh)
            problem(line, table.entityName,
                    key + " gives " + thing + " a second part, " + first->second + "'s: one thing plays one part");
    }
}

std::string LevelChecker::rolesSummary() const
{
    // Example line: "Roles: exit_key=none radio=missing" for one role set to none and one never
    // written.
    if (mRoleTables.empty())
        return "Roles: no roles entity, the main level's count\n";
    std::string line = "Roles:";
    for (const RoleTableRecord::Entry& entry : mRoleTables.front().entries)
        line += std::string(" ") + entry.key.key + "=" + (entry.lines.empty() ? "missing" : entry.value);
    return line + "\n";
}

void LevelChecker::checkTexts(const std::string& path)
{
    TextTable texts;
    const TextTable::LoadResult result = texts.load(path);
    // mFile is saved and restored so that problems found here carry the text file's name, while
    // the scene's problems keep theirs.
    const std::string file = mFile;
    mFile = std::filesystem::path(path).filename().string();
    // An unreadable text file sets the shared flag, so outcome reports Unreadable and a later
    // checkScene skips its cross-checks.
    if (!result.readable)
        mUnreadable = true;
    // The table's own problems come already formatted and are copied as they are.
    for (const std::string& line : result.problems)
        mProblems.push_back(line);
    if (result.readable)
    {
        std::ostringstream out;
        out << "Texts " << path << ":\n";
        // Each of survivors 0 to 3 is counted and tested against every misc type, so one missing
        // type gives up to four messages.
        for (int survivor = 0; survivor < 4; ++survivor)
        {
            out << "  survivor " << survivor << ": " << texts.sentenceCount(survivor) << " texts\n";
            for (const char* type : miscTypes)
                if (texts.miscText(survivor, type).empty())
                    problem(0, "survivor " + std::to_string(survivor), std::string("no misc text of type ") + type);
        }
        mTextsSummary = out.str();
    }
    mFile = file;
}

LevelChecker::Outcome LevelChecker::outcome() const
{
    // Unreadable outranks everything else, even when other problems are also on the list.
    if (mUnreadable)
        return Outcome::Unreadable;
    return mProblems.empty() ? Outcome::Clean : Outcome::Problems;
}

std::string LevelChecker::summary() const
{
    std::ostringstream out;
    out << "Level " << mFile << "\n";

    out << "Rooms (" << mRooms.size() << "):\n";
    for (const RoomRecord& room : mRooms)
        out << "  " << twoDigits(room.id) << " \"" << room.name << "\"  floor mesh " << room.floorMesh << "  at "
            << position(room.worldPosition) << "\n";

    out << "Map (" << mMapRooms.size() << " rooms):";
    for (const MapRoomRecord& place : mMapRooms)
        out << " " << twoDigits(place.room) << (place.hasStairs ? " (stairs)" : "");
    out << (mMapWayOuts.empty() ? "; no way-out button" : "; a way-out button") << "\n";

    out << "Doors (" << mDoors.size() << "):\n";
    for (const DoorRecord& door : mDoors)
        out << "  " << exitName(door) << "  rooms " << twoDigits(door.room1) << " and " << twoDigits(door.room2)
            << "  material " << door.material << "  rotation " << number(door.rotation) << "\n";
    out << "Windows (" << mWindows.size() << "):\n";
    for (const WindowRecord& window : mWindows)
        out << "  " << exitName(window) << "  room " << twoDigits(window.room) << "  mesh " << window.mesh
            << (window.initialAttack ? "  attacked from the start" : "") << "\n";

    out << "Items (" << mItems.size() << "):\n";
    for (const ItemRecord& item : mItems)
    {
        out << "  " << item.entityName << " \"" << item.name << "\" ";
        for (const auto& [flag, word] : {std::pair{item.usable, " usable"}, std::pair{item.stockable, " stockable"},
                                         std::pair{item.barricade, " barricade"}, std::pair{item.defense, " defense"}})
            if (flag)
                out << word;
        out << "  barricade type " << item.barricadeType << "  spawns at " << item.spawnLocation << "\n";
    }

    out << "Item locations (" << mLocations.size() << "):\n";
    for (const ItemLocationRecord& location : mLocations)
    {
        out << "  " << location.name << "  room " << twoDigits(location.room) << "  type " << location.itemType
            << "  stand points:";
        // Only the trailing number of each linked stand point is shown, so "..._03_01_2" shows as
        // "2".
        const auto linked = linkedStandPoints(location);
        for (const std::string& name : linked)
            out << " " << name.substr(name.find_last_of('_') + 1);
        out << (linked.empty() ? " none" : "") << "\n";
    }

    out << "Survivors (" << mSurvivors.size() << "):\n";
    for (const SurvivorRecord& survivor : mSurvivors)
        out << "  " << survivor.index << " \"" << survivor.name << "\"  mesh " << survivor.mesh << "  room "
            << twoDigits(survivor.startRoom) << "  cool " << survivor.cool << " normal " << survivor.normal
            << " stress " << survivor.stress << " panic " << survivor.panic << "\n";
    out << "Idle spots: " << mIdleNodes.size() << "\n";

    if (mTunings.empty())
        out << "Tuning: no balance entity\n";
    else
    {
        std::vector<std::string> missing;
        // Keys missing from the file still have a value slot, so the report gives set and total,
        // e.g. "7 of 9 keys".
        for (const TuningRecord::Value& value : mTunings.front().values)
            if (!value.inFile)
                missing.push_back(value.key);
        out << "Tuning: " << mTunings.front().values.size() - missing.size() << " of "
            << mTunings.front().values.size() << " keys set in balance";
        if (!missing.empty())
        {
            out << "; missing, so 0:";
            for (const std::string& key : missing)
                out << " " << key;
        }
        out << "\n";
    }

    out << rolesSummary();

    out << "Triggers (" << mTriggers.size() << "):\n";
    for (const ScriptTriggerRecord& trigger : mTriggers)
    {
        out << "  " << trigger.id << " " << trigger.type << "  " << triggerParameters(trigger);
        if (trigger.delay != 0.0f)
            out << "  delay " << number(trigger.delay);
        if (trigger.armedAtSetUp)
            out << "  armed at the level's set-up";
        out << "\n";
        // Each action is listed under every trigger with its id, and actions of an unknown kind
        // are left out.
        for (const ScriptActionRecord& action : mActions)
            if (action.trigger == trigger.id && action.kind != ScriptActionRecord::Kind::Unknown)
                out << "    -> " << action.type << " " << actionParameters(action) << "\n";
    }
    const bool playsSounds = std::any_of(mActions.begin(), mActions.end(), [](const ScriptActionRecord& action) {
        return action.kind == ScriptActionRecord::Kind::PlaySound;
    });
    // Notes when play_sound actions exist but no sound folder was given, so their files went
    // unchecked.
    if (playsSounds && mSoundFolders.empty())
        out << "Sounds of play_sound actions: not checked, no sound folder\n";
    out << mTextsSummary;
    return out.str();
}

void LevelChecker::createRoom(const RoomRecord& room)
{
    // The loader calls this and the record adders below once per entity; they only append, so
    // duplicates and order stay for the checks.
    mRooms.push_back(room);
}

void LevelChecker::addMapRoom(const MapRoomRecord& room)
{
    mMapRooms.push_back(room);
}

void LevelChecker::setMapWayOut(const MapWayOutRecord& wayOut)
{
    mMapWayOuts.push_back(wayOut);
}

void LevelChecker::addIdleNode(const IdleNodeRecord& node)
{
    mIdleNodes.push_back(node);
}

void LevelChecker::addDoor(const DoorRecord& door)
{
    mDoors.push_back(door);
}

void LevelChecker::addWindow(const WindowRecord& window)
{
    mWindows.push_back(window);
}

void LevelChecker::addItemLocation(const ItemLocationRecord& location)
{
    mLocations.push_back(location);
}

void LevelChecker::addStandPoint(const StandPointRecord& standPoint)
{
    mStandPoints.push_back(standPoint);
}

void LevelChecker::addItem(const ItemRecord& item)
{
    mItems.push_back(item);
}

void LevelChecker::createSurvivor(const SurvivorRecord& survivor)
{
    mSurvivors.push_back(survivor);
}

void LevelChecker::setTuningValues(const TuningRecord& values)
{
    mTunings.push_back(values);
}

void LevelChecker::setRoles(const RoleTableRecord& roles)
{
    mRoleTables.push_back(roles);
}

void LevelChecker::addScriptTrigger(const ScriptTriggerRecord& trigger)
{
    mTriggers.push_back(trigger);
}

void LevelChecker::addScriptAction(const ScriptActionRecord& action)
{
    mActions.push_back(action);
}

void LevelChecker::reportProblem(const LevelProblem& levelProblem)
{
    // An unreadable report sets the shared flag that checkScene and outcome read, and is also
    // listed like any other problem.
    if (levelProblem.kind == LevelProblem::Kind::Unreadable)
        mUnreadable = true;
    problem(levelProblem.line, levelProblem.object, levelProblem.message);
}
