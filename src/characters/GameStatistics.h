#pragma once

#include <OgreFrameListener.h>

#include <string>

// The record of the game in progress: its clock, the counts that level scripts test, which
// survivors got away and by which vehicle, and the state of the bus and the helicopter. There
// is one record for the whole run, kept by the class: the game state creates the object when a
// game starts, which resets the record and appends a header to the statistics log
// "balance_data.log" in the player's folder; everything else reads and adds through the class.
class GameStatistics
{
public:
    static constexpr const char* logFileName = "balance_data.log";
    static constexpr int busNumber = 23;

    GameStatistics();

    static void updateClock(const Ogre::FrameEvent& evt);
    static float clock() { return sClock; }

    static void addBarricadePointsGained(int points) { sBarricadePointsGained += points; }
    static void addBarricadedExits(int count) { sBarricadedExits += count; }
    static void addLivingSurvivors(int count) { sLivingSurvivors += count; }
    static int barricadePointsGained() { return sBarricadePointsGained; }
    static int barricadedExits() { return sBarricadedExits; }
    static int livingSurvivors() { return sLivingSurvivors; }

    // Six marks "0" or "1": survivors 0 to 3 aboard, then a vehicle other than item 23
    // boarded, then item 23 (the bus) boarded.
    static const std::string& escapeMarks() { return sEscapeMarks; }
    // Survivor indices outside 0 to 3 are ignored.
    static void markSurvivorEscaped(int survivor, bool escaped);
    // itemNumber: the number of the escape vehicle's item.
    static void markVehicleBoarded(int itemNumber, bool boarded);

    static void setBusRepaired(bool repaired) { sBusRepaired = repaired; }
    static bool busRepaired() { return sBusRepaired; }
    static void addBusBarricade(int points) { sBusBarricadeTotal += points; }
    static int busBarricadeTotal() { return sBusBarricadeTotal; }

    // The helicopter arrives two minutes after the call, and at 420 s of play at the latest.
    static void callHelicopter(bool called);
    static bool helicopterCalled() { return sHelicopterCalled; }
    static float helicopterArrivalTime() { return sHelicopterArrivalTime; }
    static void lightFlare() { sFlareTime = sClock; }
    static float flareTime() { return sFlareTime; }
    static void setHelicopterLanded(int landed) { sHelicopterLanded = landed; }
    static int helicopterLanded() { return sHelicopterLanded; }

private:
    static void reset();
    static void writeNewGameHeader();

    inline static int sBarricadePointsGained = 0;
    inline static int sBarricadedExits = 0;
    inline static int sLivingSurvivors = 4;
    inline static std::string sEscapeMarks = "000000";
    inline static bool sBusRepaired = false;
    inline static int sBusBarricadeTotal = 0;
    inline static bool sHelicopterCalled = false;
    inline static float sHelicopterArrivalTime = 0.0f;
    inline static float sFlareTime = 0.0f;
    inline static int sHelicopterLanded = 0;
    inline static float sClock = 0.0f;
};
