/*
 * Runs the persuasion. On creation the speaker's line is said when it lives and a text table
 * exists. On answer, with both alive, the level's tuning decides whether the listener is
 * convinced, its reply is said, and a convinced listener takes the speaker's belief.
 */
#include "characters/ConversationBelief.h"

#include "app/MediaCatalogue.h"
#include "app/Trace.h"
#include "base/Environment.h"
#include "characters/ConversationOutcome.h"
#include "characters/PlayableCharacter.h"
#include "level/TextTable.h"
#include "level/TuningTable.h"

namespace
{
std::string bubble()
{
    return MediaCatalogue::speechBubble(MediaCatalogue::Bubble::Plain);
}
}

ConversationBelief::ConversationBelief(PlayableCharacter& speaker, PlayableCharacter& listener, int manner)
    : mManner(manner), mSpeaker(speaker), mListener(listener)
{
    trace("Add conversationBelief");
    if (const TextTable* table = texts(); table != nullptr && mSpeaker.isAlive())
        say(mSpeaker, table->beliefSentence(mSpeaker.index(), mSpeaker.belief(), mManner), bubble(), 0.0f, false);
}

void ConversationBelief::answer()
{
    if (!mSpeaker.isAlive() || !mListener.isAlive())
        return;
    const Environment& environment = Environment::get();
    // Without a tuning table nobody is ever convinced, so the answer is always no.
    const bool convinced =
        environment.hasTuning() && environment.tuning().belief(mSpeaker.index(), mListener.index(), mManner);
    const ConversationOutcome outcome(mListener);
    if (const TextTable* table = texts())
        say(mListener, table->beliefAnswer(mSpeaker.index(), convinced ? 1 : 0), bubble(), 0.0f, false);
    // Set after the snapshot and after the reply, so show reports the belief as won over.
    if (convinced)
        mListener.setBelief(mSpeaker.belief());
    outcome.show(mListener);
}
