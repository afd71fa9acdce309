/*
 * Plays the game's music as three layered tracks and changes their mix as the siege takes rooms.
 * The constructor hooks a room-lost listener that reads the registry's current lost count, so
 * roomsLost gets the running total.
 */
#include "game/GameMusic.h"

#include "app/SoundManager.h"
#include "base/Environment.h"
#include "world/RoomManager.h"

const char* const GameMusic::layers[3] = {"music/game_0.mp3", "music/game_1.mp3", "music/game_2.mp3"};

GameMusic::GameMusic(RoomManager& rooms)
{
    rooms.addRoomLostListener([this, &rooms](int) { roomsLost(rooms.lostRoomCount()); });
}

void GameMusic::start()
{
    if (!Environment::get().hasSound())
        return;
    SoundManager& sound = Environment::get().sound();
    sound.play(layers[0], "Music", true, true);
    sound.setVolume(layers[0], "Music", 120);
    sound.play(layers[1], "Music", true, true);
    sound.setVolume(layers[1], "Music", 0);
    sound.play(layers[2], "Music", false, true);
    sound.setVolume(layers[2], "Music", 120);
}

void GameMusic::roomsLost(int lostRooms)
{
    const bool sound = Environment::get().hasSound();
    // Compared with ==, the raise happens only when the total lands exactly on 2, and the flag
    // stops a repeat; the flag is set even without sound.
    if (!mSecondLayerRaised && lostRooms == lostRoomsForSecondLayer)
    {
        if (sound)
            Environment::get().sound().setVolume(layers[1], "Music", 80);
        mSecondLayerRaised = true;
    }
    if (lostRooms == lostRoomsForLastLayer && sound)
    {
        Environment::get().sound().stop(layers[0], "Music");
        Environment::get().sound().stop(layers[1], "Music");
        Environment::get().sound().play(layers[2], "Music", true, true);
    }
}
