#pragma once

// The game's overlays and materials (HudStage.h) under the siege's rooms and exits
// (siege/SiegeTestScene.h): what the building map is made from.

#include "hud/HudStage.h"
#include "siege/SiegeTestScene.h"

#include <array>
#include <optional>
#include <string>

namespace hudtest
{
// Loads the game's media before the siege stage adds what it lacks.
struct GameMediaFirst
{
    GameMediaFirst() { loadGameMedia(); }
};

class MapStage : protected GameMediaFirst, public siegetest::SiegeStage
{
protected:
    // A room with a place on the map.
    Room& placeRoom(int id, const std::string& name, const std::array<float, 4>& rectangle,
                    std::optional<Ogre::Vector2> stairs = std::nullopt, const std::string& lostPicture = "")
    {
        Room& room = rooms.createRoom(id, "floor.mesh", name, Ogre::Vector3(10.0f * static_cast<float>(id), 0.0f, 0.0f),
                                      Ogre::Quaternion::IDENTITY);
        MapRoom place;
        place.room = id;
        place.rectangle = rectangle;
        place.stairs = stairs;
        place.lostPicture = lostPicture;
        rooms.map().addRoom(place);
        return room;
    }

    static bool exists(const std::string& element)
    {
        return Ogre::OverlayManager::getSingleton().hasOverlayElement(element);
    }

    static Ogre::OverlayElement& element(const std::string& name)
    {
        return *Ogre::OverlayManager::getSingleton().getOverlayElement(name);
    }
};
}
