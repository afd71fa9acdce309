#include "orders/PlayerAction.h"

#include <algorithm>

void PlayerAction::cancel()
{
    bool cancelling = false;
    for (const std::unique_ptr<CharacterAction>& action : mPlan)
    {
        if (action->isFinished())
            continue;
        cancelling = cancelling || action->isInterruptible();
        if (cancelling)
            action->cancel();
    }
}

int PlayerAction::updatePlan(const Ogre::FrameEvent& evt, int survivor)
{
    if (CharacterAction* action = firstUnfinishedAction())
        action->update(evt, survivor);
    return 1;
}

bool PlayerAction::isPlanFinished() const
{
    return firstUnfinishedAction() == nullptr;
}

CharacterAction* PlayerAction::firstUnfinishedAction() const
{
    const auto unfinished = [](const std::unique_ptr<CharacterAction>& action) { return !action->isFinished(); };
    const auto found = std::find_if(mPlan.begin(), mPlan.end(), unfinished);
    return found == mPlan.end() ? nullptr : found->get();
}
