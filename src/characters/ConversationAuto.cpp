/*
 * Runs the room talk. On creation the living speaker says its belief's line, gaining the tuned
 * stress when any other living survivor of the room shares that belief. On answer, every other
 * living survivor of the room replies yes or no and gains that stress only when it disagrees.
 */
#include "characters/ConversationAuto.h"

#include "app/MediaCatalogue.h"
#include "app/Trace.h"
#include "base/Environment.h"
#include "base/SurvivorRoster.h"
#include "characters/CharacterManager.h"
#include "characters/ConversationOutcome.h"
#include "characters/PlayableCharacter.h"
#include "level/TextTable.h"
#include "level/TuningTable.h"

#include <OgreLogManager.h>

#include <vector>

namespace
{
// The living survivors of the room but one, in index order.
std::vector<PlayableCharacter*> othersInRoom(int room, const PlayableCharacter& but)
{
    std::vector<PlayableCharacter*> others;
    // Without a roster nobody else is counted, so the speaker gains nothing and no one answers.
    if (!Environment::get().hasRoster())
        return others;
    for (int index = 0; index < CharacterManager::survivorCount; ++index)
        if (PlayableCharacter* other = Environment::get().roster().survivor(index);
            other != nullptr && other != &but && other->isAlive() && other->room() == room)
            others.push_back(other);
    return others;
}

float stressGain()
{
    // Without a tuning table every rise is zero, so the lines are said but stress stays put.
    return Environment::get().hasTuning() ? Environment::get().tuning().real("stress_gain_auto_conversation") : 0.0f;
}
}

ConversationAuto::ConversationAuto(int room, PlayableCharacter& speaker) : mRoom(room), mSpeaker(speaker)
{
    trace("Add conversation");
    if (!mSpeaker.isAlive())
        return;
    const TextTable* table = texts();
    bool agreed = false;
    // With nobody else in the room, agreed stays false and the opening line adds no stress.
    for (const PlayableCharacter* other : othersInRoom(mRoom, mSpeaker))
        agreed = agreed || other->belief() == mSpeaker.belief();
    say(mSpeaker, table != nullptr ? table->autoSentence(mSpeaker.index(), mSpeaker.belief()) : std::string(),
        MediaCatalogue::speechBubble(MediaCatalogue::Bubble::Plain), agreed ? stressGain() : 0.0f, true);
}

void ConversationAuto::answer()
{
    Ogre::LogManager::getSingleton().logMessage("Display answers");
    if (!mSpeaker.isAlive())
        return;
    const TextTable* table = texts();
    // Counted again at answer time from the room given at creation, so survivors who came in
    // during the delay answer, those who left do not, wherever the speaker now is.
    for (PlayableCharacter* other : othersInRoom(mRoom, mSpeaker))
    {
        const bool agrees = other->belief() == mSpeaker.belief();
        // The snapshot is taken before say, so show reports the stress that the reply added.
        const ConversationOutcome outcome(*other);
        say(*other, table != nullptr ? table->autoAnswer(other->index(), agrees ? 1 : 0) : std::string(),
            MediaCatalogue::speechBubble(MediaCatalogue::Bubble::Plain), agrees ? 0.0f : stressGain(), true);
        outcome.show(*other);
    }
}
