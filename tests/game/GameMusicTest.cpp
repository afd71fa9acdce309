/*
 * Checks the game music against the count of lost rooms in a twelve-room siege. The second layer's
 * volume goes from 0 to 80 at the second loss, and at the eleventh the first two layers stop and a
 * third starts looping, with nothing more at the twelfth.
 */
#include "game/GameMusic.h"

#include "siege/SiegeTestScene.h"
#include "world/RoomManager.h"

#include <gtest/gtest.h>

using namespace siegetest;

namespace
{
class GameMusicTest : public SiegeStage
{
protected:
    GameMusicTest() : sound(soundManager(soundLog))
    {
        environment.setSound(sound.get());
        for (int id = 0; id < 12; ++id)
            rooms.createRoom(id, "floor.mesh", "Room number " + std::to_string(id), Ogre::Vector3::ZERO,
                             Ogre::Quaternion::IDENTITY);
        music.start();
        // Cleared after start so the played log holds only what the losses cause.
        soundLog.played.clear();
    }

    void lose(int room) { rooms.findRoom(room)->setState(Room::Lost); }

    SoundJournal::Log soundLog;
    std::unique_ptr<SoundManager> sound;
    GameMusic music{rooms};
};
}

TEST_F(GameMusicTest, TheSecondLayerRisesAtTheSecondLossTheLastTakesOverAtTheEleventh)
{
    EXPECT_EQ(soundLog.volume["music/game_1.mp3"], 0);
    lose(0);
    EXPECT_FALSE(music.isSecondLayerRaised());
    // Two rooms falling in one frame are two losses all the same.
    lose(1);
    lose(2);
    EXPECT_TRUE(music.isSecondLayerRaised());
    EXPECT_EQ(soundLog.volume["music/game_1.mp3"], 80);

    for (int id = 3; id < 10; ++id)
        lose(id);
    EXPECT_TRUE(soundLog.stopped.empty());
    // With room 10, rooms 0 to 10 are lost: eleven losses.
    lose(10);
    EXPECT_EQ(soundLog.stopped, (std::vector<std::string>{"music/game_0.mp3", "music/game_1.mp3"}));
    EXPECT_EQ(soundLog.played, std::vector<std::string>{"music/game_2.mp3 loop"});
    lose(11);
    EXPECT_EQ(rooms.lostRoomCount(), 12);
    // The twelfth loss neither stops nor plays anything more.
    EXPECT_EQ(soundLog.stopped.size(), 2u);
    EXPECT_EQ(soundLog.played.size(), 1u);
}
