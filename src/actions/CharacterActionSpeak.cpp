/*
 * At the first update the speaker's animation loops and the conversation opens, when the
 * environment has conversations. Later updates only count time until duration has passed.
 */
#include "actions/CharacterActionSpeak.h"

#include "base/Conversations.h"
#include "base/Environment.h"
#include "base/Survivor.h"
#include "level/TuningTable.h"

CharacterActionSpeak::CharacterActionSpeak(int speaker, int listener, bool persuasion, int manner, bool interruptible)
    : CharacterAction(Kind::Speak, interruptible), mSpeaker(speaker), mListener(listener), mPersuasion(persuasion),
      mManner(manner)
{
}

void CharacterActionSpeak::update(const Ogre::FrameEvent& evt, int survivor)
{
    Survivor* speaker = actor(survivor);
    if (speaker == nullptr)
    {
        mFinished = true;
        return;
    }
    if (starting())
    {
        speaker->playAnimation("speak", true, 1.0f);
        const Environment& environment = Environment::get();
        if (environment.hasConversations())
        {
            // A persuasion takes no stress value. A talk takes the tuning's value for this
            // speaker, listener and manner, or 0 without tuning.
            if (mPersuasion)
                environment.conversations().startPersuasion(mSpeaker, mListener, mManner);
            else
                environment.conversations().startTalk(
                    mSpeaker, mListener,
                    environment.hasTuning() ? environment.tuning().speak(mSpeaker, mListener, mManner) : 0.0f,
                    mManner);
        }
    }
    else if (mElapsed >= duration)
        mFinished = true;
    mElapsed += evt.timeSinceLastFrame;
}
