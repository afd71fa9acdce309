#pragma once

#include "base/Conversations.h"

#include <memory>
#include <vector>

class Conversation;
class PlayableCharacter;

// Counts the living survivors of each room and, where two or more have shared one for 30 to
// 34 seconds, starts an automatic conversation there; runs every conversation each frame,
// one answer a frame at most, in start order, and frees those that have answered. The game state makes one
// per game and sets it on the environment.
class ConversationLauncher : public Conversations
{
public:
    ConversationLauncher();
    ~ConversationLauncher() override;

    // 30 to 34 whole seconds, drawn from the game's random source.
    static float randomDelay();

    // Sized by the level's rooms; grows for any room number met later.
    void resetConversations() override;
    void updateConversations(const Ogre::FrameEvent& evt) override;
    int occupancyChanged(int leftRoom, int enteredRoom) override;
    void startPersuasion(int speaker, int listener, int manner) override;
    void startTalk(int speaker, int listener, float stressChange, int manner) override;

    // Runs from the next frame on, after those already running.
    void registerConversation(std::unique_ptr<Conversation> conversation);

    // How many living survivors the room holds as the launcher counts them; 0 for a room it
    // never met.
    int occupants(int room) const;
    // Seconds before an automatic conversation in the room, while two or more share it.
    float timeLeft(int room) const;
    std::size_t runningCount() const { return mRunning.size(); }
    // Game seconds since the last reset.
    float elapsed() const { return mElapsed; }

private:
    // The counters and timers reach room, new ones empty with a fresh delay.
    void cover(int room);
    // The survivor of that index when it lives; none otherwise.
    static PlayableCharacter* living(int index);

    std::vector<int> mOccupants;
    std::vector<float> mTimers;
    std::vector<std::unique_ptr<Conversation>> mRunning;
    float mElapsed = 0.0f;
};
