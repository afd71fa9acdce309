/*
 * Holds the shared siege logic of an exit: per-frame damage under attack, the one-time warning,
 * the break, piling barricade items, and the timing and look of the onomatopoeia drawn while it is
 * hit. updateAttack drives the rest each frame. It calls warnOccupants before the break and
 * lostRoomOnBreak at the break, and both of those lean on the subclass hooks. Barricading goes
 * through barricadeOfRoom to a Barricade, which feeds points back through addResistance. Game-wide
 * services come from Environment and are checked with its has* calls before use.
 */
#include "siege/Exit.h"

#include "app/MediaCatalogue.h"
#include "app/Trace.h"
#include "base/Environment.h"
#include "base/LevelScripts.h"
#include "base/MessageOverlays.h"
#include "base/SurvivorRoster.h"
#include "items/BarricadeItem.h"
#include "level/GameStatistics.h"
#include "level/TuningTable.h"
#include "siege/Barricade.h"
#include "siege/ExitRegistry.h"
#include "world/Room.h"
#include "world/RoomManager.h"

#include <OgreException.h>

#include <cctype>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace
{
constexpr float plentyOfResistance = 20000.0f;
}

Exit::Exit(std::string name) : mName(std::move(name))
{
}

Exit::~Exit() = default;

std::string Exit::numberText(int number)
{
    return Room::idText(number);
}

Ogre::SceneManager& Exit::gameScene()
{
    const Environment& environment = Environment::get();
    // Exits are built into the registry's scene manager, so building one before that scene exists
    // throws ERR_INVALID_STATE.
    if (!environment.hasExits() || environment.exits().sceneManager() == nullptr)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "An exit is built before the game's scene", "Exit");
    return *environment.exits().sceneManager();
}

void Exit::updateAttack(const Ogre::FrameEvent& evt)
{
    if (mState != ExitState::UnderAttack)
        return;
    // Damage per second is 1000 times the exit's attack speed. At a speed of 1 and a frame of
    // 0.016 s, the step is 16 points.
    const float step = 1000.0f * evt.timeSinceLastFrame * mAttackSpeed;
    const Environment& environment = Environment::get();
    const float global = environment.hasExits() ? environment.exits().globalAttackSpeed() : 1.0f;
    // A set of mAttacked to false zeroes both the added damage and the pace. The exit stays
    // UnderAttack but neither takes damage nor warns.
    mDamage = mDamage + global * step * (mAttacked ? 1.0f : 0.0f);
    const float pace = global * 1000.0f * mAttackSpeed * (mAttacked ? 1.0f : 0.0f);
    // The time left is the remaining resistance divided by the pace. A pace of 10 per second with
    // 500 points left gives 50 s, which is under warningTime, so the warning is shown. mWarned is
    // set only when a warning is actually shown, so this check repeats on later frames.
    if (!mWarned && pace > 0.0f && mDamage <= mResistance && (mResistance - mDamage) / pace < warningTime)
        warnOccupants();
    // Breaking needs the damage to be strictly greater than the resistance; equal values still
    // hold. Once Broken, the early return above stops further updates, so this runs once.
    if (mDamage > mResistance)
    {
        mState = ExitState::Broken;
        // The lost room is taken before any room is marked Lost, because a door chooses its lost
        // room from its first room's current state.
        const int lost = lostRoomOnBreak();
        trace(mName + " broken");
        if (environment.hasStatistics())
        {
            std::ostringstream when;
            when << std::fixed << std::setprecision(2) << environment.statistics().clock();
            trace(mName + " broke after " + when.str() + " s of play");
        }
        if (environment.hasRooms())
            if (Room* room = environment.rooms().findRoom(lost))
                room->setState(Room::Lost);
        if (environment.hasRoster())
            environment.roster().killSurvivorsInRoom(lost);
    }
    mResistanceToDamageRatio = mResistance / mDamage;
    mDamageToResistanceRatio = mDamage / mResistance;
}

std::string Exit::kindTitle() const
{
    std::string title = kindWord();
    title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    return title;
}

