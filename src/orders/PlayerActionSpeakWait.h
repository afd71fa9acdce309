#pragma once

#include "orders/PlayerAction.h"

// The listener's side of a talk: it waits where it stands while the speaker's order runs.
class PlayerActionSpeakWait : public PlayerAction
{
public:
    explicit PlayerActionSpeakWait(int speaker);

    int speaker() const { return mSpeaker; }

private:
    int mSpeaker;
};
