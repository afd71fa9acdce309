/*
 * Resolves a script action's character number to a survivor at each firing. The value -1 takes the
 * trigger's event survivor. When the event has no survivor, or there is no roster, or the roster
 * has no survivor at that index, it logs a critical line naming the action, its trigger id and the
 * reason. It then returns null so the caller skips its work.
 */
#include "script/ScriptAction.h"

#include "base/Environment.h"
#include "base/SurvivorRoster.h"
#include "script/ScriptTrigger.h"

#include <OgreLogManager.h>

PlayableCharacter* ScriptAction::survivorOf(const ScriptTrigger& trigger, int character) const
{
    const int index = character == eventSurvivor ? trigger.eventSurvivor() : character;
    const auto skip = [&](const std::string& why) -> PlayableCharacter* {
        Ogre::LogManager::getSingleton().logMessage(
            "[Scripts] " + name() + " of trigger " + std::to_string(triggerId()) + " skipped: " + why,
            Ogre::LML_CRITICAL);
        return nullptr;
    };
    if (index == eventSurvivor)
        return skip("the event of trigger " + std::to_string(trigger.id()) + " (" + trigger.eventName() +
                    ") has no survivor");
    const Environment& environment = Environment::get();
    PlayableCharacter* survivor = environment.hasRoster() ? environment.roster().survivor(index) : nullptr;
    if (survivor == nullptr)
        return skip("the level has no survivor " + std::to_string(index));
    return survivor;
}
