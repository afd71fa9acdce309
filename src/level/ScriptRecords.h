#pragma once

#include <string>

class TiXmlElement;

// A level script trigger, from an entity "script_trigger_NNN" (NNN = id). Only the fields its
// kind names are read from the file; the others keep their zero values.
struct ScriptTriggerRecord
{
    // In the order the type keywords are tested.
    enum class Kind
    {
        ElapsedTime,         // time
        CharacterEntersRoom, // room
        BarricadeTotalGain,  // threshold
        BarricadeTotal,      // threshold
        RoomLost,            // room
        ItemLift,            // item
        ItemUsed,            // item
        ItemCombined,        // itemDragged, itemDropped
        AliveCharacters,     // threshold
        EveryTime,           // time
        BarricadeWithItem,   // item
        LevelSetUp,          // nothing: raised once, when the level is set up
        Unknown              // nothing is built
    };

    std::string entityName;
    int fileLine = 0;
    Kind kind = Kind::Unknown;
    std::string type;
    int id = 0;
    float delay = 0.0f;
    // Deaf to its events until the level is set up ("armed_at_set_up"), whatever its kind.
    bool armedAtSetUp = false;
    float time = 0.0f;
    int room = 0;
    int threshold = 0;
    int item = 0;
    int itemDragged = 0;
    int itemDropped = 0;
};

// A level script action, from an entity "script_action_NNN"; it runs when the trigger whose
// id it names fires.
struct ScriptActionRecord
{
    enum class Kind
    {
        CharacterSays,          // character, text
        AddStress,              // character, value
        SetStress,              // character, value
        AddGlobalAttackSpeed,   // value
        SetGlobalAttackSpeed,   // value
        ExitAddAttackSpeed,     // exit, value (a whole number in the file)
        ExitSetAttackSpeed,     // exit, value (a whole number in the file)
        ExitAttacked,           // exit, attack
        PlaySound,              // file
        ExitSuspendAttack,      // exit, suspend
        DisplayInCartouche,     // text, color
        SetObjective,           // line, text
        DisplayObjectiveMenu,   // objectiveMenu
        SetBelief,              // character, belief
        Unknown                 // nothing is built
    };

    std::string entityName;
    int fileLine = 0;
    Kind kind = Kind::Unknown;
    std::string type;
    int trigger = 0;
    int character = 0;
    std::string text;
    float value = 0.0f;
    std::string exit;
    bool attack = false;
    bool suspend = false;
    std::string file;
    std::string color;
    std::string line;
    int objectiveMenu = 0;
    int belief = 0;
};

// Reads the userData of script records with the level's userData readers.
class ScriptRecords
{
public:
    static ScriptTriggerRecord readTrigger(int id, const TiXmlElement* userData);
    static ScriptActionRecord readAction(const TiXmlElement* userData);

    // Whether the kind's character key names a survivor (0 to 3, or -1 for the event's).
    static bool namesASurvivor(ScriptActionRecord::Kind kind);

    // The type keyword of a kind, as written in the file; empty for Unknown.
    static std::string keyword(ScriptTriggerRecord::Kind kind);
    static std::string keyword(ScriptActionRecord::Kind kind);
};
