#pragma once

#include <optional>
#include <string>
#include <vector>

class Exit;
class Room;

// What befell the building during a game, looked at after every frame: when each exit was first
// attacked (under attack and taking damage) and when it broke, when each room was lost and when
// each survivor died. Times are the game clock, in seconds.
class SiegeTimeline
{
public:
    struct ExitTimes
    {
        std::string name;
        std::optional<float> attacked;
        std::optional<float> broken;
    };
    struct RoomTimes
    {
        int id = 0;
        std::string name;
        std::optional<float> lost;
    };
    struct SurvivorTimes
    {
        int index = 0;
        std::string name;
        std::optional<float> died;
    };

    // Lists the exits, rooms and survivors of the environment's level, in the level's order.
    SiegeTimeline();

    // After a frame (and once before the first): what has changed happened at that clock.
    void observe(float clock);

    const std::vector<ExitTimes>& exits() const { return mExits; }
    const std::vector<RoomTimes>& rooms() const { return mRooms; }
    const std::vector<SurvivorTimes>& survivors() const { return mSurvivors; }

    // The three tables, one line per exit, room and survivor, "-" for what never happened.
    std::string table() const;

    // "12:03.25": minutes and seconds to the hundredth.
    static std::string playTime(float seconds);

private:
    // The registries keep their exits and rooms for the whole game.
    std::vector<const Exit*> mWatchedExits;
    std::vector<const Room*> mWatchedRooms;
    std::vector<ExitTimes> mExits;
    std::vector<RoomTimes> mRooms;
    std::vector<SurvivorTimes> mSurvivors;
};
