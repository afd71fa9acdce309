#pragma once

#include "actions/CharacterAction.h"

#include <string>
#include <vector>

class Item;

// Looks over an escape vehicle that cannot take anyone yet and says, in the survivor's own
// words, what it still lacks, one bubble for each: the minibus its wheels ("refusalBusOnBricks"),
// its battery ("refusalBusBattery") or armour, by how much ("refusalBusArmourBare",
// "refusalBusArmourHalf", "refusalBusArmourAlmost"); the helicopter to have come down
// ("refusalHelicopterAway"). One update.
class CharacterActionLookOverEscapeMean : public CharacterAction
{
public:
    CharacterActionLookOverEscapeMean(Item& vehicle, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;

    // Whether the vehicle takes survivors aboard now.
    static bool ready(const Item& vehicle);
    // The refusal keys of what the vehicle still lacks, in the order the survivor says them.
    static std::vector<std::string> missing(const Item& vehicle);

private:
    Item& mVehicle;
};
