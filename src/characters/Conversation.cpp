/*
 * Times each conversation by summing frame seconds; the first frame whose total passes the
 * subclass's delay runs its answer once and ends it. say falls back to a bare stress change when
 * the line is empty.
 */
#include "characters/Conversation.h"

#include "base/Environment.h"
#include "characters/PlayableCharacter.h"

bool Conversation::update(const Ogre::FrameEvent& evt)
{
    wait(evt);
    // Strictly past the delay, and flagged before answer() runs, so a later call never answers a
    // second time.
    if (mElapsed > answerDelay() && !mAnswered)
    {
        mAnswered = true;
        answer();
        return false;
    }
    return true;
}

void Conversation::wait(const Ogre::FrameEvent& evt)
{
    mElapsed += evt.timeSinceLastFrame;
}

const TextTable* Conversation::texts()
{
    const Environment& environment = Environment::get();
    return environment.hasTexts() ? &environment.texts() : nullptr;
}

void Conversation::say(PlayableCharacter& survivor, const std::string& text, const std::string& bubbleImage,
                       float stressDelta, bool holdPanicBoundary)
{
    // An empty line with a zero stress change does nothing at all.
    if (!text.empty())
        survivor.say(text, bubbleImage, stressDelta, holdPanicBoundary);
    else if (stressDelta != 0.0f)
        survivor.addStress(stressDelta, holdPanicBoundary);
}
