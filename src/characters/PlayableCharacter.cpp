/*
 * Runs one survivor from its creation to its death. Each frame, update() changes its stress from
 * the state of its room, moves on its orders, lets its view draw and advances its animation.
 * Stress stays between 0 and 100 and is turned into a stress state by the four thresholds;
 * reaching Panic cancels the orders of the survivor, or of its leader when it follows one. Only
 * the last order in mOrders can be unfinished, and once it finishes the survivor reserves a free
 * idle spot in its room and is sent there once. The held, pushed and carried items and the leader
 * and follower links are kept in step by the setters below.
 */
#include "characters/PlayableCharacter.h"

#include "actions/CharacterAction.h"
#include "actions/CharacterActionGiveItem.h"
#include "actions/EscapeBoarding.h"
#include "actions/WalkTarget.h"
#include "app/MaterialPass.h"
#include "app/MediaCatalogue.h"
#include "app/NodeTransform.h"
#include "app/NumberText.h"
#include "app/Trace.h"
#include "app/ViewportRegistry.h"
#include "base/Conversations.h"
#include "base/Environment.h"
#include "base/IdleWalks.h"
#include "base/LevelScripts.h"
#include "base/MapDisplay.h"
#include "base/MessageOverlays.h"
#include "base/SurvivorRoster.h"
#include "items/Item.h"
#include "level/LevelRecords.h"
#include "level/GameStatistics.h"
#include "level/TextTable.h"
#include "level/TuningTable.h"
#include "orders/PlayerAction.h"
#include "world/RoomManager.h"

#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

#include <algorithm>
#include <sstream>

namespace
{
// How long say() and explainRefusal() keep their text in the survivor's tab.
const float tabTextDuration = 8.0f;

// Written at the log's default level, so a quieter log may drop it.
void log(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage(line);
}

// Media the survivor needs and does not find, written whatever the log's detail.
void mediaProblem(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage(line, Ogre::LML_CRITICAL);
}

// Nothing is shown when there is no message overlay; every cartouche from here is red.
void showCartouche(const std::string& text)
{
    if (Environment::get().hasMessages())
        Environment::get().messages().showCartouche(text, "red");
}

// Only the first pass of the first sub-entity's material is lit to full white; a body with no
// sub-entities is left as it is.
void selfIlluminate(Ogre::Entity* entity)
{
    if (entity->getNumSubEntities() == 0)
        return;
    if (Ogre::Pass* pass = MaterialPass::first(entity->getSubEntity(0)->getMaterial()))
        pass->setSelfIllumination(1.0f, 1.0f, 1.0f);
}
}

// The entity is made first, and if the node cannot be made it is destroyed before the exception
// goes on, so a failed construction leaves nothing in the scene. mRoom stays -1 until enterRoom(),
// so updateStress() does nothing before that.
PlayableCharacter::PlayableCharacter(Ogre::SceneManager* sceneManager, const SurvivorRecord& survivor)
    : mIndex(survivor.index), mName(survivor.name), mMesh(survivor.mesh), mSceneManager(sceneManager),
      mStartRoom(survivor.startRoom), mThresholds{survivor.cool, survivor.normal, survivor.stress, survivor.panic}
{
    const std::string i = indexText();
    // Ogre throws on a second entity with the same name, so each index can be built only once per
    // scene manager.
    mEntity = sceneManager->createEntity("character" + i, mMesh);

    playAnimation("idle", true, 1.0f);
    // The state is NotEvaluated here, so this first evaluation speaks no line and shows no
    // cartouche; a start in the panic band only swaps idle for the panic animation.
    setStress(survivor.initialStress);
    mStressLossSpeed = survivor.stressLossSpeed;

    try
    {
        mNode = sceneManager->getRootSceneNode()->createChildSceneNode("node_character" + i, survivor.position);
    }
    catch (const Ogre::Exception&)
    {
        sceneManager->destroyEntity(mEntity);
        throw;
    }
    mNode->attachObject(mEntity);
    selfIlluminate(mEntity);
    // Only the first sub-entity's material gets anisotropic filtering.
    if (mEntity->getNumSubEntities() > 0)
        if (const Ogre::MaterialPtr body = mEntity->getSubEntity(0)->getMaterial())
        {
            body->setTextureFiltering(Ogre::TFO_ANISOTROPIC);
            body->setTextureAnisotropy(8);
        }
    // Placed 0.9 along local X, the axis facing() uses, so the interaction point sits just in
    // front of the body.
    mInteractionNode = mNode->createChildSceneNode("node_character_interaction" + i, Ogre::Vector3(0.9f, 0.0f, 0.0f));

    setBelief(survivor.initialBelief);
}

