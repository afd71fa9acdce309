#pragma once

#include "actions/CharacterAction.h"

class Barricade;

// Takes the top item off a barricade, which sends it back where it came from. Takes half the
// item's action time, longer or shorter with the survivor's stress; nothing changes before the end.
class CharacterActionDemolishBarricade : public CharacterAction
{
public:
    CharacterActionDemolishBarricade(Barricade& barricade, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;

    // Seconds; scaled by the survivor's stress from the first update on.
    float duration() const { return mDuration; }

private:
    Barricade& mBarricade;
    float mDuration;
};
