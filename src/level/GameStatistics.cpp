/*
 * Keeps the running record of one game: a clock advanced each frame, six escape marks and four
 * killed marks held as strings of '0' and '1', and the helicopter's call and arrival time.
 * Building one appends a dated header to the statistics log before any play is recorded.
 * escapeFlags is static, so it can read mark strings that were saved as well as the live ones.
 */
#include "level/GameStatistics.h"

#include "app/Paths.h"

#include <cstddef>
#include <ctime>
#include <fstream>

namespace
{
constexpr int survivorCount = 4;
constexpr std::size_t otherVehicleMark = 4;
constexpr std::size_t busMark = 5;
constexpr float helicopterDelay = 120.0f;
constexpr float lateCallClock = 300.0f;
constexpr float latestArrival = 420.0f;
}

GameStatistics::GameStatistics()
{
    writeNewGameHeader();
}

void GameStatistics::writeNewGameHeader()
{
    // The log is opened in append mode so earlier games stay in it; if it cannot be opened the
    // header is skipped and the game goes on.
    std::ofstream log(Paths::user(logFileName), std::ios::app);
    if (!log)
        return;
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // asctime's text ends in a newline, so the "?\n" used when localtime gives null keeps the same
    // layout.
    log << '\n' << "STARTING NEW GAME AT " << (local ? std::asctime(local) : "?\n") << '\n';
}

void GameStatistics::updateClock(const Ogre::FrameEvent& evt)
{
    mClock += evt.timeSinceLastFrame;
}

void GameStatistics::markSurvivorEscaped(int survivor, bool escaped)
{
    if (survivor < 0 || survivor >= survivorCount)
        return;
    // Marks 0 to 3 of the six are the survivors; the vehicle marks 4 and 5 are only set through
    // markVehicleBoarded.
    mEscapeMarks[static_cast<std::size_t>(survivor)] = escaped ? '1' : '0';
}

void GameStatistics::markSurvivorKilled(int survivor)
{
    if (survivor >= 0 && survivor < survivorCount)
        mKilledMarks[static_cast<std::size_t>(survivor)] = '1';
}

void GameStatistics::markVehicleBoarded(Vehicle vehicle, bool boarded)
{
    // The minibus sets mark 5 and every other vehicle sets mark 4, so two different non-minibus
    // vehicles share one mark.
    mEscapeMarks[vehicle == Vehicle::Minibus ? busMark : otherVehicleMark] = boarded ? '1' : '0';
}

void GameStatistics::callHelicopter(bool called)
{
    mHelicopterCalled = called;
    // A call before 300 s lands 120 s later, so a call at 100 s gives 220 s; from 300 s on the
    // arrival is fixed at 420 s, so a call at 350 s also gives 420 s.
    mHelicopterArrivalTime = mClock < lateCallClock ? mClock + helicopterDelay : latestArrival;
}

std::optional<std::string> GameStatistics::escapeFlags(std::string_view escapeMarks)
{
    constexpr std::size_t markCount = 6;
    constexpr std::size_t helicopterMark = 4;
    constexpr std::size_t busMark = 5;
    // Short input is padded with '0', so "1" becomes "100000"; that has survivor 0 but no vehicle
    // mark, so the result is nullopt.
    std::string marks(escapeMarks.substr(0, markCount));
    marks.resize(markCount, '0');
    const auto marked = [&](std::size_t mark) { return marks[mark] == '1'; };
    // Example: "101001" has survivor 0 and the minibus mark, so it gives "1010"; "011110" gives
    // nullopt because survivor 0 stayed.
    if (!marked(0) || (!marked(helicopterMark) && !marked(busMark)))
        return std::nullopt;
    std::string flags;
    for (std::size_t survivor = 0; survivor < 4; ++survivor)
        flags += marked(survivor) ? '1' : '0';
    return flags;
}
