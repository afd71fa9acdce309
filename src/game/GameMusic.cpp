#include "game/GameMusic.h"

#include "app/SoundManager.h"
#include "base/Environment.h"

const char* const GameMusic::layers[3] = {"music/game_0.mp3", "music/game_1.mp3", "music/game_2.mp3"};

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
    if (mSecondLayerRaised || lostRooms != lostRoomsForSecondLayer)
        return;
    if (Environment::get().hasSound())
        Environment::get().sound().setVolume(layers[1], "Music", 80);
    mSecondLayerRaised = true;
}
