#pragma once

#include "level/LevelRecords.h"
#include "siege/Barricade.h"
#include "siege/Exit.h"

#include <memory>
#include <string>

namespace Ogre
{
class Entity;
class SceneManager;
class SceneNode;
}

// A door between two rooms: a leaf that swings on a hinge inside its frame, a stand point and
// an item pile on each side. Its material ("wood", "metal" or "reinforced") chooses its
// textures and its base resistance. Built in the exit registry's scene.
class ExitDoor : public Exit
{
public:
    explicit ExitDoor(const DoorRecord& door);
    ~ExitDoor() override;

    std::string sideNumberText(int side) const override;
    int roomOnSide(int side) const override { return side == 1 ? mFirstRoom : mSecondRoom; }
    std::string kindWord() const override { return "door"; }
    Ogre::Entity* entity() const override { return mLeafEntity; }
    void setHighlighted(bool highlighted) override;
    Ogre::SceneNode* standNode(int room) const override;
    Ogre::SceneNode* itemAccumulationNode(int room) const override;
    bool ownsBarricade(const std::string& name) const override;
    int barricadeSideFrom(int room) const override;
    bool isBarricaded() const override;
    bool isBarricadedOnSide(int room) const override;
    Barricade& barricadeByName(const std::string& name) override;
    std::vector<Barricade*> barricades() override { return {mBarricade1.get(), mBarricade2.get()}; }
    Room* roomBeyond(int room) const override;
    // A reinforced door takes its damage silently.
    bool onomatopoeiaDue(float clock) override;
    std::string material() const override { return mMaterial; }
    void applyAttackSpeedMultiplier() override;
    void applyBarricadeMax() override;
    void setAttacked(bool attacked) override { mAttacked = attacked; }
    void suspendAttack(bool suspend) override { mState = suspend ? ExitState::Idle : ExitState::UnderAttack; }

    // Turns the leaf about its hinge by angle radians.
    void swingLeaf(float angle);
    float openAngle() const { return mOpenAngle; }
    // Side 1's stand node for 1, side 2's for anything else.
    Ogre::SceneNode* standNodeOfSide(int side) const;

    Barricade& barricadeOfSide(int side) { return side == 1 ? *mBarricade1 : *mBarricade2; }
    const Ogre::MaterialPtr& leafMaterial() const { return mLeafMaterial; }
    const Ogre::MaterialPtr& frameMaterial() const { return mFrameMaterial; }

protected:
    int lostRoomOnBreak() const override;
    Barricade& barricadeOfRoom(int room) override { return room == mFirstRoom ? *mBarricade1 : *mBarricade2; }

private:
    bool hasKnownMaterial() const;
    void showTextures(bool highlighted);

    int mFirstRoom;
    int mSecondRoom;
    int mNumber;
    std::string mMaterial;
    Ogre::SceneNode* mMainNode = nullptr;
    Ogre::SceneNode* mFrameNode = nullptr;
    Ogre::SceneNode* mPivotNode = nullptr;
    Ogre::SceneNode* mLeafNode = nullptr;
    Ogre::SceneNode* mStandNode1 = nullptr;
    Ogre::SceneNode* mStandNode2 = nullptr;
    Ogre::SceneNode* mItemNode1 = nullptr;
    Ogre::SceneNode* mItemNode2 = nullptr;
    std::unique_ptr<Barricade> mBarricade1;
    std::unique_ptr<Barricade> mBarricade2;
    Ogre::Entity* mLeafEntity = nullptr;
    Ogre::Entity* mFrameEntity = nullptr;
    float mOpenAngle = 0.0f;
    Ogre::MaterialPtr mLeafMaterial;
    Ogre::MaterialPtr mFrameMaterial;
};
