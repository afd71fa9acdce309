#pragma once

#include "characters/Conversation.h"

class PlayableCharacter;

// The talk that breaks out by itself among survivors sharing a room: the speaker says what it
// believes (its stress rising when someone there agrees), and 7 seconds later every other
// living survivor of the room answers, yes when it shares the belief, no when it does not,
// its stress then rising too. Stress rises stop short of panic.
class ConversationAuto : public Conversation
{
public:
    static constexpr float delay = 7.0f;

    ConversationAuto(int room, PlayableCharacter& speaker);

    int room() const { return mRoom; }
    const PlayableCharacter& speaker() const { return mSpeaker; }

private:
    float answerDelay() const override { return delay; }
    void answer() override;

    int mRoom;
    PlayableCharacter& mSpeaker;
};
