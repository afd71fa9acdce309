#pragma once

#include <string>

class PlayableCharacter;

// What a conversation changed in a survivor, told on its tab after its answer: calmer or more
// on edge and by how much, or won over to another belief; in words, and in the bubble's colour.
class ConversationOutcome
{
public:
    // Seconds on the tab, once the bubbles before it are gone.
    static constexpr float duration = 4.0f;

    // Notes the survivor as it is before the conversation changes it.
    explicit ConversationOutcome(const PlayableCharacter& survivor);

    // What changed since, empty when nothing did (a stress change under half a point).
    std::string text(const PlayableCharacter& survivor) const;
    std::string bubbleImage(const PlayableCharacter& survivor) const;
    // Queued on the survivor's tab behind what it says, when something changed; shown in
    // panic too, when the survivor itself says nothing. The trace tells it in numbers.
    void show(const PlayableCharacter& survivor) const;

private:
    long stressChange(const PlayableCharacter& survivor) const;

    float mStress;
    int mBelief;
    int mStressState;
};