// Scene objects go with the scene manager.
PlayableCharacter::~PlayableCharacter() = default;

// Without a view every change goes unreported.
void PlayableCharacter::tell(SurvivorView::Change what) const
{
    if (mView != nullptr)
        mView->changed(*this, what);
}

std::string PlayableCharacter::who() const
{
    return "Survivor " + indexText() + " (" + mName + ")";
}

// The node is refreshed before its derived position is read, so the value matches the node's
// current parents.
Ogre::Vector3 PlayableCharacter::interactionPosition() const
{
    NodeTransform::refresh(mInteractionNode);
    return mInteractionNode->_getDerivedPosition();
}

std::string PlayableCharacter::indexText() const
{
    return std::to_string(mIndex);
}

std::string PlayableCharacter::roomText() const
{
    return NumberText::twoDigits(mRoom);
}

// Stress is updated before the orders, so an order running this frame already sees a panic that
// began in this frame.
void PlayableCharacter::update(const Ogre::FrameEvent& evt)
{
    updateStress(evt);
    runOrders(evt);
    if (mView != nullptr)
        mView->frame(*this, evt);
    if (mAnimation != nullptr)
        mAnimation->addTime(mAnimationSpeed * evt.timeSinceLastFrame);
}

// The rate is per minute. In a safe room it is minus the loss speed. Elsewhere it is (gain weight
// + attack weight * maxExitDamage) / 1000; for weights 2 and 0.5 and damage 40 that is (2 + 20) /
// 1000 = 0.022. A frame of 0.5 s then adds 0.5 / 60 * 0.022.
void PlayableCharacter::updateStress(const Ogre::FrameEvent& evt)
{
    const Environment& environment = Environment::get();
    const Room* room = environment.hasRooms() ? environment.rooms().findRoom(mRoom) : nullptr;
    if (room == nullptr)
        return;

    float rate = -mStressLossSpeed;
    if (room->state() != Room::Safe)
    {
        const TuningTable& tuning = environment.tuning();
        rate = (tuning.real("stress_ratio_gain_weight") +
                tuning.real("stress_attack_gain_weight") * room->maxExitDamage()) /
               1000.0f;
        std::ostringstream line;
        line << "Attack adds " << rate << " stress";
        log(line.str());
    }
    mStressRate = rate;
    const float delta = evt.timeSinceLastFrame / 60.0f * rate;
    // The boundary is held only on falls, so a panicking survivor never calms below the panic
    // threshold by loss over time, while a rise from an attack can carry it into panic.
    addStress(delta, delta < 0.0f);
    // This runs even when addStress() returned early for a boarding survivor.
    updateStressState();
}

// While the current step is boarding an escape vehicle, stress does not change. Example with a
// panic threshold of 85: a held rise from 84 by 3 stops at 84.99; a held fall of a panicking
// survivor from 86 by 3 stops at 85.01.
void PlayableCharacter::addStress(float delta, bool holdPanicBoundary)
{
    if (const PlayerAction* order = currentOrder())
        if (const CharacterAction* action = order->currentAction();
            action != nullptr && action->kind() == CharacterAction::Kind::EnterEscapeMean)
            return;

    const float panic = static_cast<float>(mThresholds[Panic]);
    const float changed = mStress + delta;
    if (delta > 0.0f)
    {
        if (changed > 100.0f)
            mStress = 100.0f;
        else if (holdPanicBoundary && mStressState != Panic && changed > panic)
            mStress = panic - 0.01f;
        else
            mStress = changed;
    }
    else if (delta < 0.0f)
    {
        if (changed < 0.0f)
            mStress = 0.0f;
        else if (holdPanicBoundary && mStressState == Panic && panic > changed)
            mStress = panic + 0.01f;
        else
            mStress = changed;
    }
    updateStressState();
}

void PlayableCharacter::setStress(float stress)
{
    mStress = std::clamp(stress, 0.0f, 100.0f);
    updateStressState();
}

