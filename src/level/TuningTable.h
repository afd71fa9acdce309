#pragma once

#include "level/LevelRecords.h"

#include <map>
#include <string>
#include <vector>

// The level's balance values: three tables (reals, integers, flags) of numbers keyed by text.
// The first value set for a key stays for the table's life; a key never set reads 0, 0.0 or
// false. The game state makes one per game and sets it on the environment.
class TuningTable
{
public:
    // Seeds "bus_needed_barricade".
    TuningTable();

    void setReal(const std::string& key, float value);
    void setInteger(const std::string& key, int value);
    void setFlag(const std::string& key, bool value);
    float real(const std::string& key) const;
    int integer(const std::string& key) const;
    bool flag(const std::string& key) const;

    // isDoor picks the door form of a key, else the window form.
    float zombieAttackSpeedMultiplier(bool isDoor) const;
    int exitBarricadeMax(bool isDoor) const;
    int exitBase(bool isDoor, const std::string& doorMaterial) const;
    // speaker, listener: survivor indices; manner: 0 or 1.
    float speak(int speaker, int listener, int manner) const;
    bool belief(int speaker, int listener, int manner) const;
    int barricadeSkin(int level, bool isDoor) const;
    int onomatopoeiaThreshold(int level) const;
    int barricadeGain(int barricadeType) const;
    float stressStateTimeGainMultiplier(int stressState) const;
    int actionTime(int barricadeType) const;

    // The keys the "balance" entity is read for, in reading order, each holding its default.
    static std::vector<TuningRecord::Value> balanceKeys();
    // Sets every value of the record in its table (first value wins, as for every set).
    void setAll(const TuningRecord& record);

private:
    std::map<std::string, float> mReals;
    std::map<std::string, int> mIntegers;
    std::map<std::string, bool> mFlags;
};
