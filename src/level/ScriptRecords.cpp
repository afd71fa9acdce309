/*
 * Turns the userData of script trigger and action entities into records. The type text is looked
 * up in a keyword table to pick the kind, and the kind decides which further keys are read, each
 * with its own default. The same two tables serve the reverse lookup from kind to keyword.
 */
#include "level/ScriptRecords.h"

#include "level/UserData.h"

#include <array>
#include <utility>

namespace
{
using Trigger = ScriptTriggerRecord::Kind;
using Action = ScriptActionRecord::Kind;

// Compared in this order, each as a whole word.
constexpr std::array<std::pair<const char*, Trigger>, 12> triggerKeywords = {{
    {"elapsed_time", Trigger::ElapsedTime},
    {"character_enters_room", Trigger::CharacterEntersRoom},
    {"barricade_total_gain", Trigger::BarricadeTotalGain},
    {"barricade_total", Trigger::BarricadeTotal},
    {"room_lost", Trigger::RoomLost},
    {"item_lift", Trigger::ItemLift},
    {"item_used", Trigger::ItemUsed},
    {"item_combined", Trigger::ItemCombined},
    {"alive_characters", Trigger::AliveCharacters},
    {"every_time", Trigger::EveryTime},
    {"barricade_with_item", Trigger::BarricadeWithItem},
    {"level_set_up", Trigger::LevelSetUp},
}};

constexpr std::array<std::pair<const char*, Action>, 14> actionKeywords = {{
    {"character_says", Action::CharacterSays},
    {"add_stress", Action::AddStress},
    {"set_stress", Action::SetStress},
    {"add_global_attack_speed", Action::AddGlobalAttackSpeed},
    {"set_global_attack_speed", Action::SetGlobalAttackSpeed},
    {"exit_add_attack_speed", Action::ExitAddAttackSpeed},
    {"exit_set_attack_speed", Action::ExitSetAttackSpeed},
    {"exit_attacked", Action::ExitAttacked},
    {"play_sound", Action::PlaySound},
    {"exit_suspend_attack", Action::ExitSuspendAttack},
    {"display_in_cartouche", Action::DisplayInCartouche},
    {"set_objective", Action::SetObjective},
    {"display_objective_menu", Action::DisplayObjectiveMenu},
    {"set_belief", Action::SetBelief},
}};

// Linear scan with exact string equality, so the order of the table never changes the result; a
// type matching no entry gives Unknown.
template <typename Kind, std::size_t count>
Kind kindOf(const std::array<std::pair<const char*, Kind>, count>& keywords, const std::string& type)
{
    for (const auto& [word, kind] : keywords)
        if (type == word)
            return kind;
    return Kind::Unknown;
}

// Returns the first keyword paired with the kind; Unknown has no entry, so it yields an empty
// string.
template <typename Kind, std::size_t count>
std::string wordOf(const std::array<std::pair<const char*, Kind>, count>& keywords, Kind wanted)
{
    for (const auto& [word, kind] : keywords)
        if (kind == wanted)
            return word;
    return {};
}
}

ScriptTriggerRecord ScriptRecords::readTrigger(int id, const TiXmlElement* userData)
{
    ScriptTriggerRecord record;
    record.id = id;
    // type, delay and armed_at_set_up are read for every kind, Unknown included; the default
    // "unnamed" matches no keyword and so gives Unknown.
    record.type = UserData::readUserText(userData, "type", "unnamed");
    record.delay = UserData::readUserReal(userData, "delay", 0.0f);
    record.armedAtSetUp = UserData::readUserFlag(userData, "armed_at_set_up", false);
    record.kind = kindOf(triggerKeywords, record.type);
    // Each case reads only the keys its kind uses, and kinds sharing a field share a case:
    // room_lost reads room just as character_enters_room does. Every other field keeps the
    // record's zero default.
    switch (record.kind)
    {
    case Trigger::ElapsedTime:
    case Trigger::EveryTime:
        record.time = UserData::readUserReal(userData, "time", 0.0f);
        break;
    case Trigger::CharacterEntersRoom:
    case Trigger::RoomLost:
        record.room = UserData::readUserInteger(userData, "room", 0);
        break;
    case Trigger::BarricadeTotalGain:
    case Trigger::BarricadeTotal:
    case Trigger::AliveCharacters:
        record.threshold = UserData::readUserInteger(userData, "threshold", 0);
        break;
    case Trigger::ItemLift:
    case Trigger::ItemUsed:
    case Trigger::BarricadeWithItem:
        record.item = UserData::readUserInteger(userData, "item", 0);
        break;
    // The only kind with two item numbers, read under separate keys.
    case Trigger::ItemCombined:
        record.itemDragged = UserData::readUserInteger(userData, "item_dragged", 0);
        record.itemDropped = UserData::readUserInteger(userData, "item_dropped", 0);
        break;
    case Trigger::LevelSetUp:
    case Trigger::Unknown:
        break;
    }
    return record;
}

