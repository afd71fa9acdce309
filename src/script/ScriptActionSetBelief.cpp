/*
 * Sets the belief of one survivor, picked from the firing trigger by survivorOf, to the value the
 * level gave the action.
 */
#include "script/ScriptActionSetBelief.h"

#include "characters/PlayableCharacter.h"

ScriptActionSetBelief::ScriptActionSetBelief(int triggerId, int character, int belief)
    : ScriptAction(triggerId), mCharacter(character), mBelief(belief)
{
}

void ScriptActionSetBelief::execute(const ScriptTrigger& trigger)
{
    // When no survivor is found, nothing changes.
    if (PlayableCharacter* survivor = survivorOf(trigger, mCharacter))
        survivor->setBelief(mBelief);
}
