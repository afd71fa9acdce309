#pragma once

#include "siege/ExitState.h"

#include <OgreFrameListener.h>
#include <OgreMaterial.h>

#include <limits>
#include <string>
#include <vector>

namespace Ogre
{
class Entity;
class SceneManager;
class SceneNode;
}
class Barricade;
class BarricadeItem;
class Room;

// An opening of the building through which the undead attack: a door between two rooms or a
// one-sided window of one room. It holds resistance points (a base value plus the points of
// the items piled on it), takes damage while under attack and breaks when the damage exceeds
// the resistance, which loses the room behind it. Rooms are given by their numbers; sides are
// 1 and 2.
class Exit
{
public:
    virtual ~Exit();

    const std::string& name() const { return mName; }
    // The room number of that side in two digits ("07"); a window's outside (side 2) is "00".
    virtual std::string sideNumberText(int side) const = 0;
    virtual int roomOnSide(int side) const = 0;
    // The pickable entity; its name is the exit's name.
    virtual Ogre::Entity* entity() const = 0;
    // "door" or "window", as the player is told of it.
    virtual std::string kindWord() const = 0;
    // "Door" or "Window", as a panel's or the map's title.
    std::string kindTitle() const;

    // Every frame: damage grows while under attack, and the exit breaks when it exceeds the
    // resistance. Once, the first time it would give way within warningTime at its pace while a
    // living survivor is in the room it would lose, a cartouche warns of it.
    void updateAttack(const Ogre::FrameEvent& evt);
    static constexpr float warningTime = 60.0f;
    ExitState state() const { return mState; }
    void setState(ExitState state) { mState = state; }

    virtual void setHighlighted(bool highlighted) = 0;
    bool isHighlighted() const { return mHighlighted; }

    // Where a survivor stands to use the exit from that room, and where the room's barricade items pile.
    virtual Ogre::SceneNode* standNode(int room) const = 0;
    virtual Ogre::SceneNode* itemAccumulationNode(int room) const = 0;

    // A survivor has put the item on the exit from that room.
    void barricadeWithItem(BarricadeItem& item, int room);
    void addResistance(float points) { mResistance += points; }
    virtual bool ownsBarricade(const std::string& name) const = 0;
    // The top item of the barricade of that name; none when the exit has no such barricade or it is empty.
    BarricadeItem* lastItemOfBarricade(const std::string& name);
    // 0 when unbarricaded; else seen from that room: 1 when the far side's pile is empty, 2 when it holds items.
    virtual int barricadeSideFrom(int room) const = 0;
    virtual bool isBarricaded() const = 0;
    bool hasBarricadeItems() const { return isBarricaded(); }
    virtual bool isBarricadedOnSide(int room) const = 0;
    // Callers check ownsBarricade(name) first.
    virtual Barricade& barricadeByName(const std::string& name) = 0;
    // Its piles: a door's side 1 and side 2, a window's one.
    virtual std::vector<Barricade*> barricades() = 0;
    // The room across the exit from that room; none for a window seen from its own room.
    virtual Room* roomBeyond(int room) const = 0;

    // 0 to 3: the last tuning threshold "onomatopeia_" + i that the damage passes.
    int onomatopoeiaLevel() const;
    std::string onomatopoeiaImage() const;
    float onomatopoeiaFactor() const { return 1.0f; }
    float onomatopoeiaScale() const;
    // True, and the next one is booked, when an onomatopoeia is due at that clock; never while
    // the exit's attack speed is not positive.
    virtual bool onomatopoeiaDue(float clock);

    float resistanceToDamageRatio() const { return mResistanceToDamageRatio; }
    float damageToResistanceRatio() const { return mDamageToResistanceRatio; }
    float remainingResistance() const { return mResistance - mDamage; }
    float resistance() const { return mResistance; }
    float damage() const { return mDamage; }

    // "wood", "metal" or "reinforced" for doors (or whatever the level wrote); empty for windows.
    virtual std::string material() const = 0;

    // The level start: attack speed and barricade maximum from the tuning values.
    virtual void applyAttackSpeedMultiplier() = 0;
    virtual void applyBarricadeMax() = 0;
    void addAttackSpeed(float delta) { mAttackSpeed += delta; }
    void setAttackSpeed(float speed) { mAttackSpeed = speed; }
    float attackSpeed() const { return mAttackSpeed; }
    // Survivors may not barricade an exit whose resistance is above this.
    float barricadeMax() const { return mBarricadeMax; }

    // Whether the attack adds damage; a window also starts being attacked.
    virtual void setAttacked(bool attacked) = 0;
    bool isAttacked() const { return mAttacked; }
    // true: Idle; false: UnderAttack (a window also marks its room attacked), whatever the state was.
    virtual void suspendAttack(bool suspend) = 0;

protected:
    // The exit registry's scene, where exits are built; throws before there is one.
    static Ogre::SceneManager& gameScene();

    explicit Exit(std::string name);

    // The two-digit form of room and exit numbers inside names ("07", "12").
    static std::string numberText(int number);
    // The room lost when the exit breaks.
    virtual int lostRoomOnBreak() const = 0;
    virtual Barricade& barricadeOfRoom(int room) = 0;
    // The warning of an exit about to give way, when someone is in the room it would lose.
    void warnOccupants();

    bool mHighlighted = false;
    Ogre::MaterialPtr mHighlightMaterial;
    std::string mSavedMaterialName;

    float mLastOnomatopoeiaTime = 0.0f;
    float mOnomatopoeiaInterval = 3.0f;
    std::string mName;
    ExitState mState = ExitState::Idle;
    float mBarricadeMax = 0.0f;
    float mAttackSpeed = 1.0f;
    float mDamage = 0.0f;
    bool mWarned = false;
    float mResistance = 0.0f;
    float mResistanceToDamageRatio = std::numeric_limits<float>::quiet_NaN();
    float mDamageToResistanceRatio = std::numeric_limits<float>::quiet_NaN();
    bool mAttacked = true;
};
