/*
 * Uses an item for its action time, given in milliseconds and turned into seconds at construction.
 * The time is then scaled once by stress at the first update, which also plays the use sound and
 * raises "ItemUsed".
 */
#include "actions/CharacterActionUseItem.h"

#include "base/Environment.h"
#include "base/LevelScripts.h"
#include "base/Survivor.h"
#include "items/Item.h"

CharacterActionUseItem::CharacterActionUseItem(Item& item, bool interruptible)
    : CharacterAction(Kind::UseItem, interruptible), mItem(item), mDuration(item.actionTime() / 1000.0f)
{
}

void CharacterActionUseItem::update(const Ogre::FrameEvent& evt, int survivor)
{
    Survivor* user = actor(survivor);
    if (user == nullptr)
    {
        mFinished = true;
        return;
    }
    if (starting())
    {
        // Scaled once at the start, with the survivor's stress at that moment; later changes in
        // stress do not change the duration.
        mDuration = scaledByStress(mDuration, survivor);
        mItem.playUseSound();
        const Environment& environment = Environment::get();
        if (environment.hasScripts())
            environment.scripts().raiseEvent("ItemUsed", std::to_string(mItem.idFromName()), survivor);
    }
    mElapsed += evt.timeSinceLastFrame;
    // Time is added before the check, so the frame that reaches the duration ends the step without
    // calling use or updating the icon.
    if (mElapsed >= mDuration)
    {
        mFinished = true;
        return;
    }
    // use is called every frame until it returns true, then no more.
    if (!mEffectDone)
        mEffectDone = mItem.use();
    // The order icon shows progress as elapsed against total duration.
    user->setCurrentOrderIcon(progressIcon("use", mElapsed, mDuration));
}
