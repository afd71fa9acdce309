/*
 * Records, against the game clock, the first moment each exit is attacked and breaks, each room is
 * lost and each survivor dies, and prints them as aligned tables. The constructor takes the
 * environment's exits, rooms and survivors as they stand when it runs. observe is then called
 * after each frame and sets each time only once, keeping the first clock at which the change was
 * seen. The exit and room pointers sit at the same index as their times.
 */
#include "SiegeTimeline.h"

#include "base/Environment.h"
#include "base/SurvivorRoster.h"
#include "characters/PlayableCharacter.h"
#include "siege/Exit.h"
#include "siege/ExitRegistry.h"
#include "world/Room.h"
#include "world/RoomManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace
{
constexpr int survivorCount = 4;

std::string when(const std::optional<float>& time)
{
    // An event never seen prints as a dash.
    return time ? SiegeTimeline::playTime(*time) : "-";
}

std::string padded(const std::string& text, std::size_t width)
{
    // Text longer than the width is kept whole and pushes the rest of the line out.
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

std::string rightAligned(const std::string& text, std::size_t width)
{
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}
}

SiegeTimeline::SiegeTimeline()
{
    const Environment& environment = Environment::get();
    for (const Exit* exit : environment.exits().all())
    {
        mWatchedExits.push_back(exit);
        mExits.push_back({exit->name(), std::nullopt, std::nullopt});
    }
    const RoomManager& rooms = environment.rooms();
    // Room ids run from 0 up to below the room count; an id with no room is left out.
    for (int id = 0; id < rooms.roomCount(); ++id)
        if (const Room* room = rooms.findRoom(id))
        {
            mWatchedRooms.push_back(room);
            mRooms.push_back({id, room->name(), std::nullopt});
        }
    const SurvivorRoster& roster = environment.roster();
    for (int index = 0; index < survivorCount; ++index)
        if (const PlayableCharacter* survivor = roster.survivor(index))
            mSurvivors.push_back({index, survivor->name(), std::nullopt});
}

void SiegeTimeline::observe(float clock)
{
    for (std::size_t i = 0; i < mExits.size(); ++i)
    {
        const Exit& exit = *mWatchedExits[i];
        ExitTimes& times = mExits[i];
        const bool broken = exit.state() == ExitState::Broken;
        // A broken exit counts as attacked too, so an exit broken between two looks still gets an
        // attack time, the same as its break.
        if (!times.attacked && (broken || (exit.state() == ExitState::UnderAttack && exit.isAttacked())))
            times.attacked = clock;
        if (!times.broken && broken)
            times.broken = clock;
    }
    for (std::size_t i = 0; i < mRooms.size(); ++i)
        if (!mRooms[i].lost && mWatchedRooms[i]->state() == Room::Lost)
            mRooms[i].lost = clock;
    const SurvivorRoster& roster = Environment::get().roster();
    for (SurvivorTimes& times : mSurvivors)
        if (!times.died && !roster.isAlive(times.index))
            times.died = clock;
}

std::string SiegeTimeline::playTime(float seconds)
{
    const long hundredths = std::lround(static_cast<double>(seconds) * 100.0);
    char text[32];
    // Minutes, seconds within the minute and hundredths: 61.5 s gives 6150 hundredths, printed
    // 1:01.50.
    std::snprintf(text, sizeof text, "%ld:%02ld.%02ld", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
    return text;
}

std::string SiegeTimeline::table() const
{
    constexpr std::size_t timeWidth = 16;
    // The name column is as wide as the longest row, indent and prefix included, and at least as
    // wide as the heading Survivors.
    std::size_t width = std::string("Survivors").size();
    for (const ExitTimes& exit : mExits)
        width = std::max(width, exit.name.size() + 2);
    for (const RoomTimes& room : mRooms)
        width = std::max(width, room.name.size() + 5);
    for (const SurvivorTimes& survivor : mSurvivors)
        width = std::max(width, survivor.name.size() + 4);

    std::ostringstream out;
    out << padded("Exits", width) << rightAligned("first attacked", timeWidth) << rightAligned("broken", timeWidth)
        << "\n";
    for (const ExitTimes& exit : mExits)
        out << padded("  " + exit.name, width) << rightAligned(when(exit.attacked), timeWidth)
            << rightAligned(when(exit.broken), timeWidth) << "\n";
    out << padded("Rooms", width) << rightAligned("lost", timeWidth) << "\n";
    for (const RoomTimes& room : mRooms)
        out << padded("  " + Room::idText(room.id) + " " + room.name, width) << rightAligned(when(room.lost), timeWidth)
            << "\n";
    out << padded("Survivors", width) << rightAligned("died", timeWidth) << "\n";
    for (const SurvivorTimes& survivor : mSurvivors)
        out << padded("  " + std::to_string(survivor.index) + " " + survivor.name, width)
            << rightAligned(when(survivor.died), timeWidth) << "\n";
    return out.str();
}
