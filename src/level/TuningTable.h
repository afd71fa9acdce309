#pragma once

#include "level/LevelRecords.h"

#include <string>
#include <vector>

// The level's balance values: three process-wide tables (reals, integers, flags) of numbers
// keyed by text. The first value set for a key stays for the rest of the run; a key never
// set reads 0, 0.0 or false. Every object shares the same tables, and every operation works
// without one: the game state constructs one only to seed "bus_needed_barricade".
class TuningTable
{
public:
    TuningTable();

    static void setReal(const std::string& key, float value);
    static void setInteger(const std::string& key, int value);
    static void setFlag(const std::string& key, bool value);
    static float real(const std::string& key);
    static int integer(const std::string& key);
    static bool flag(const std::string& key);

    // isDoor picks the door form of a key, else the window form.
    static float zombieAttackSpeedMultiplier(bool isDoor);
    static int exitBarricadeMax(bool isDoor);
    static int exitBase(bool isDoor, const std::string& doorMaterial);
    // speaker, listener: survivor indices; manner: 0 or 1.
    static float speak(int speaker, int listener, int manner);
    static bool belief(int speaker, int listener, int manner);
    static int barricadeSkin(int level, bool isDoor);
    static int onomatopoeiaThreshold(int level);
    static int barricadeGain(int barricadeType);
    static float stressStateTimeGainMultiplier(int stressState);
    static int actionTime(int barricadeType);

    // The keys the "balance" entity is read for, in reading order, each holding its default.
    static std::vector<TuningRecord::Value> balanceKeys();
    // Sets every value of the record in its table (first value wins, as for every set).
    static void setAll(const TuningRecord& record);
};
