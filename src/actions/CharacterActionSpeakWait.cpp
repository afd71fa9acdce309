/*
 * Finishes once the speaker is gone or has no unfinished order. The speaker is looked up by its
 * own stored index; the waiting survivor passed to update is not read.
 */
#include "actions/CharacterActionSpeakWait.h"

#include "base/Survivor.h"

CharacterActionSpeakWait::CharacterActionSpeakWait(int speaker, bool interruptible)
    : CharacterAction(Kind::SpeakWait, interruptible), mSpeaker(speaker)
{
}

void CharacterActionSpeakWait::update(const Ogre::FrameEvent& evt, int)
{
    const Survivor* speaker = actor(mSpeaker);
    if (speaker == nullptr || !speaker->hasUnfinishedOrder())
        mFinished = true;
    mElapsed += evt.timeSinceLastFrame;
}
