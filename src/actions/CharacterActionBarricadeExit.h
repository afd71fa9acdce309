#pragma once

#include "actions/CharacterAction.h"

class Exit;
class Item;
class ItemLocation;

// Nails the item the survivor carries (in hand or pushed) to the exit, on one room's side. It
// takes the item's barricade time shared among the stand points of the place the item came
// from, longer or shorter with the survivor's stress; at its end the item joins the exit's
// barricade and every stand point of that place is free again.
class CharacterActionBarricadeExit : public CharacterAction
{
public:
    CharacterActionBarricadeExit(Item& item, Exit& exit, int room, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;

    // Seconds; scaled by the survivor's stress from the first update on.
    float duration() const { return mDuration; }

protected:
    void undo() override;

private:
    void finish(Survivor& carrier, int survivor);
    void freeStandPoints() const;

    Item& mItem;
    Exit& mExit;
    int mRoom;
    ItemLocation* mOrigin;
    float mDuration;
    bool mRunning = false;
};
