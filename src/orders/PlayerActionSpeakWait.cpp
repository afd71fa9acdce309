/*
 * Gives the listener a single step, waiting on the speaker, under the social icon.
 */
#include "orders/PlayerActionSpeakWait.h"

#include "actions/CharacterActionSpeakWait.h"

PlayerActionSpeakWait::PlayerActionSpeakWait(int speaker) : PlayerAction(Kind::SpeakWait), mSpeaker(speaker)
{
    setIcon("action_social_0.png");
    add<CharacterActionSpeakWait>(speaker, true);
}
