#pragma once

#include "actions/CharacterAction.h"
#include "actions/EscapeBoarding.h"

class Item;

// Climbs into an escape vehicle: the survivor disappears from sight, and the game's record
// marks it and the vehicle as gone. It stays aboard, its order running, until the order is
// cancelled, which puts it back where it stood. The helicopter takes two: a third survivor
// stays out, says so, and is free again.
class CharacterActionEnterEscapeMean : public CharacterAction, public EscapeBoarding
{
public:
    static constexpr int helicopterSeats = 2;

    CharacterActionEnterEscapeMean(int survivor, Item& escapeItem, bool interruptible);

    void update(const Ogre::FrameEvent& evt, int survivor) override;
    Item* escapeItem() const override { return &mVehicle; }

    bool hasBoarded() const { return mBoarded; }

protected:
    void undo() override;

private:
    void board(Survivor& passenger, int survivor);
    // How many survivors are at their boarding step into the vehicle.
    int aboard() const;

    int mSurvivor;
    Item& mVehicle;
    bool mBoarded = false;
};
