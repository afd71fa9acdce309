#pragma once

#include "actions/CharacterAction.h"

namespace Ogre
{
class SceneManager;
}

// The survivor spoken to waits, without a time limit, until the speaker has no unfinished
// order left (its talk is over, or was called off).
class CharacterActionSpeakWait : public CharacterAction
{
public:
    CharacterActionSpeakWait(Ogre::SceneManager* sceneManager, int speaker, bool interruptible);

    int update(const Ogre::FrameEvent& evt, int survivor) override;
    std::string name() const override { return "SpeakWait"; }

    int speaker() const { return mSpeaker; }

private:
    int mSpeaker;
};
