#include "actions/CharacterActionSpeakWait.h"

#include "base/Survivor.h"

CharacterActionSpeakWait::CharacterActionSpeakWait(Ogre::SceneManager*, int speaker, bool interruptible)
    : CharacterAction(interruptible), mSpeaker(speaker)
{
}

int CharacterActionSpeakWait::update(const Ogre::FrameEvent& evt, int)
{
    const Survivor* speaker = actor(mSpeaker);
    if (speaker == nullptr || !speaker->hasUnfinishedOrder())
        mFinished = true;
    mElapsed += evt.timeSinceLastFrame;
    return 1;
}
