#pragma once

#include "characters/Conversation.h"

class PlayableCharacter;

// A talk ordered by the player: the speaker talks to the listener, friendly or harsh, and 4
// seconds later the listener answers with its stress changed by the talk's value, across the
// panic threshold if need be: a negative value calms it (yes), any other upsets it (no).
class ConversationSpeak : public Conversation
{
public:
    static constexpr float delay = 4.0f;

    // manner: 0 friendly, 1 harsh. stressChange: what the answer adds to the listener's stress.
    ConversationSpeak(PlayableCharacter& speaker, PlayableCharacter& listener, float stressChange, int manner);

    float stressChange() const { return mStressChange; }

private:
    float answerDelay() const override { return delay; }
    void answer() override;

    int mManner;
    PlayableCharacter& mSpeaker;
    PlayableCharacter& mListener;
    float mStressChange;
};
