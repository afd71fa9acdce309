/*
 * At each firing, plays the stored file in the script category through the sound manager the
 * registry holds at that moment. With no manager, nothing plays. The registry is held by
 * reference, so it must outlive the action.
 */
#include "script/ScriptActionPlaySound.h"

#include "app/SoundManager.h"
#include "script/ScriptRegistry.h"

#include <utility>

ScriptActionPlaySound::ScriptActionPlaySound(const ScriptRegistry& registry, int triggerId, std::string file)
    : ScriptAction(triggerId), mRegistry(registry), mFile(std::move(file))
{
}

void ScriptActionPlaySound::execute(const ScriptTrigger&)
{
    if (SoundManager* sound = mRegistry.soundManager())
        sound->play(mFile, category, true, false);
}
