/*
 * Holds up to four survivors in fixed slots by index and answers the roster's calls for them, with
 * a neutral answer for an empty or out-of-range slot. Survivors are made from level records once
 * setSceneManager has given them a scene; enterStartRooms then logs the slots still empty and
 * places the rest. Each frame updateAll runs every survivor and decides whether the game goes on,
 * and random picks use the environment's RandomSource so replays match.
 */
#include "characters/CharacterManager.h"

#include "actions/CharacterAction.h"
#include "app/Trace.h"
#include "base/Environment.h"
#include "characters/PlayableCharacter.h"
#include "level/LevelRecords.h"
#include "orders/PlayerAction.h"
#include "world/RoomManager.h"

#include <OgreLogManager.h>


namespace
{
void log(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage(line);
}

// Problems of the level's spawns, written whatever the log's detail.
void refuse(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage("[CharacterManager] " + line, Ogre::LML_CRITICAL);
}

// Index 2 gives "SpawnPlayableCharacter_2"; the same name heads the refusal and missing-spawn
// lines.
std::string spawnName(int index)
{
    return "SpawnPlayableCharacter_" + std::to_string(index);
}
}

CharacterManager::CharacterManager() = default;

CharacterManager::~CharacterManager() = default;

// Visits the slots in index order and skips empty ones, so callers never see a null survivor.
template <typename Action> void CharacterManager::forEachSurvivor(Action action) const
{
    for (const std::unique_ptr<PlayableCharacter>& survivor : mSurvivors)
        if (survivor != nullptr)
            action(*survivor);
}

void CharacterManager::setSceneManager(Ogre::SceneManager* sceneManager)
{
    mSceneManager = sceneManager;
}

// Checks run in order: range, duplicate, then scene. Index 4 is refused first. A second record for
// index 1 keeps the first survivor. Any refusal leaves the slot as it was.
void CharacterManager::createSurvivor(const SurvivorRecord& record)
{
    const int index = record.index;
    const std::string spawn = spawnName(index);
    if (index < 0 || index >= survivorCount)
        return refuse("Refused " + spawn + ": survivor index " + std::to_string(index) + " is not 0 to 3");
    if (mSurvivors[index] != nullptr)
        return refuse("Refused " + spawn + ": survivor " + std::to_string(index) + " (" + mSurvivors[index]->name() +
                      ") already has a spawn");
    if (mSceneManager == nullptr)
        return refuse("Refused " + spawn + ": the roster has no scene to put it in");
    mSurvivors[index] = std::make_unique<PlayableCharacter>(mSceneManager, record);
}

std::vector<std::string> CharacterManager::missingSpawns() const
{
    std::vector<std::string> missing;
    for (int index = 0; index < survivorCount; ++index)
        if (mSurvivors[index] == nullptr)
            missing.push_back(spawnName(index) + ": the level has no usable spawn for survivor " +
                              std::to_string(index));
    return missing;
}

// The single bounds check behind every index-taking method; those then fall back to nullptr,
// Vector3::ZERO, room -1, an empty text or NotEvaluated.
PlayableCharacter* CharacterManager::survivor(int index) const
{
    return index >= 0 && index < survivorCount ? mSurvivors[index].get() : nullptr;
}

bool CharacterManager::isAlive(int index) const
{
    const PlayableCharacter* found = survivor(index);
    return found != nullptr && found->isAlive();
}

bool CharacterManager::hasUnfinishedOrder(int index) const
{
    const PlayableCharacter* found = survivor(index);
    return found != nullptr && found->hasUnfinishedOrder();
}

Item* CharacterManager::heldItem(int index) const
{
    const PlayableCharacter* found = survivor(index);
    return found == nullptr ? nullptr : found->heldItem();
}

Ogre::Vector3 CharacterManager::position(int index) const
{
    const PlayableCharacter* found = survivor(index);
    return found == nullptr ? Ogre::Vector3::ZERO : found->position();
}

int CharacterManager::room(int index) const
{
    const PlayableCharacter* found = survivor(index);
    return found == nullptr ? -1 : found->room();
}

std::string CharacterManager::roomText(int index) const
{
    const PlayableCharacter* found = survivor(index);
    return found == nullptr ? std::string() : found->roomText();
}

int CharacterManager::stressState(int index) const
{
    const PlayableCharacter* found = survivor(index);
    return found == nullptr ? PlayableCharacter::NotEvaluated : found->stressState();
}

void CharacterManager::addStress(int index, float delta, bool holdPanicBoundary)
{
    if (PlayableCharacter* found = survivor(index))
        found->addStress(delta, holdPanicBoundary);
}