void PlayableCharacter::updateStressState()
{
    // Stress is truncated before the comparison, so 84.99 counts as 84 and 85.01 as 85; held
    // values stay on their side of the threshold. The last threshold reached wins. With thresholds
    // {0, 30, 60, 85}, a stress of 62.7 gives Stress. When none is reached the state is Cool.
    const int truncated = static_cast<int>(mStress);
    StressState next = Cool;
    for (int i = 0; i < 4; ++i)
        if (mThresholds[i] <= truncated)
            next = static_cast<StressState>(i);
    if (next == mStressState)
        return;

    const StressState previous = mStressState;
    // A fall to a lower state shows the chill bubble, reaching Panic the panic bubble, and any
    // other rise the stress bubble.
    const std::string bubble = MediaCatalogue::speechBubble(next < previous ? MediaCatalogue::Bubble::Chill
                                                            : next == Panic ? MediaCatalogue::Bubble::Panic
                                                                            : MediaCatalogue::Bubble::Stress);
    // The key joins the old and new states, e.g. "characterState12" for Normal to Stress.
    // mStressState still holds the old state here, so leaving Panic speaks nothing (say() is
    // silent while panicking), while entering Panic is still spoken.
    if (previous != NotEvaluated && mAlive)
        say(Environment::get().texts().miscText(mIndex, "characterState" + std::to_string(previous) + std::to_string(next)), bubble,
            0.0f, false);
    mStressState = next;
    tell(SurvivorView::Change::StressState);

    // A follower's panic cancels its leader's orders, which carry the pair.
    if (next == Panic && mAlive)
    {
        (mLeader != nullptr ? mLeader : this)->cancelAllOrders();
        playAnimation("panic", true, 1.5f);
        if (previous != NotEvaluated)
            showCartouche(mName + " panicked");
    }
}

void PlayableCharacter::setBelief(int belief)
{
    mBelief = belief;
    tell(SurvivorView::Change::Belief);
}

// A survivor caught while boarding is not killed. It is only marked, and its boarding step can no
// longer be interrupted.
void PlayableCharacter::kill()
{
    if (const PlayerAction* order = currentOrder())
        if (CharacterAction* action = order->currentAction();
            action != nullptr && action->kind() == CharacterAction::Kind::EnterEscapeMean)
        {
            mCaughtWhileEscaping = true;
            action->setInterruptible(false);
            return;
        }
    // A survivor dies once: the tab, the count of the living and the message follow only that death.
    if (!mAlive)
        return;

    cancelAllOrders();
    setStress(100.0f);
    mAlive = false;
    setVisible(false);
    tell(SurvivorView::Change::Death);

    const Environment& environment = Environment::get();
    // The dead take no part in talks: the room counts one fewer to talk with.
    if (environment.hasConversations())
        environment.conversations().occupancyChanged(mRoom, -1);
    // When the selected survivor dies, the selection goes to survivor 0, and the main view turns
    // to the camera of that survivor's room, named "Camera" + two digits, e.g. "Camera07".
    if (environment.hasRoster() && environment.roster().selectedIndex() == mIndex)
    {
        SurvivorRoster& roster = environment.roster();
        roster.selectSurvivor(0);
        if (environment.hasMap())
            environment.map().setDisplayMode(1);
        const PlayableCharacter* first = roster.survivor(0);
        if (first != nullptr && environment.hasViewports())
        {
            const std::string camera = "Camera" + first->roomText();
            if (mSceneManager->hasCamera(camera))
                environment.viewports().switchCamera(RoomManager::mainViewport, camera);
            else
                log(who() + " died: the view cannot turn to " + camera + ", the scene has no such camera");
        }
    }
    // Statistics are used without a check, unlike the other parts of the environment.
    environment.statistics().addLivingSurvivors(-1);
    environment.statistics().markSurvivorKilled(mIndex);
    if (environment.hasScripts())
        environment.scripts().raiseEvent("AliveCharacters", std::to_string(environment.statistics().livingSurvivors()),
                                         mIndex);
    showCartouche(mName + " was killed");
}

