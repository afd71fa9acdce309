#pragma once

#include "world/RoomView.h"

#include <OgreVector.h>

#include <string>
#include <utility>
#include <vector>

namespace Ogre
{
class OverlayElement;
}
class Room;

// The rooms of the level's building map (RoomManager::map()), made with the map: for each room
// the level places on it, its rectangle "Room" + NN in "Overlays/Map/Rooms" (the room's mark,
// shown while Room::isMarkedOnMap), its attack layer "RoomAttack" + NN in
// "Overlays/Map/RoomsAttack" (hatched from the first attack on, the room's lost picture once
// lost), its name label "MapRoomName" + NN in "Overlays/Map/RoomNames", and the stairs mark
// "MapStairs" + NN in "Overlays/Map/Arrows" where a staircase goes up from it; the way-out
// button "CornerRight" moves where the level puts it. Each room has its own copies
// "Map/Room" + NN and "Map/RoomAttack" + NN of the materials "Map/Room" and "Map/RoomAttack",
// made afresh for every game. It is the view of the room registry while it lives.
class MapRooms : public RoomView
{
public:
    static constexpr float stairsWidth = 0.055f;
    static constexpr float stairsHeight = 0.06f;
    // The name label's height over the top of the room's rectangle.
    static constexpr float nameHeight = 0.03f;

    // Rooms the level places on the map but does not have, and places of missing media, are
    // named in the engine log and left out.
    MapRooms();
    ~MapRooms() override;
    MapRooms(const MapRooms&) = delete;
    MapRooms& operator=(const MapRooms&) = delete;

    void stateChanged(const Room& room) override;
    void markChanged(const Room& room) override;

    // The materials of the rooms shown, which the map fades with the rest.
    const std::vector<std::string>& materials() const { return mMaterials; }
    // The name labels' texts fade with the map.
    void fadeNames(float alpha);
    // The caption of the room's name label; empty when the map shows no label for it.
    std::string nameCaption(int room) const;

    // Where survivor icon number slot sits on the map inside the room: along the bottom of a
    // wide room, two by two in a narrow one; (0, 0) for a room the map does not show.
    static Ogre::Vector2 iconSlot(int room, int slot);

private:
    Ogre::OverlayElement* make(const std::string& type, const std::string& name, const std::string& overlay,
                               Ogre::OverlayElement* parent = nullptr);
    std::string roomMaterial(const std::string& base, int room);
    void showLostPicture(const Room& room) const;
    void makeName(int room, const std::string& name, float left, float top, float width);

    // Made elements with their overlay ("" for a child of another made element), last first when destroyed.
    std::vector<std::pair<Ogre::OverlayElement*, std::string>> mElements;
    std::vector<std::string> mMaterials;
    std::vector<std::pair<int, Ogre::OverlayElement*>> mNames;
};
