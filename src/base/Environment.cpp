/*
 * Keeps the process's one Environment reachable through get(), and turns each service getter into
 * a checked dereference: an unset pointer throws std::logic_error naming the service instead of
 * handing out a null reference. The constructor registers the new object and the destructor
 * unregisters it, so get() works only between the two. absentServices() reports the game services
 * still unset, so a level start can log them.
 */
#include "base/Environment.h"

#include <stdexcept>

namespace
{
// Not owned; points at the live Environment between its constructor and destructor, and is null
// otherwise.
Environment* sEnvironment = nullptr;

// Shared by get() and every service getter, so each unset pointer fails the same way. For example,
// an unset mRooms throws "The game's room registry is asked for before it is set".
template <typename Service>
Service& required(Service* service, const char* name)
{
    if (service == nullptr)
        throw std::logic_error(std::string("The game's ") + name + " is asked for before it is set");
    return *service;
}
}

Environment::Environment()
{
    // A second live object would take over get() for everyone; the throw comes before sEnvironment
    // is touched, so the first object stays registered.
    if (sEnvironment != nullptr)
        throw std::logic_error("A second environment of the game's services was made while one exists");
    sEnvironment = this;
}

Environment::~Environment()
{
    // Cleared unconditionally; after this, get() throws instead of returning a reference to a
    // destroyed object.
    sEnvironment = nullptr;
}

Environment& Environment::get()
{
    return required(sEnvironment, "environment");
}

SoundManager& Environment::sound() const { return required(mSound, "sound manager"); }
TweenManager& Environment::tweens() const { return required(mTweens, "tween manager"); }
ViewportRegistry& Environment::viewports() const { return required(mViewports, "viewport registry"); }
ScreenFader& Environment::fader() const { return required(mFader, "screen fader"); }
Cursor& Environment::cursor() const { return required(mCursor, "mouse cursor"); }
Settings& Environment::settings() const { return required(mSettings, "settings file"); }
TuningTable& Environment::tuning() const { return required(mTuning, "tuning table"); }
TextTable& Environment::texts() const { return required(mTexts, "text table"); }
GameStatistics& Environment::statistics() const { return required(mStatistics, "game statistics"); }
RoomManager& Environment::rooms() const { return required(mRooms, "room registry"); }
ExitRegistry& Environment::exits() const { return required(mExits, "exit registry"); }
ItemManager& Environment::items() const { return required(mItems, "item registry"); }
SurvivorRoster& Environment::roster() const { return required(mRoster, "survivor roster"); }
MessageOverlays& Environment::messages() const { return required(mMessages, "moving-overlay registry"); }
Onomatopoeias& Environment::onomatopoeias() const { return required(mOnomatopoeias, "onomatopoeia manager"); }
LevelScripts& Environment::scripts() const { return required(mScripts, "script registry"); }
Conversations& Environment::conversations() const { return required(mConversations, "conversation launcher"); }
IdleWalks& Environment::idleWalks() const { return required(mIdleWalks, "idle walks"); }
MapDisplay& Environment::map() const { return required(mMap, "map overlay"); }
ObjectiveDisplay& Environment::objectives() const { return required(mObjectives, "objective menu"); }
WalkMap& Environment::walkMap() const { return required(mWalkMap, "walk map"); }

std::vector<std::string> Environment::absentServices() const
{
    // Covers the game services only; the engine's (sound, tweens, viewports, fader, cursor,
    // settings) are never listed. Each entry pairs a has...() test with the text used when it
    // fails, so an environment with nothing set yields fifteen lines, each starting "No ".
    const std::pair<bool, const char*> services[] = {
        {hasTuning(), "tuning table: every balance value reads 0"},
        {hasTexts(), "text table: survivors say nothing"},
        {hasStatistics(), "game statistics: nothing is counted"},
        {hasRooms(), "room registry: the level has no rooms"},
        {hasExits(), "exit registry: the level has no doors or windows"},
        {hasItems(), "item registry: the level has no items"},
        {hasRoster(), "survivor roster: the level has no survivors"},
        {hasMessages(), "moving-overlay registry: no message, bubble or onomatopoeia shows"},
        {hasOnomatopoeias(), "onomatopoeia manager: attacks show no onomatopoeia"},
        {hasScripts(), "script registry: the level's scripts do not run and its script records are left out"},
        {hasConversations(), "conversation launcher: survivors do not talk to each other"},
        {hasIdleWalks(), "idle walks: idle survivors stay where they stand"},
        {hasMap(), "map overlay: the building map does not open"},
        {hasObjectives(), "objective menu: no objective card shows"},
        {hasWalkMap(), "walk map: rooms lay no walk map"},
    };
    std::vector<std::string> absent;
    for (const auto& [present, what] : services)
        if (!present)
            absent.push_back(std::string("No ") + what);
    return absent;
}
