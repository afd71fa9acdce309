#include "siege/Exit.h"

#include "app/MediaCatalogue.h"
#include "app/Trace.h"
#include "characters/GameStatistics.h"
#include "characters/SurvivorRoster.h"
#include "items/BarricadeItem.h"
#include "level/TuningTable.h"
#include "script/LevelScripts.h"
#include "siege/Barricade.h"
#include "siege/ExitRegistry.h"
#include "world/Room.h"
#include "world/RoomManager.h"

#include <cmath>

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

void Exit::updateAttack(const Ogre::FrameEvent& evt)
{
    if (mState != ExitState::UnderAttack)
        return;
    const float step = 1000.0f * evt.timeSinceLastFrame * mAttackSpeed;
    const ExitRegistry* exits = ExitRegistry::getSingletonPtr();
    const float global = exits ? exits->globalAttackSpeed() : 1.0f;
    mDamage = mDamage + global * step * (mAttacked ? 1.0f : 0.0f);
    if (mDamage > mResistance)
    {
        mState = ExitState::Broken;
        const int lost = lostRoomOnBreak();
        trace(mName + " broken");
        if (RoomManager* rooms = RoomManager::getSingletonPtr())
            if (Room* room = rooms->findRoom(lost))
                room->setState(Room::Lost);
        if (SurvivorRoster* roster = SurvivorRoster::current())
            roster->killSurvivorsInRoom(lost);
    }
    mResistanceToDamageRatio = mResistance / mDamage;
    mDamageToResistanceRatio = mDamage / mResistance;
}

void Exit::barricadeWithItem(BarricadeItem& item, int room)
{
    LevelScripts* scripts = LevelScripts::current();
    if (!isBarricaded())
    {
        GameStatistics::addBarricadedExits(1);
        if (scripts)
            scripts->raiseEvent("BarricadeTotal", std::to_string(GameStatistics::barricadedExits()), -1);
    }
    if (scripts)
        scripts->raiseEvent("BarricadeWithItem", std::to_string(item.id()), -1);
    barricadeOfRoom(room).addItem(item);
}

BarricadeItem* Exit::lastItemOfBarricade(const std::string& name)
{
    if (!ownsBarricade(name))
        return nullptr;
    Barricade& barricade = barricadeByName(name);
    return barricade.isEmpty() ? nullptr : barricade.lastItem();
}

int Exit::onomatopoeiaLevel() const
{
    const float damage = std::trunc(mDamage);
    int level = 0;
    for (int i = 0; i < MediaCatalogue::onomatopoeiaLevels; ++i)
        if (static_cast<float>(TuningTable::onomatopoeiaThreshold(i)) < damage)
            level = i;
    return level;
}

std::string Exit::onomatopoeiaImage() const
{
    return MediaCatalogue::onomatopoeia(onomatopoeiaLevel(), remainingResistance() <= plentyOfResistance);
}

float Exit::onomatopoeiaScale() const
{
    return 1.0f / mResistanceToDamageRatio / 10.0f + 0.05f;
}

bool Exit::onomatopoeiaDue(float clock)
{
    // The interval is drawn from the speed: without attackers it would never end or never begin.
    if (mState != ExitState::UnderAttack || !(mAttackSpeed > 0.0f))
        return false;
    if (!(clock > mLastOnomatopoeiaTime + mOnomatopoeiaInterval))
        return false;
    mLastOnomatopoeiaTime = clock;
    mOnomatopoeiaInterval = 3.0f / mAttackSpeed / 5.0f;
    return true;
}