void Exit::warnOccupants()
{
    const Environment& environment = Environment::get();
    const int room = lostRoomOnBreak();
    bool occupied = false;
    // The roster is read for survivors 0 to 3. Only a living one standing in the room that would
    // be lost counts.
    for (int survivor = 0; environment.hasRoster() && survivor < 4; ++survivor)
        occupied = occupied || (environment.roster().isAlive(survivor) && environment.roster().room(survivor) == room);
    const Room* lost = environment.hasRooms() ? environment.rooms().findRoom(room) : nullptr;
    if (!occupied || lost == nullptr)
        return;
    // The flag is set only past the checks above. An empty room, or a room the manager does not
    // know, leaves the warning for a later frame.
    mWarned = true;
    // A door between rooms is told by the room the dead come from.
    const Room* from = roomBeyond(room);
    // A window seen from its own room has no room beyond, so the text stays "the window".
    std::string what = "the " + kindWord();
    if (from != nullptr && !from->name().empty())
        what += " from the " + from->nameInSentence();
    const std::string text = lost->name() + ": " + what + " won't hold a minute!";
    trace("Warning: " + mName + " gives way within a minute");
    if (environment.hasMessages())
        environment.messages().showCartouche(text, "red");
}

void Exit::barricadeWithItem(BarricadeItem& item, int room)
{
    const Environment& environment = Environment::get();
    // The check runs before the item is added, so an exit counts once toward barricadedExits: when
    // its first item arrives on either side.
    if (!isBarricaded())
    {
        environment.statistics().addBarricadedExits(1);
        if (environment.hasScripts())
            environment.scripts().raiseEvent("BarricadeTotal",
                                             std::to_string(environment.statistics().barricadedExits()), -1);
    }
    if (environment.hasScripts())
        environment.scripts().raiseEvent("BarricadeWithItem", std::to_string(item.id()), -1);
    barricadeOfRoom(room).addItem(item);
}

BarricadeItem* Exit::lastItemOfBarricade(const std::string& name)
{
    // The ownership check comes first because barricadeByName expects a name the exit owns.
    if (!ownsBarricade(name))
        return nullptr;
    Barricade& barricade = barricadeByName(name);
    return barricade.isEmpty() ? nullptr : barricade.lastItem();
}

int Exit::onomatopoeiaLevel() const
{
    // The damage is truncated first, and the level is the last threshold index strictly below it.
    // With thresholds of 0, 100, 200 and 400, a damage of 150.7 becomes 150 and gives level 1.
    const float damage = std::trunc(mDamage);
    int level = 0;
    for (int i = 0; i < MediaCatalogue::onomatopoeiaLevels; ++i)
        if (static_cast<float>(Environment::get().tuning().onomatopoeiaThreshold(i)) < damage)
            level = i;
    return level;
}

std::string Exit::onomatopoeiaImage() const
{
    return MediaCatalogue::onomatopoeia(onomatopoeiaLevel(), remainingResistance() <= plentyOfResistance);
}

float Exit::onomatopoeiaScale() const
{
    // Equals damage divided by resistance, divided by 10, plus 0.05. With half the resistance
    // spent, the scale is 0.1.
    return 1.0f / mResistanceToDamageRatio / 10.0f + 0.05f;
}

bool Exit::onomatopoeiaDue(float clock)
{
    // The interval is drawn from the speed: without attackers it would never end or never begin.
    if (mState != ExitState::UnderAttack || !(mAttackSpeed > 0.0f))
        return false;
    // The negated comparison also returns false when the clock is NaN. The first one is due only
    // after clock 3, because the last time starts at 0 and the interval at 3.
    if (!(clock > mLastOnomatopoeiaTime + mOnomatopoeiaInterval))
        return false;
    mLastOnomatopoeiaTime = clock;
    // The next interval is 0.6 divided by the attack speed. At speed 2 the onomatopoeiae come
    // every 0.3 s.
    mOnomatopoeiaInterval = 3.0f / mAttackSpeed / 5.0f;
    return true;
}
