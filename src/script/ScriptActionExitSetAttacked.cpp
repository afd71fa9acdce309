/*
 * At each firing, looks the named exit up in the registry again and starts or ends its attack
 * according to the stored flag. The exit is matched by name each time.
 */
#include "script/ScriptActionExitSetAttacked.h"

#include "base/Environment.h"
#include "siege/Exit.h"
#include "siege/ExitRegistry.h"

#include <utility>

ScriptActionExitSetAttacked::ScriptActionExitSetAttacked(int triggerId, std::string exit, bool attack)
    : ScriptAction(triggerId), mExit(std::move(exit)), mAttack(attack)
{
}

void ScriptActionExitSetAttacked::execute(const ScriptTrigger&)
{
    if (Exit* exit = Environment::get().exits().byName(mExit))
        exit->setAttacked(mAttack);
}