void CharacterManager::cancelAllOrders(int index)
{
    if (PlayableCharacter* found = survivor(index))
        found->cancelAllOrders();
}

void CharacterManager::dropItem(int index, Item* item, ItemLocation* location)
{
    if (PlayableCharacter* found = survivor(index))
        found->dropItem(item, location);
}

void CharacterManager::takeItem(int index, Item* item)
{
    if (PlayableCharacter* found = survivor(index))
        found->takeItem(item);
}

Survivor* CharacterManager::actor(int index) const
{
    return survivor(index);
}

// A panicking or absent survivor gets no order. The order is released so that what its building
// reserved is given back, and only a living survivor explains the refusal. Otherwise the answer is
// pushOrder's, which may refuse too.
bool CharacterManager::giveOrder(int index, std::unique_ptr<PlayerAction> order)
{
    PlayableCharacter* found = survivor(index);
    if (found != nullptr && found->stressState() != PlayableCharacter::Panic)
        return found->pushOrder(std::move(order));
    if (order != nullptr)
        order->release();
    if (found != nullptr && found->isAlive())
        found->explainRefusal("refusalPanic");
    return false;
}

// The room is entered before the check, so a survivor sent into a lost room is killed there. With
// no room registry set, nothing is checked.
void CharacterManager::moveToRoom(int index, int room)
{
    PlayableCharacter* found = survivor(index);
    if (found == nullptr)
        return;
    found->enterRoom(room);
    const Room* entered = Environment::get().hasRooms() ? Environment::get().rooms().findRoom(room) : nullptr;
    if (entered != nullptr && entered->state() == Room::Lost)
        found->kill();
}

// Start rooms are entered through enterRoom directly, without moveToRoom's lost-room check.
void CharacterManager::enterStartRooms()
{
    for (const std::string& missing : missingSpawns())
        refuse(missing);
    forEachSurvivor([](PlayableCharacter& survivor) { survivor.enterRoom(survivor.startRoom()); });
}

void CharacterManager::killSurvivorsInRoom(int room)
{
    forEachSurvivor([room](PlayableCharacter& survivor) {
        if (survivor.room() == room)
            survivor.kill();
    });
}

// Matches by room alone, living or not, in index order so the pick follows the seed. For example,
// with survivors 1 and 3 in the room and a draw of 7, 7 % 2 = 1 picks survivor 3.
PlayableCharacter* CharacterManager::randomSurvivorInRoom(int room) const
{
    std::vector<PlayableCharacter*> inRoom;
    forEachSurvivor([&](PlayableCharacter& survivor) {
        if (survivor.room() == room)
            inRoom.push_back(&survivor);
    });
    if (inRoom.empty())
        return nullptr;
    return inRoom[Environment::get().random().below(inRoom.size())];
}

bool CharacterManager::anyHeadingTo(const Ogre::Vector3& point) const
{
    bool heading = false;
    // Once one survivor answers true, || skips isHeadingTo for the rest.
    forEachSurvivor([&](PlayableCharacter& survivor) { heading = heading || survivor.isHeadingTo(point); });
    return heading;
}

// Counts the survivors whose unfinished order is boarding that item.
int CharacterManager::boardingCount(const Item* item) const
{
    int count = 0;
    forEachSurvivor([&](PlayableCharacter& survivor) { count += survivor.isBoarding(item) ? 1 : 0; });
    return count;
}

// The game goes on only while survivor 0 lives and some living survivor is below Panic. Every
// survivor is updated first, the dead too; with none alive the flag stays true. For example,
// survivor 0 panicking and survivor 2 at Stress keeps the game going.
bool CharacterManager::updateAll(const Ogre::FrameEvent& evt)
{
    bool allPanicking = true;
    forEachSurvivor([&](PlayableCharacter& survivor) {
        survivor.update(evt);
        if (survivor.isAlive())
            allPanicking = allPanicking && survivor.stressState() > PlayableCharacter::Stress;
    });
    return isAlive(0) && !allPanicking;
}

void CharacterManager::selectSurvivor(int index)
{
    PlayableCharacter* chosen = survivor(index);
    if (chosen == nullptr)
        return log("[CharacterManager] No survivor " + std::to_string(index) + " to select");
    // A survivor caught while escaping is still marked selected, but mSelectedIndex keeps its old
    // value. Other survivors are not deselected here.
    if (!chosen->caughtWhileEscaping())
        mSelectedIndex = index;
    chosen->setSelected(true);
    trace("Survivor " + std::to_string(index) + " selected");
}

void CharacterManager::deselectAll()
{
    // Clears each survivor's flag only; mSelectedIndex keeps its last value.
    forEachSurvivor([](PlayableCharacter& survivor) { survivor.setSelected(false); });
}
