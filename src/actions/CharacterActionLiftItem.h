#pragma once

#include "actions/CharacterAction.h"

class Item;

// Bends down and takes the item into the hand once the gesture ends; an item already in hand
// is left where the lifted one lay. An item no longer there stops the survivor, who says why.
class CharacterActionLiftItem : public CharacterAction
{
public:
    CharacterActionLiftItem(Item& item, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;

private:
    void lift(Survivor& lifter, int survivor);

    Item& mItem;
};
