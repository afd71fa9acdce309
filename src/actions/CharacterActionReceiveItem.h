#pragma once

#include "actions/CharacterAction.h"

class Item;

// Waits for the giver to hand the item over, reaching out when the giver starts giving. Ends
// with the item in hand, or as soon as no give toward this survivor runs any more (the giver's
// order was cancelled, refused or dropped): the item then stays with whoever holds it.
// Cancelled while the give still runs, it calls the giver's orders off too.
class CharacterActionReceiveItem : public CharacterAction
{
public:
    CharacterActionReceiveItem(int giver, Item& item, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;

    int giver() const { return mGiver; }

protected:
    void undo() override;

private:
    int mGiver;
    Item& mItem;
    int mReceiver = -1;
    bool mReaching = false;
};
