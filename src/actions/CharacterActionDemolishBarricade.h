#pragma once

#include "actions/CharacterAction.h"

namespace Ogre
{
class SceneManager;
}
class Barricade;

// Takes the top item off a barricade, which sends it back where it came from. Takes half the
// item's action time, longer or shorter with the survivor's stress; nothing changes before the end.
class CharacterActionDemolishBarricade : public CharacterAction
{
public:
    CharacterActionDemolishBarricade(Ogre::SceneManager* sceneManager, Barricade& barricade, bool interruptible);

    int update(const Ogre::FrameEvent& evt, int survivor) override;
    std::string name() const override { return "DemolishBarricade"; }

    // Seconds; scaled by the survivor's stress from the first update on.
    float duration() const { return mDuration; }

private:
    Barricade& mBarricade;
    float mDuration;
};
