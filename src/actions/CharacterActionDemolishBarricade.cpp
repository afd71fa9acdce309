/*
 * Times the removal of a barricade's top item, and removes it only once the stress-scaled time has
 * run out.
 */
#include "actions/CharacterActionDemolishBarricade.h"

#include "base/Survivor.h"
#include "items/BarricadeItem.h"
#include "siege/Barricade.h"

namespace
{
// Half the top item's action time, in seconds: 3000 ms gives 1.5 s. An empty barricade gives 0, so
// the first update already reaches the end.
float demolishTime(const Barricade& barricade)
{
    const BarricadeItem* top = barricade.lastItem();
    return top == nullptr ? 0.0f : top->actionTime() / 2000.0f;
}
}

CharacterActionDemolishBarricade::CharacterActionDemolishBarricade(Barricade& barricade, bool interruptible)
    : CharacterAction(Kind::DemolishBarricade, interruptible), mBarricade(barricade), mDuration(demolishTime(barricade))
{
}

void CharacterActionDemolishBarricade::update(const Ogre::FrameEvent& evt, int survivor)
{
    Survivor* worker = actor(survivor);
    if (worker == nullptr)
    {
        mFinished = true;
        return;
    }
    if (starting())
    {
        worker->playAnimation("demolish_barricade", true, 1.0f);
        mDuration = scaledByStress(mDuration, survivor);
    }
    mElapsed += evt.timeSinceLastFrame;
    if (mElapsed >= mDuration)
    {
        // The top item is taken at the end, so a barricade that changed meanwhile loses whatever
        // is on top by then.
        mBarricade.removeLastItem();
        mFinished = true;
    }
}
