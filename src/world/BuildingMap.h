#pragma once

#include <OgreVector.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

// Where one room shows on the building map, as the level draws it ("map_room_RR"), in relative
// screen units (0 to 1 across the window): its rectangle, the mark of a staircase going up from
// it, and the picture the room takes once lost.
struct MapRoom
{
    int room = 0;
    // Left, top, width, height.
    std::array<float, 4> rectangle{};
    // The top left corner of the stairs mark, when a staircase leads up from the room.
    std::optional<Ogre::Vector2> stairs;
    // Shown over the rectangle once the room is lost; empty, the attack hatching stays.
    std::string lostPicture;

    // Strictly inside the rectangle.
    bool contains(float x, float y) const
    {
        const auto [left, top, width, height] = rectangle;
        return left < x && x < left + width && top < y && y < top + height;
    }
};

// The level's building map: the rooms' places in the order the level gave them, and the corner
// where the way-out button shows (left, top, width, height), none when the level gives none.
class BuildingMap
{
public:
    // A second place for the same room is ignored.
    void addRoom(const MapRoom& room);
    // The room's place, none when the map does not show it.
    const MapRoom* room(int id) const;
    // The first place whose rectangle holds the point; none.
    const MapRoom* roomAt(float x, float y) const;
    const std::vector<MapRoom>& rooms() const { return mRooms; }

    void setWayOut(const std::array<float, 4>& corner) { mWayOut = corner; }
    const std::optional<std::array<float, 4>>& wayOut() const { return mWayOut; }

private:
    std::vector<MapRoom> mRooms;
    std::optional<std::array<float, 4>> mWayOut;
};
