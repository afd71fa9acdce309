#include "orders/PlayerActionSpeakWait.h"

#include "actions/CharacterActionSpeakWait.h"

PlayerActionSpeakWait::PlayerActionSpeakWait(int speaker) : mSpeaker(speaker)
{
    setIcon("action_social_0.png");
    add<CharacterActionSpeakWait>(nullptr, speaker, true);
}
