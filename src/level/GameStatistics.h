#pragma once

#include <OgreFrameListener.h>

#include <optional>
#include <string>
#include <string_view>

// The record of the game in progress: its clock, the counts that level scripts test, which
// survivors got away and by which vehicle, and the state of the bus and the helicopter. The
// game state makes one when a game starts, which appends a header to the statistics log
// "balance_data.log" in the player's folder; everything else reaches it through the environment.
class GameStatistics
{
public:
    static constexpr const char* logFileName = "balance_data.log";
    // The escape vehicles the marks tell apart.
    enum class Vehicle { Other, Minibus };

    GameStatistics();
    GameStatistics(const GameStatistics&) = delete;
    GameStatistics& operator=(const GameStatistics&) = delete;

    void updateClock(const Ogre::FrameEvent& evt);
    float clock() const { return mClock; }

    void addBarricadePointsGained(int points) { mBarricadePointsGained += points; }
    void addBarricadedExits(int count) { mBarricadedExits += count; }
    void addLivingSurvivors(int count) { mLivingSurvivors += count; }
    int barricadePointsGained() const { return mBarricadePointsGained; }
    int barricadedExits() const { return mBarricadedExits; }
    int livingSurvivors() const { return mLivingSurvivors; }

    // Six marks "0" or "1": survivors 0 to 3 aboard, then a vehicle other than the minibus
    // boarded, then the minibus boarded.
    const std::string& escapeMarks() const { return mEscapeMarks; }
    // The four survivor flags of an escape ("1010": survivors 0 and 2 got away) read from six
    // such marks, or nothing for a lost game: survivor 0 stayed behind, or nobody boarded a
    // vehicle. A mark other than "1", or missing, counts as "0".
    static std::optional<std::string> escapeFlags(std::string_view escapeMarks);
    // Survivor indices outside 0 to 3 are ignored.
    void markSurvivorEscaped(int survivor, bool escaped);
    // Four marks "0" or "1": survivors 0 to 3 killed in this game.
    const std::string& killedMarks() const { return mKilledMarks; }
    // Why a lost game was lost, in the words its end card says ("Everyone panicked"); empty
    // while the game goes on and after an escape.
    const std::string& lossCause() const { return mLossCause; }
    void setLossCause(std::string cause) { mLossCause = std::move(cause); }
    void markSurvivorKilled(int survivor);
    void markVehicleBoarded(Vehicle vehicle, bool boarded);

    void setBusRepaired(bool repaired) { mBusRepaired = repaired; }
    bool busRepaired() const { return mBusRepaired; }
    void addBusBarricade(int points) { mBusBarricadeTotal += points; }
    int busBarricadeTotal() const { return mBusBarricadeTotal; }

    // The helicopter arrives two minutes after the call, and at 420 s of play at the latest.
    void callHelicopter(bool called);
    bool helicopterCalled() const { return mHelicopterCalled; }
    float helicopterArrivalTime() const { return mHelicopterArrivalTime; }
    void lightFlare() { mFlareTime = mClock; }
    float flareTime() const { return mFlareTime; }
    void setHelicopterLanded(int landed) { mHelicopterLanded = landed; }
    int helicopterLanded() const { return mHelicopterLanded; }

private:
    static void writeNewGameHeader();

    int mBarricadePointsGained = 0;
    int mBarricadedExits = 0;
    int mLivingSurvivors = 4;
    std::string mEscapeMarks = "000000";
    std::string mKilledMarks = "0000";
    std::string mLossCause;
    bool mBusRepaired = false;
    int mBusBarricadeTotal = 0;
    bool mHelicopterCalled = false;
    float mHelicopterArrivalTime = 0.0f;
    float mFlareTime = 0.0f;
    int mHelicopterLanded = 0;
    float mClock = 0.0f;
};
