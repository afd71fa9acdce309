#pragma once

#include "characters/Conversation.h"

class PlayableCharacter;

// A persuasion ordered by the player: the speaker pleads for its belief, friendly or harsh,
// and 4 seconds later the listener answers; when the level lets this speaker win this
// listener over in that manner, the listener takes the speaker's belief.
class ConversationBelief : public Conversation
{
public:
    static constexpr float delay = 4.0f;

    // manner: 0 friendly, 1 harsh.
    ConversationBelief(PlayableCharacter& speaker, PlayableCharacter& listener, int manner);

private:
    float answerDelay() const override { return delay; }
    void answer() override;

    int mManner;
    PlayableCharacter& mSpeaker;
    PlayableCharacter& mListener;
};
