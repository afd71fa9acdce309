#pragma once

#include "level/LevelRecords.h"
#include "siege/Barricade.h"
#include "siege/Exit.h"

#include <memory>
#include <string>

namespace Ogre
{
class Entity;
class SceneNode;
}

// A window that opens one room to the outside: one stand point and one item pile, inside.
// Every operation that takes a side or a room answers for the window's own room. Starting,
// resuming or switching on its attack marks its room attacked.
class ExitWindowOneSide : public Exit
{
public:
    explicit ExitWindowOneSide(const WindowRecord& window);
    ~ExitWindowOneSide() override;

    std::string sideNumberText(int side) const override;
    int roomOnSide(int) const override { return mRoom; }
    Ogre::Entity* entity() const override { return mEntity; }
    std::string kindWord() const override { return mOutsideDoor ? "door" : "window"; }
    // A copy of the window's material, made the first time and kept, glows while highlighted.
    void setHighlighted(bool highlighted) override;
    Ogre::SceneNode* standNode(int) const override { return mStandNode; }
    Ogre::SceneNode* itemAccumulationNode(int) const override { return mItemNode; }
    bool ownsBarricade(const std::string& name) const override { return mBarricade->name() == name; }
    int barricadeSideFrom(int) const override { return 0; }
    bool isBarricaded() const override { return !mBarricade->isEmpty(); }
    bool isBarricadedOnSide(int room) const override { return room == mRoom && !mBarricade->isEmpty(); }
    Barricade& barricadeByName(const std::string&) override { return *mBarricade; }
    std::vector<Barricade*> barricades() override { return {mBarricade.get()}; }
    Room* roomBeyond(int room) const override;
    std::string material() const override { return {}; }
    void applyAttackSpeedMultiplier() override;
    void applyBarricadeMax() override;
    void setAttacked(bool attacked) override;
    void suspendAttack(bool suspend) override;

    Barricade& barricade() { return *mBarricade; }
    // A door to the outside, which the player is told is a door, not a window.
    bool isOutsideDoor() const { return mOutsideDoor; }
    const Ogre::MaterialPtr& highlightMaterial() const { return mHighlightMaterial; }
    const std::string& savedMaterialName() const { return mSavedMaterialName; }

protected:
    int lostRoomOnBreak() const override { return mRoom; }
    Barricade& barricadeOfRoom(int) override { return *mBarricade; }

private:
    void threatenRoom() const;

    int mRoom;
    int mNumber;
    bool mOutsideDoor;
    Ogre::SceneNode* mMainNode = nullptr;
    Ogre::SceneNode* mStandNode = nullptr;
    Ogre::SceneNode* mItemNode = nullptr;
    std::unique_ptr<Barricade> mBarricade;
    Ogre::Entity* mEntity = nullptr;
};
