/*
 * At each firing, shows the stored objective through the objective display. When the environment
 * has no objective display, the firing does nothing.
 */
#include "script/ScriptActionDisplayObjectiveMenu.h"

#include "base/Environment.h"
#include "base/ObjectiveDisplay.h"

ScriptActionDisplayObjectiveMenu::ScriptActionDisplayObjectiveMenu(int triggerId, int objective)
    : ScriptAction(triggerId), mObjective(objective)
{
}

void ScriptActionDisplayObjectiveMenu::execute(const ScriptTrigger&)
{
    const Environment& environment = Environment::get();
    if (environment.hasObjectives())
        environment.objectives().show(mObjective);
}
