#pragma once

class Room;

// What a room tells whoever shows it: the building map of hud/ implements it, so that rooms
// never touch an overlay. A room without a view plays the same and shows nothing.
class RoomView
{
public:
    virtual ~RoomView() = default;

    // The room became safe, attacked or lost.
    virtual void stateChanged(const Room& room) = 0;
    // The room's mark on the map came or went (Room::isMarkedOnMap).
    virtual void markChanged(const Room& room) = 0;
};
