/*
 * Replaces the text of the stay or escape objective line on the environment's objective display
 * when the action's trigger fires.
 */
#include "script/ScriptActionSetObjective.h"

#include "base/Environment.h"

#include <utility>

ScriptActionSetObjective::ScriptActionSetObjective(int triggerId, std::string line, std::string text)
    : ScriptAction(triggerId), mLine(std::move(line)), mText(std::move(text))
{
}

void ScriptActionSetObjective::execute(const ScriptTrigger&)
{
    // The ternary below maps anything that is not "stay" to Escape, so this early return is what
    // keeps other lines from landing there.
    if (mLine != "stay" && mLine != "escape")
        return;
    const Environment& environment = Environment::get();
    // Without an objective display the action does nothing.
    if (environment.hasObjectives())
        environment.objectives().setObjectiveLine(
            mLine == "stay" ? ObjectiveDisplay::Line::Stay : ObjectiveDisplay::Line::Escape, mText);
}
