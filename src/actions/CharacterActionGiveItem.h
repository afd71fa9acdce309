#pragma once

#include "actions/CharacterAction.h"

class Item;

// Hands the item in the giver's hand to another survivor once the gesture ends; a receiver
// holding something gives that back in exchange. A giver no longer holding the item, or a
// receiver no longer alive, keeps things as they are.
class CharacterActionGiveItem : public CharacterAction
{
public:
    CharacterActionGiveItem(int giver, int receiver, Item& item, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;

    int giver() const { return mGiver; }
    int receiver() const { return mReceiver; }

private:
    void handOver(Survivor& giver, Survivor& receiver);

    int mGiver;
    int mReceiver;
    Item& mItem;
};
