/*
 * Keeps a counter and a countdown per room, which occupancyChanged updates as survivors move. Each
 * frame the countdown of each room counted at two or more runs down; at zero the living actually
 * present are recounted, and one drawn at random opens an automatic talk unless the room is lost.
 * The running conversations are then advanced in start order, and the first one to answer is
 * freed.
 */
#include "characters/ConversationLauncher.h"

#include "app/Trace.h"
#include "base/Environment.h"
#include "base/SurvivorRoster.h"
#include "characters/CharacterManager.h"
#include "characters/ConversationAuto.h"
#include "characters/ConversationBelief.h"
#include "characters/ConversationSpeak.h"
#include "characters/PlayableCharacter.h"
#include "world/Room.h"
#include "world/RoomManager.h"

#include <vector>

namespace
{
// In index order.
std::vector<PlayableCharacter*> livingIn(int room)
{
    const Environment& environment = Environment::get();
    std::vector<PlayableCharacter*> inRoom;
    // The roster check sits in the loop condition, so without a roster the list is empty.
    for (int index = 0; environment.hasRoster() && index < CharacterManager::survivorCount; ++index)
        if (PlayableCharacter* survivor = environment.roster().survivor(index);
            survivor != nullptr && survivor->isAlive() && survivor->room() == room)
            inRoom.push_back(survivor);
    return inRoom;
}
}

ConversationLauncher::ConversationLauncher() = default;

ConversationLauncher::~ConversationLauncher() = default;

float ConversationLauncher::randomDelay()
{
    return static_cast<float>(Environment::get().random().below(5) + 30);
}

void ConversationLauncher::resetConversations()
{
    mElapsed = 0.0f;
    const Environment& environment = Environment::get();
    // Without a room manager only rooms already met are covered; occupant counts are kept as they
    // stand, only timers are re-armed.
    if (environment.hasRooms())
        cover(environment.rooms().roomCount() - 1);
    for (float& timer : mTimers)
        timer = randomDelay();
}

void ConversationLauncher::cover(int room)
{
    if (room < 0)
        return;
    // Room 5 needs six slots, 0 to 5; the vectors only grow.
    const auto size = static_cast<std::size_t>(room) + 1;
    if (mOccupants.size() < size)
        mOccupants.resize(size, 0);
    while (mTimers.size() < size)
        mTimers.push_back(randomDelay());
}

int ConversationLauncher::occupancyChanged(int leftRoom, int enteredRoom)
{
    if (leftRoom >= 0)
    {
        cover(leftRoom);
        int& left = mOccupants[static_cast<std::size_t>(leftRoom)];
        // Held at zero even for a departure the launcher never counted.
        if (left > 0)
            --left;
        // Dropping under two re-arms the timer, which then stays frozen until a pair forms again.
        if (left < 2)
            mTimers[static_cast<std::size_t>(leftRoom)] = randomDelay();
    }
    if (enteredRoom < 0)
        return 0;
    cover(enteredRoom);
    int& entered = mOccupants[static_cast<std::size_t>(enteredRoom)];
    ++entered;
    // The two just met: the talk waits the whole delay from now.
    if (entered == 2)
        mTimers[static_cast<std::size_t>(enteredRoom)] = randomDelay();
    // The entered room's new count: 3 when a third survivor arrives, whose entry leaves the
    // running timer alone; 0 when no room was entered.
    return entered;
}

PlayableCharacter* ConversationLauncher::living(int index)
{
    const Environment& environment = Environment::get();
    PlayableCharacter* survivor = environment.hasRoster() ? environment.roster().survivor(index) : nullptr;
    return survivor != nullptr && survivor->isAlive() ? survivor : nullptr;
}

void ConversationLauncher::updateConversations(const Ogre::FrameEvent& evt)
{
    const float dt = evt.timeSinceLastFrame;
    mElapsed += dt;
    const Environment& environment = Environment::get();
    for (std::size_t room = 0; room < mOccupants.size(); ++room)
    {
        if (mOccupants[room] < 2)
            continue;
        float& timer = mTimers[room];
        timer -= dt;
        if (timer > 0.0f)
            continue;
        const int number = static_cast<int>(room);
        // The counts can differ from who is really there and alive, so the room is checked again
        // before anyone speaks.
        const std::vector<PlayableCharacter*> present = livingIn(number);
        // Nobody to talk with: wait the whole delay again.
        if (present.size() < 2)
        {
            timer = randomDelay();
            continue;
        }
        const Room* place = environment.hasRooms() ? environment.rooms().findRoom(number) : nullptr;
        // A lost room keeps its expired timer, so it is checked again every frame and no talk
        // starts there.
        if (place != nullptr && place->state() == Room::Lost)
            continue;
        // Picks among those present in index order: for three, a draw of 0 to 2.
        PlayableCharacter& speaker = *present[Environment::get().random().below(present.size())];
        timer = randomDelay();
        // Pushed at the end of the running list, so the loop below already adds this frame's time
        // to it.
        mRunning.push_back(std::make_unique<ConversationAuto>(number, speaker));
        trace("Launch conversation in room " + std::to_string(number));
    }

    // One answer a frame: those due behind it answer on the frames after, their time running on.
    bool answered = false;
    for (auto conversation = mRunning.begin(); conversation != mRunning.end();)
    {
        if (answered)
            (*conversation)->wait(evt);
        else if (!(*conversation)->update(evt))
        {
            // erase yields the next element, so the increment below is skipped.
            conversation = mRunning.erase(conversation);
            answered = true;
            continue;
        }
        ++conversation;
    }
}

void ConversationLauncher::startPersuasion(int speaker, int listener, int manner)
{
    PlayableCharacter* from = living(speaker);
    PlayableCharacter* to = living(listener);
    // A dead or missing survivor on either side, or the same survivor twice, starts nothing.
    if (from != nullptr && to != nullptr && from != to)
        registerConversation(std::make_unique<ConversationBelief>(*from, *to, manner));
}

void ConversationLauncher::startTalk(int speaker, int listener, float stressChange, int manner)
{
    PlayableCharacter* from = living(speaker);
    PlayableCharacter* to = living(listener);
    if (from != nullptr && to != nullptr && from != to)
        registerConversation(std::make_unique<ConversationSpeak>(*from, *to, stressChange, manner));
}

void ConversationLauncher::registerConversation(std::unique_ptr<Conversation> conversation)
{
    if (conversation != nullptr)
        mRunning.push_back(std::move(conversation));
}

int ConversationLauncher::occupants(int room) const
{
    return room >= 0 && static_cast<std::size_t>(room) < mOccupants.size() ? mOccupants[static_cast<std::size_t>(room)]
                                                                            : 0;
}

float ConversationLauncher::timeLeft(int room) const
{
    // 0 for a room never covered; a lost room's covered timer can also sit at or below 0.
    return room >= 0 && static_cast<std::size_t>(room) < mTimers.size() ? mTimers[static_cast<std::size_t>(room)] : 0.0f;
}
