/*
 * Runs the ordered talk. On creation the speaker's line is said, with a friendly bubble for manner
 * 0 and an aggressive one otherwise. On answer, with both alive, the listener replies yes when the
 * stored change is negative and no otherwise, and takes that change on its stress.
 */
#include "characters/ConversationSpeak.h"

#include "app/MediaCatalogue.h"
#include "app/Trace.h"
#include "characters/ConversationOutcome.h"
#include "characters/PlayableCharacter.h"
#include "level/TextTable.h"

namespace
{
std::string bubble(bool friendly)
{
    return MediaCatalogue::speechBubble(friendly ? MediaCatalogue::Bubble::Friendly : MediaCatalogue::Bubble::Aggressive);
}
}

ConversationSpeak::ConversationSpeak(PlayableCharacter& speaker, PlayableCharacter& listener, float stressChange,
                                     int manner)
    : mManner(manner), mSpeaker(speaker), mListener(listener), mStressChange(stressChange)
{
    trace("Add conversationSpeak");
    if (const TextTable* table = texts(); table != nullptr && mSpeaker.isAlive())
        say(mSpeaker, table->socialSentence(mSpeaker.index(), mManner), bubble(mManner == 0), 0.0f, false);
}

void ConversationSpeak::answer()
{
    if (!mSpeaker.isAlive() || !mListener.isAlive())
        return;
    // Zero counts as upsetting, so the answer is no with an aggressive bubble.
    const bool calmed = mStressChange < 0.0f;
    const TextTable* table = texts();
    const ConversationOutcome outcome(mListener);
    // Without a text table the change still applies, silently, through say's fallback.
    say(mListener, table != nullptr ? table->socialAnswer(mListener.index(), calmed ? 1 : 0) : std::string(),
        bubble(calmed), mStressChange, false);
    outcome.show(mListener);
}