ScriptActionRecord ScriptRecords::readAction(const TiXmlElement* userData)
{
    ScriptActionRecord record;
    record.type = UserData::readUserText(userData, "type", "unnamed");
    // The id of the trigger this action runs under; 0 when the line is missing.
    record.trigger = UserData::readUserInteger(userData, "trigger", 0);
    record.kind = kindOf(actionKeywords, record.type);
    // Shared readers for the character and exit keys, so every kind that names a survivor or an
    // exit reads them the same way; they write into record through the reference capture.
    const auto character = [&] { record.character = UserData::readUserInteger(userData, "character", 0); };
    const auto exit = [&] { record.exit = UserData::readUserText(userData, "exit", ""); };
    switch (record.kind)
    {
    case Action::CharacterSays:
        character();
        record.text = UserData::readUserText(userData, "text", "");
        break;
    case Action::AddStress:
    case Action::SetStress:
        character();
        record.value = UserData::readUserReal(userData, "value", 0.0f);
        break;
    case Action::AddGlobalAttackSpeed:
    case Action::SetGlobalAttackSpeed:
        record.value = UserData::readUserReal(userData, "value", 0.0f);
        break;
    case Action::ExitAddAttackSpeed:
    case Action::ExitSetAttackSpeed:
        exit();
        // Whole numbers in the file: "1.5" gives 1.0.
        record.value = static_cast<float>(UserData::readUserInteger(userData, "value", 0));
        break;
    case Action::ExitAttacked:
        exit();
        // A missing attack line reads as true, unlike suspend below, whose default is false.
        record.attack = UserData::readUserFlag(userData, "attack", true);
        break;
    case Action::PlaySound:
        record.file = UserData::readUserText(userData, "file", "");
        break;
    case Action::ExitSuspendAttack:
        exit();
        record.suspend = UserData::readUserFlag(userData, "suspend", false);
        break;
    case Action::DisplayInCartouche:
        record.text = UserData::readUserText(userData, "text", "");
        // color and line have non-empty defaults, "white" and "stay", when their lines are
        // missing.
        record.color = UserData::readUserText(userData, "color", "white");
        break;
    case Action::SetObjective:
        record.line = UserData::readUserText(userData, "line", "stay");
        record.text = UserData::readUserText(userData, "text", "");
        break;
    case Action::DisplayObjectiveMenu:
        // Defaults to 1 rather than 0, as does belief below.
        record.objectiveMenu = UserData::readUserInteger(userData, "objective_menu_num", 1);
        break;
    case Action::SetBelief:
        character();
        record.belief = UserData::readUserInteger(userData, "belief", 1);
        break;
    case Action::Unknown:
        break;
    }
    return record;
}

bool ScriptRecords::namesASurvivor(ScriptActionRecord::Kind kind)
{
    // These are exactly the four kinds whose case in readAction calls character(); a kind that
    // starts reading character must be added here too.
    return kind == Action::CharacterSays || kind == Action::AddStress || kind == Action::SetStress ||
           kind == Action::SetBelief;
}

std::string ScriptRecords::keyword(ScriptTriggerRecord::Kind kind)
{
    // Reverse of kindOf over the same table, so for each listed keyword t, keyword(kindOf(t))
    // gives t back.
    return wordOf(triggerKeywords, kind);
}

std::string ScriptRecords::keyword(ScriptActionRecord::Kind kind)
{
    return wordOf(actionKeywords, kind);
}
