/*
 * Sets the stress of one survivor, picked from the firing trigger by survivorOf, to the value the
 * level gave the action.
 */
#include "script/ScriptActionSetStress.h"

#include "characters/PlayableCharacter.h"

ScriptActionSetStress::ScriptActionSetStress(int triggerId, int character, float value)
    : ScriptAction(triggerId), mCharacter(character), mValue(value)
{
}

void ScriptActionSetStress::execute(const ScriptTrigger& trigger)
{
    // When no survivor is found, nothing changes.
    if (PlayableCharacter* survivor = survivorOf(trigger, mCharacter))
        survivor->setStress(mValue);
}
