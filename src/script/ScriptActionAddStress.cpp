/*
 * At each firing, adds the stored stress to the survivor resolved for that firing. When no
 * survivor resolves, nothing changes.
 */
#include "script/ScriptActionAddStress.h"

#include "characters/PlayableCharacter.h"

ScriptActionAddStress::ScriptActionAddStress(int triggerId, int character, float value)
    : ScriptAction(triggerId), mCharacter(character), mValue(value)
{
}

void ScriptActionAddStress::execute(const ScriptTrigger& trigger)
{
    if (PlayableCharacter* survivor = survivorOf(trigger, mCharacter))
        survivor->addStress(mValue, false);
}
