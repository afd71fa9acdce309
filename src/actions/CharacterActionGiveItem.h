#pragma once

#include "actions/CharacterAction.h"

namespace Ogre
{
class SceneManager;
}
class Item;

// Hands the item in the giver's hand to another survivor once the gesture ends; a receiver
// holding something gives that back in exchange. A giver no longer holding the item, or a
// receiver no longer alive, keeps things as they are.
class CharacterActionGiveItem : public CharacterAction
{
public:
    CharacterActionGiveItem(Ogre::SceneManager* sceneManager, int giver, int receiver, Item& item,
                            bool interruptible);

    int update(const Ogre::FrameEvent& evt, int survivor) override;
    std::string name() const override { return "GiveItem"; }

    int giver() const { return mGiver; }
    int receiver() const { return mReceiver; }

private:
    void handOver(Survivor& giver, Survivor& receiver);

    int mGiver;
    int mReceiver;
    Item& mItem;
};
