#pragma once

#include "actions/CharacterAction.h"

// The survivor spoken to waits, without a time limit, until the speaker has no unfinished
// order left (its talk is over, or was called off).
class CharacterActionSpeakWait : public CharacterAction
{
public:
    CharacterActionSpeakWait(int speaker, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;

    int speaker() const { return mSpeaker; }

private:
    int mSpeaker;
};
