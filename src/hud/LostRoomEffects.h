#pragma once

class RoomManager;

// What follows the fall of a room besides its exits' attack, as listeners on the room
// registry, in this order: the level's scripts hear "RoomLost" with the room's number, a red
// cartouche says the invasion spreads, and, while the map shows, the map's loss sound plays.
// Each reaches its service through the environment when the room falls and is skipped without it.
class LostRoomEffects
{
public:
    static constexpr const char* cartouche = "The undead invasion spreads";
    static constexpr const char* mapSound = "interface/lose_room_map.ogg";

    static void listenToRooms(RoomManager& rooms);
};