// Conversations hear of the move before mRoom changes, and only for the living. The old room is
// hidden on the map when its living count, taken before the change, is 1.
void PlayableCharacter::enterRoom(int room)
{
    const Environment& environment = Environment::get();
    if (environment.hasConversations() && mAlive)
        environment.conversations().occupancyChanged(mRoom, room);

    RoomManager* rooms = environment.hasRooms() ? &environment.rooms() : nullptr;
    if (rooms != nullptr)
        if (Room* left = rooms->findRoom(mRoom); left != nullptr && rooms->aliveSurvivors(mRoom) == 1)
            left->showOnMap(false);
    mRoom = room;
    // Arriving in a room removes its ghost.
    mGhostRooms.erase(room);
    if (rooms != nullptr)
        if (Room* entered = rooms->findRoom(room))
            entered->showOnMap(true);
    tell(SurvivorView::Change::Room);
}

// A null order is refused as it is. A refused order is release()d. An accepted order ends any walk
// back and frees the idle spot that walk had reserved.
bool PlayableCharacter::pushOrder(std::unique_ptr<PlayerAction> order)
{
    if (order == nullptr)
        return false;
    if (!mOrders.empty() && !mOrders.back()->isFinished())
    {
        order->release();
        return false;
    }
    if (mReturning)
    {
        if (mReservedIdleNode != nullptr)
            mReservedIdleNode->free = true;
        mReservedIdleNode = nullptr;
        mReturning = false;
    }
    // The current room is not shown as a ghost.
    for (const int room : order->routeRooms())
        if (room != mRoom)
            showGhost(room);
    mOrders.push_back(std::move(order));
    return true;
}

// Only the first unfinished order is updated each frame. The view hears of each order visited
// before it, finished ones included.
void PlayableCharacter::runOrders(const Ogre::FrameEvent& evt)
{
    // By position: a running order may hand this survivor a new order.
    for (std::size_t i = 0; i < mOrders.size(); ++i)
    {
        const bool running = !mOrders[i]->isFinished();
        if (running)
            mOrders[i]->update(evt, mIndex);
        tell(SurvivorView::Change::Orders);
        if (running)
            break;
    }
    // A survivor that never had an order stays where it stands.
    if (mOrders.empty() || !mOrders.back()->isFinished())
        return;

    // A panicking survivor takes no order: its walk back waits for the panic to pass.
    if (!mReturning && mStressState != Panic)
    {
        const Environment& environment = Environment::get();
        if (!environment.hasRooms() || !environment.hasIdleWalks() || !environment.hasRoster())
            return;
        IdleNode* spot = environment.rooms().nearestFreeIdleNode(mRoom, position());
        if (spot == nullptr)
            return;
        mReservedIdleNode = spot;
        spot->free = false;
        mReturning = environment.roster().giveOrder(
            mIndex, environment.idleWalks().walkToIdleSpot(mSceneManager, mIndex, mRoom, spot->position));
        // When the roster refuses the walk, the spot is given back for another survivor.
        if (!mReturning)
        {
            spot->free = true;
            mReservedIdleNode = nullptr;
        }
    }
    else if (mStressState != Panic && mAnimationName != "idle")
        playAnimation("idle", true, 1.0f);
}

// Cancelling an order can call back into this method. The guard turns such a nested call into a
// notice only, so no order is cancelled twice. The loop goes by position because the vector can
// change meanwhile.
void PlayableCharacter::cancelAllOrders()
{
    if (mCancelling)
    {
        tell(SurvivorView::Change::OrdersCancelled);
        return;
    }
    mCancelling = true;
    for (std::size_t i = 0; i < mOrders.size(); ++i)
        if (!mOrders[i]->isFinished())
            mOrders[i]->cancel();
    mCancelling = false;
    mGhostRooms.clear();
    tell(SurvivorView::Change::OrdersCancelled);
}

void PlayableCharacter::showGhost(int room)
{
    mGhostRooms.insert(room);
    tell(SurvivorView::Change::Ghosts);
}

void PlayableCharacter::hideGhosts()
{
    mGhostRooms.clear();
    tell(SurvivorView::Change::Ghosts);
}

// Looks at every order, where currentOrder() looks at the last one only.
bool PlayableCharacter::hasUnfinishedOrder() const
{
    return std::any_of(mOrders.begin(), mOrders.end(),
                       [](const std::unique_ptr<PlayerAction>& order) { return !order->isFinished(); });
}

PlayerAction* PlayableCharacter::currentOrder() const
{
    if (mOrders.empty() || mOrders.back()->isFinished())
        return nullptr;
    return mOrders.back().get();
}

const CharacterAction* PlayableCharacter::runningAction() const
{
    const PlayerAction* order = currentOrder();
    return order == nullptr ? nullptr : order->currentAction();
}

