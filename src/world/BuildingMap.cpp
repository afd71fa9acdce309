/*
 * Keeps the building map's room places in the order they were added, with at most one place per
 * room id, and finds a room by id or by a point on the map, both by linear search.
 */
#include "world/BuildingMap.h"

#include <algorithm>

void BuildingMap::addRoom(const MapRoom& room)
{
    if (this->room(room.room) == nullptr)
        mRooms.push_back(room);
}

const MapRoom* BuildingMap::room(int id) const
{
    const auto found = std::find_if(mRooms.begin(), mRooms.end(), [id](const MapRoom& place) { return place.room == id; });
    return found == mRooms.end() ? nullptr : &*found;
}

// When rectangles overlap, the earliest added room wins.
const MapRoom* BuildingMap::roomAt(float x, float y) const
{
    const auto found =
        std::find_if(mRooms.begin(), mRooms.end(), [x, y](const MapRoom& place) { return place.contains(x, y); });
    return found == mRooms.end() ? nullptr : &*found;
}
