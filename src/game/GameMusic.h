#pragma once

class RoomManager;

// The game's three layers of music, all in the category "Music": the first two start together,
// the second at volume 0 until the siege takes its second room; the third is loaded paused and
// takes over from the other two at the eleventh. It listens to the room registry for the
// losses. Without sound it does nothing.
class GameMusic
{
public:
    static constexpr int lostRoomsForSecondLayer = 2;
    static constexpr int lostRoomsForLastLayer = 11;

    explicit GameMusic(RoomManager& rooms);

    // Plays the first two layers and loads the third.
    void start();
    bool isSecondLayerRaised() const { return mSecondLayerRaised; }

    static const char* const layers[3];

private:
    // The siege has taken lostRooms rooms so far.
    void roomsLost(int lostRooms);

    bool mSecondLayerRaised = false;
};
