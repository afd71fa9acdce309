/*
 * Holds balance values in three maps keyed by text. The typed accessors build key names from their
 * arguments and read the map for that type. `balanceKeys` lists, in order, every key of the
 * "balance" entity with the table it belongs in. `setAll` copies a record's values into the map
 * that each value's table tag names.
 */
#include "level/TuningTable.h"

namespace
{
// A key not present returns a value-initialized Value: 0, 0.0f or false.
template <typename Value>
Value valueOf(const std::map<std::string, Value>& values, const std::string& key)
{
    const auto found = values.find(key);
    return found == values.end() ? Value{} : found->second;
}

std::string doorOrWindow(bool isDoor)
{
    return isDoor ? "door" : "window";
}

std::string pairKey(const char* prefix, int speaker, int listener, int manner)
{
    // Example: pairKey("speak_", 1, 2, 0) gives "speak_1_2_0".
    return prefix + std::to_string(speaker) + "_" + std::to_string(listener) + "_" + std::to_string(manner);
}

TuningRecord::Value key(std::string name, TuningRecord::Value::Table table)
{
    // Only the name and the table are set here; every other field keeps what a default-built
    // `TuningRecord::Value` holds.
    TuningRecord::Value value;
    value.key = std::move(name);
    value.table = table;
    return value;
}
}

TuningTable::TuningTable()
{
    // Set at construction, and `emplace` never overwrites, so a later value for this key does not
    // replace 200000. `balanceKeys` does not list this key.
    setInteger("bus_needed_barricade", 200000);
}

void TuningTable::setReal(const std::string& key, float value)
{
    // `emplace` leaves an existing entry untouched, which is why the first value set for a key
    // stays.
    mReals.emplace(key, value);
}

void TuningTable::setInteger(const std::string& key, int value)
{
    mIntegers.emplace(key, value);
}

void TuningTable::setFlag(const std::string& key, bool value)
{
    mFlags.emplace(key, value);
}

float TuningTable::real(const std::string& key) const
{
    return valueOf(mReals, key);
}

int TuningTable::integer(const std::string& key) const
{
    return valueOf(mIntegers, key);
}

bool TuningTable::flag(const std::string& key) const
{
    return valueOf(mFlags, key);
}

float TuningTable::zombieAttackSpeedMultiplier(bool isDoor) const
{
    return real("zombie_attack_speed_multiplier_" + doorOrWindow(isDoor));
}

int TuningTable::exitBarricadeMax(bool isDoor) const
{
    return integer("exit_barricade_max_" + doorOrWindow(isDoor));
}

int TuningTable::exitBase(bool isDoor, const std::string& doorMaterial) const
{
    // Doors are keyed by material, for example "exit_base_door_metal". Windows use a single key,
    // whatever the material.
    return integer(isDoor ? "exit_base_door_" + doorMaterial : std::string("exit_base_window"));
}

float TuningTable::speak(int speaker, int listener, int manner) const
{
    return real(pairKey("speak_", speaker, listener, manner));
}

bool TuningTable::belief(int speaker, int listener, int manner) const
{
    return flag(pairKey("belief_", speaker, listener, manner));
}

int TuningTable::barricadeSkin(int level, bool isDoor) const
{
    // Example: barricadeSkin(2, true) reads "barricade_skin_door_2".
    return integer("barricade_skin_" + doorOrWindow(isDoor) + "_" + std::to_string(level));
}

int TuningTable::onomatopoeiaThreshold(int level) const
{
    return integer("onomatopeia_" + std::to_string(level));
}

int TuningTable::barricadeGain(int barricadeType) const
{
    return integer("barricade_gain_" + std::to_string(barricadeType));
}

float TuningTable::stressStateTimeGainMultiplier(int stressState) const
{
    return real("stress_state_time_gain_multiplier_" + std::to_string(stressState));
}

int TuningTable::actionTime(int barricadeType) const
{
    return integer("action_time_" + std::to_string(barricadeType));
}

std::vector<TuningRecord::Value> TuningTable::balanceKeys()
{
    using Table = TuningRecord::Value::Table;
    std::vector<TuningRecord::Value> keys;
    // Example: numbered("action_time_", 4, ...) adds action_time_0 to action_time_3.
    const auto numbered = [&](const std::string& prefix, int count, Table kind) {
        for (int n = 0; n < count; ++n)
            keys.push_back(key(prefix + std::to_string(n), kind));
    };
    numbered("action_time_", 4, Table::Integer);
    numbered("stress_state_time_gain_multiplier_", 3, Table::Real);
    numbered("barricade_gain_", 3, Table::Integer);
    keys.push_back(key("exit_base_window", Table::Integer));
    for (const char* material : {"wood", "metal", "reinforced"})
        keys.push_back(key(std::string("exit_base_door_") + material, Table::Integer));
    keys.push_back(key("zombie_attack_speed_multiplier_window", Table::Real));
    keys.push_back(key("zombie_attack_speed_multiplier_door", Table::Real));
    numbered("onomatopeia_", 4, Table::Integer);
    keys.push_back(key("exit_barricade_max_window", Table::Integer));
    keys.push_back(key("exit_barricade_max_door", Table::Integer));
    numbered("barricade_skin_window_", 3, Table::Integer);
    numbered("barricade_skin_door_", 3, Table::Integer);
    // 4 speakers × 4 listeners × 2 manners give 32 combinations, each adding a belief flag and
    // then a speak real. That is 64 keys, for 95 keys in all.
    for (int speaker = 0; speaker < 4; ++speaker)
        for (int listener = 0; listener < 4; ++listener)
            for (int manner = 0; manner < 2; ++manner)
            {
                keys.push_back(key(pairKey("belief_", speaker, listener, manner), Table::Flag));
                keys.push_back(key(pairKey("speak_", speaker, listener, manner), Table::Real));
            }
    for (const char* name : {"stress_attack_gain_weight", "stress_ratio_gain_weight", "stress_gain_auto_conversation"})
        keys.push_back(key(name, Table::Real));
    return keys;
}

void TuningTable::setAll(const TuningRecord& record)
{
    using Table = TuningRecord::Value::Table;
    // Each value is stored through the setter of its table, and only the field that matches the
    // tag is read.
    for (const TuningRecord::Value& value : record.values)
        switch (value.table)
        {
        case Table::Real:
            setReal(value.key, value.real);
            break;
        case Table::Integer:
            setInteger(value.key, value.integer);
            break;
        case Table::Flag:
            setFlag(value.key, value.flag);
            break;
        }
}