bool PlayableCharacter::isBarricading() const
{
    const PlayerAction* order = currentOrder();
    return order != nullptr && order->kind() == PlayerAction::Kind::BarricadeExit;
}

// True only for a UseItem order whose running step boards this very vehicle.
bool PlayableCharacter::isBoarding(const Item* vehicle) const
{
    const PlayerAction* order = currentOrder();
    if (order == nullptr || order->kind() != PlayerAction::Kind::UseItem)
        return false;
    const CharacterAction* action = order->currentAction();
    if (action == nullptr || action->kind() != CharacterAction::Kind::EnterEscapeMean)
        return false;
    const auto* boarding = dynamic_cast<const EscapeBoarding*>(action);
    return boarding != nullptr && boarding->escapeItem() == vehicle;
}

// Scans the whole plan of the current order, not just its running step, for an unfinished gift to
// receiver.
bool PlayableCharacter::isGivingTo(int receiver) const
{
    const PlayerAction* order = currentOrder();
    if (order == nullptr)
        return false;
    return std::any_of(order->plan().begin(), order->plan().end(), [receiver](const auto& action) {
        const auto* give = dynamic_cast<const CharacterActionGiveItem*>(action.get());
        return give != nullptr && !give->isFinished() && give->receiver() == receiver;
    });
}

std::string PlayableCharacter::currentOrderIcon() const
{
    const PlayerAction* order = currentOrder();
    return order == nullptr ? std::string() : order->icon();
}

void PlayableCharacter::setCurrentOrderIcon(const std::string& icon)
{
    if (PlayerAction* order = currentOrder())
        order->setIcon(icon);
}

// The item is first attached to the body's node. It moves onto the hand bone only when the
// skeleton has that bone; otherwise it stays on that node.
void PlayableCharacter::takeItem(Item* item)
{
    if (item == nullptr)
        return;
    mHeldItem = item;
    trace(item->name());
    mCarriedItem = item;
    item->attachToSurvivor(mIndex, mNode);
    tell(SurvivorView::Change::Item);

    const std::string bone = MediaCatalogue::survivorHandBone(mIndex);
    if (!mEntity->hasSkeleton() || !mEntity->getSkeleton()->hasBone(bone))
    {
        mediaProblem(who() + ": the body has no bone \"" + bone + "\", " + item->entityName() +
                     " is carried beside it");
        return;
    }
    // The inverse of the bone's orientation keeps the item turned like the body, and turns
    // handOffset so it is measured along the body's axes, not the bone's.
    const Ogre::Quaternion boneInverse = mEntity->getSkeleton()->getBone(bone)->_getDerivedOrientation().Inverse();
    item->entity()->detachFromParent();
    mEntity->attachObjectToBone(bone, item->entity(), boneInverse, boneInverse * item->handOffset());
}

// A null item clears the hand but leaves the carried item as it was.
void PlayableCharacter::holdItem(Item* item)
{
    mHeldItem = item;
    if (item == nullptr)
        return;
    mCarriedItem = item;
    item->attachToSurvivor(mIndex, mNode);
    tell(SurvivorView::Change::Item);
}

// When the held item or the dropped one was the carried one, the pushed item, possibly none, takes
// its place.
void PlayableCharacter::dropItem(Item* item, ItemLocation* location)
{
    if (mCarriedItem == mHeldItem || mCarriedItem == item)
        mCarriedItem = mPushedItem;
    mHeldItem = nullptr;
    if (item != nullptr)
        item->setToLocation(location);
    tell(SurvivorView::Change::Item);
}

void PlayableCharacter::releaseItem()
{
    if (mCarriedItem == mHeldItem)
        mCarriedItem = mPushedItem;
    mHeldItem = nullptr;
    tell(SurvivorView::Change::Item);
}

// Clearing the pushed item makes the held item the carried one again.
void PlayableCharacter::setPushedItem(Item* item)
{
    mPushedItem = item;
    mCarriedItem = item != nullptr ? item : mHeldItem;
    if (item != nullptr)
        item->attachToSurvivor(mIndex, mNode);
}

// The follower's node goes under this body's node, so it moves along with its leader.
void PlayableCharacter::setFollower(PlayableCharacter* follower)
{
    mFollower = follower;
    if (follower != nullptr)
        NodeTransform::reparent(follower->mNode, mNode);
}

