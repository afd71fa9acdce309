/*
 * Registers three room-lost listeners on the room manager. They raise the "RoomLost" script event
 * with the room number, show the red cartouche, and play the map sound while the map is shown.
 * Each one fetches its service when it fires and does nothing if the service is absent.
 */
#include "hud/LostRoomEffects.h"

#include "app/SoundManager.h"
#include "base/Environment.h"
#include "base/LevelScripts.h"
#include "base/MapDisplay.h"
#include "base/MessageOverlays.h"
#include "world/RoomManager.h"

#include <string>

void LostRoomEffects::listenToRooms(RoomManager& rooms)
{
    rooms.addRoomLostListener([](int room) {
        const Environment& environment = Environment::get();
        if (environment.hasScripts())
            environment.scripts().raiseEvent("RoomLost", std::to_string(room), -1);
    });
    rooms.addRoomLostListener([](int) {
        const Environment& environment = Environment::get();
        if (environment.hasMessages())
            environment.messages().showCartouche(cartouche, "red");
    });
    rooms.addRoomLostListener([](int) {
        const Environment& environment = Environment::get();
        if (environment.hasMap() && environment.map().isShown() && environment.hasSound())
            environment.sound().play(mapSound, "Interface", true, false);
    });
}
