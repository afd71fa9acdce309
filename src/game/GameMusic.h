#pragma once

// The game's three layers of music, all in the category "Music": the first two start together,
// the second at volume 0 until the siege takes its second room; the third is loaded paused for
// the room registry to switch to at the eleventh. Without sound it does nothing.
class GameMusic
{
public:
    static constexpr int lostRoomsForSecondLayer = 2;

    // Plays the first two layers and loads the third.
    void start();
    // The siege has taken lostRooms rooms so far: raises the second layer the first time two are.
    void roomsLost(int lostRooms);
    bool isSecondLayerRaised() const { return mSecondLayerRaised; }

    static const char* const layers[3];

private:
    bool mSecondLayerRaised = false;
};