// Becoming autonomous clears the old leader's follower and moves the node back under the scene
// root. The trace shows the local position before and after the move.
void PlayableCharacter::setLeader(Survivor* leader)
{
    if (auto* other = dynamic_cast<PlayableCharacter*>(leader); other != nullptr && other != this)
    {
        mLeader = other;
        other->setFollower(this);
        return;
    }
    log("Character " + indexText() + " becomes autonomous");
    if (mLeader != nullptr)
        mLeader->mFollower = nullptr;
    const Ogre::Vector3 before = mNode->getPosition();
    NodeTransform::reparent(mNode, mSceneManager->getRootSceneNode());
    std::ostringstream line;
    line << "Character " << indexText() << " position " << before << " becomes " << mNode->getPosition();
    trace(line.str());
    mLeader = nullptr;
}

void PlayableCharacter::releaseFollower()
{
    if (mFollower != nullptr)
        mFollower->setLeader(nullptr);
}

// Stress changes first, so a change that brings panic also silences the line.
void PlayableCharacter::say(const std::string& text, const std::string& bubbleImage, float stressDelta,
                            bool holdPanicBoundary)
{
    if (stressDelta != 0.0f)
        addStress(stressDelta, holdPanicBoundary);
    if (mStressState == Panic)
        return;
    if (Environment::get().hasMessages())
        Environment::get().messages().showTabText(mIndex, tabTextDuration, bubbleImage, text);
}

// A missing text is traced by its key and shows no bubble.
void PlayableCharacter::explainRefusal(const std::string& key)
{
    const Environment& environment = Environment::get();
    if (!environment.hasTexts() || !environment.hasMessages())
        return;
    const std::string text = environment.texts().miscText(mIndex, key);
    trace(who() + " refuses: " + (text.empty() ? key : text));
    if (!text.empty())
        environment.messages().showTabText(mIndex, tabTextDuration, "phylectary_think_bl.png", text);
}

// A missing animation leaves none running, but its name is still kept, so runOrders() does not ask
// again every frame for an idle that does not exist.
void PlayableCharacter::playAnimation(const std::string& name, bool loop, float speed)
{
    if (mAnimation != nullptr)
        mAnimation->setEnabled(false);
    mAnimation = nullptr;
    if (mEntity->hasAnimationState(name))
    {
        mAnimation = mEntity->getAnimationState(name);
        mAnimation->setTimePosition(0.0f);
        mAnimation->setLoop(loop);
        mAnimation->setEnabled(true);
    }
    else
        mediaProblem(who() + ": the mesh " + mMesh + " has no animation \"" + name + "\"");
    mAnimationName = name;
    mAnimationSpeed = speed;
}

// In Ogre a looping animation never ends, so this stays false for it.
bool PlayableCharacter::animationEnded()
{
    if (mAnimation == nullptr)
        return true;
    if (!mAnimation->hasEnded())
        return false;
    mAnimation->setEnabled(false);
    return true;
}

// deselectAll() includes this survivor; the flag is set after it.
void PlayableCharacter::setSelected(bool selected)
{
    if (selected && Environment::get().hasRoster())
        Environment::get().roster().deselectAll();
    mSelected = selected;
    tell(SurvivorView::Change::Selection);
}

void PlayableCharacter::setVisible(bool visible)
{
    mEntity->setVisible(visible);
}

Ogre::Vector3 PlayableCharacter::position() const
{
    NodeTransform::refresh(mNode);
    return mNode->_getDerivedPosition();
}

// Uses the node's own orientation, so while the survivor follows a leader it is relative to the
// leader's node.
Ogre::Vector3 PlayableCharacter::facing() const
{
    return mNode->getOrientation() * Ogre::Vector3::UNIT_X;
}

// The point must match the walk's destination exactly; a nearby point does not count.
bool PlayableCharacter::isHeadingTo(const Ogre::Vector3& point) const
{
    for (const std::unique_ptr<PlayerAction>& order : mOrders)
    {
        if (order->isFinished())
            continue;
        const CharacterAction* action = order->currentAction();
        if (action == nullptr ||
            (action->kind() != CharacterAction::Kind::MovePathFinding && action->kind() != CharacterAction::Kind::Move))
            continue;
        if (const auto* walk = dynamic_cast<const WalkTarget*>(action); walk != nullptr && walk->destination() == point)
            return true;
    }
    return false;
}
