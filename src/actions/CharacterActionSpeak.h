#pragma once

#include "actions/CharacterAction.h"

// The speaker talks to the listener for 9 seconds: at its first update it starts speaking and
// opens the conversation, a persuasion or a talk whose stress change the level's tuning gives
// for this pair and manner. The conversation runs on after the step, to its answer.
class CharacterActionSpeak : public CharacterAction
{
public:
    static constexpr float duration = 9.0f;

    // manner: 0 friendly, 1 harsh.
    CharacterActionSpeak(int speaker, int listener, bool persuasion, int manner, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;

    int speaker() const { return mSpeaker; }
    int listener() const { return mListener; }
    bool isPersuasion() const { return mPersuasion; }
    int manner() const { return mManner; }

private:
    int mSpeaker;
    int mListener;
    bool mPersuasion;
    int mManner;
};
