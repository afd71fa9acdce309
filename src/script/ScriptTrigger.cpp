/*
 * Base behaviour shared by triggers: an event is tested against the kind's condition and the
 * trigger's state, delayed firings are booked on the registry, and the trigger disables itself
 * once fired.
 */
#include "script/ScriptTrigger.h"

#include "script/ScriptRegistry.h"

ScriptTrigger::ScriptTrigger(ScriptRegistry& registry, int id, float delay)
    : mRegistry(registry), mId(id), mDelay(delay)
{
}

// Disabling makes the base trigger one-shot, since test refuses it from then on.
void ScriptTrigger::onFired(const std::string&)
{
    disable();
}

bool ScriptTrigger::test(const std::string& parameter, int survivor)
{
    // A booked trigger refuses further events until it has fired.
    if (!mArmed || !holds(parameter) || !mEnabled || mScheduled)
        return false;
    // Recorded before the delay branch, so a delayed firing keeps the survivor of the event that
    // booked it.
    recordSurvivor(survivor);
    // Only an exact zero fires now; any other delay, even a negative one, books.
    if (mDelay == 0.0f)
        return true;
    book();
    return false;
}

void ScriptTrigger::book()
{
    // Example: clock 12.5 and delay 3 give a due time of 15.5. A negative delay gives a due time
    // already past, so the firing comes at the next update.
    mRegistry.schedule(*this, mRegistry.clock() + mDelay);
    mScheduled = true;
}
