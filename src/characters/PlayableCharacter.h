#pragma once

#include "base/Survivor.h"
#include "characters/SurvivorView.h"

#include <OgreFrameListener.h>
#include <OgreVector.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Ogre
{
class AnimationState;
class Entity;
class SceneManager;
class SceneNode;
}
class Item;
class ItemLocation;
class PlayerAction;
struct IdleNode;
struct SurvivorRecord;

// One of the four survivors: its body in the scene, its stress and the stress state drawn
// from it, its belief, its life, the item in its hand, the orders it carries out, whether it
// is selected. Its view, when it has one, is told of every change the player may see.
class PlayableCharacter : public Survivor
{
public:
    enum StressState : int
    {
        NotEvaluated = -1,
        Cool = 0,
        Normal = 1,
        Stress = 2,
        Panic = 3
    };

    // The body "character" + index is made from the record's mesh in sceneManager; throws when
    // the engine refuses the mesh, before anything else is built.
    PlayableCharacter(Ogre::SceneManager* sceneManager, const SurvivorRecord& survivor);
    ~PlayableCharacter() override;

    // None by default; the view must outlive the survivor or be taken away first.
    void setView(SurvivorView* view) { mView = view; }
    SurvivorView* view() const { return mView; }

    void update(const Ogre::FrameEvent& evt);
    void updateStress(const Ogre::FrameEvent& evt);
    // A rise never goes past 100 and a fall never below 0. With the boundary held, a rise
    // stops just under the panic threshold and a fall of a panicking survivor just above it.
    void addStress(float delta, bool holdPanicBoundary);
    void setStress(float stress);
    void updateStressState();
    StressState stressState() const { return mStressState; }
    float stress() const { return mStress; }
    // Stress per minute applied by the last frame.
    float stressRate() const { return mStressRate; }
    const std::array<int, 4>& thresholds() const { return mThresholds; }

    void setBelief(int belief);
    int belief() const override { return mBelief; }

    // Death, or only a mark for a survivor caught while boarding an escape vehicle.
    void kill();
    bool isAlive() const override { return mAlive; }
    bool caughtWhileEscaping() const { return mCaughtWhileEscaping; }

    void enterRoom(int room);
    int room() const override { return mRoom; }
    int startRoom() const { return mStartRoom; }
    int index() const override { return mIndex; }
    std::string indexText() const;
    // "07" for room 7.
    std::string roomText() const;
    const std::string& name() const { return mName; }
    // "Survivor 1 (Name)", as the engine log names it.
    std::string who() const override;
    const std::string& mesh() const { return mMesh; }

    // Kept only when the last order is finished (or there is none); otherwise dropped after
    // giving back what its building reserved, and false. A kept order shows its rooms as ghosts.
    bool pushOrder(std::unique_ptr<PlayerAction> order);
    void runOrders(const Ogre::FrameEvent& evt);
    void cancelAllOrders() override;
    bool hasUnfinishedOrder() const override;
    // The last order when it is unfinished, else none.
    PlayerAction* currentOrder() const override;
    const CharacterAction* runningAction() const override;
    bool isBarricading() const override;
    std::string currentOrderIcon() const;
    bool isBoarding(const Item* vehicle) const override;
    bool isGivingTo(int receiver) const override;
    void setCurrentOrderIcon(const std::string& icon) override;
    const std::vector<std::unique_ptr<PlayerAction>>& orders() const { return mOrders; }
    IdleNode* reservedIdleNode() const { return mReservedIdleNode; }
    bool isReturning() const { return mReturning; }

    // In hand, on the bone "Bip01 L Hand" + index.
    void takeItem(Item* item) override;
    void holdItem(Item* item);
    // The item no longer counts as carried either.
    void dropItem(Item* item, ItemLocation* location) override;
    void releaseItem() override;
    Item* heldItem() const override { return mHeldItem; }
    void setPushedItem(Item* item) override;
    Item* pushedItem() const override { return mPushedItem; }
    Item* carriedItem() const override { return mCarriedItem; }
    void setCarriedItem(Item* item) { mCarriedItem = item; }

    // A leader that is not a PlayableCharacter counts as none.
    void setLeader(Survivor* leader) override;
    void setFollower(PlayableCharacter* follower);
    PlayableCharacter* leader() const override { return mLeader; }
    PlayableCharacter* follower() const override { return mFollower; }
    void releaseFollower() override;

    // The rooms on the map where the survivor is on its way, until its orders are cancelled.
    void showGhost(int room);
    void hideGhosts();
    const std::set<int>& ghostRooms() const { return mGhostRooms; }

    // A bubble in the tab for 8 seconds, unless the survivor panics (after the stress change).
    void say(const std::string& text, const std::string& bubbleImage, float stressDelta,
             bool holdPanicBoundary) override;
    void explainRefusal(const std::string& key) override;

    void playAnimation(const std::string& name, bool loop, float speed) override;
    // True when the running animation has ended (it is then disabled), and when none runs.
    bool animationEnded() override;
    const std::string& animationName() const override { return mAnimationName; }
    Ogre::AnimationState* animation() const { return mAnimation; }

    // Selecting one deselects every survivor of the roster first.
    void setSelected(bool selected) override;
    bool isSelected() const override { return mSelected; }
    void setVisible(bool visible) override;

    Ogre::Vector3 position() const override;
    Ogre::Vector3 facing() const override;
    // Whether an unfinished order is walking (a Move or MovePathFinding step) to exactly that point.
    bool isHeadingTo(const Ogre::Vector3& point) const;

    Ogre::Entity* entity() const { return mEntity; }
    // "node_character" + index: carries the body.
    Ogre::SceneNode* bodyNode() const override { return mNode; }
    Ogre::SceneNode* interactionNode() const { return mInteractionNode; }
    Ogre::Vector3 interactionPosition() const override;

private:
    void tell(SurvivorView::Change what) const;

    int mIndex;
    std::string mName;
    std::string mMesh;
    Ogre::SceneManager* mSceneManager;
    Ogre::Entity* mEntity = nullptr;
    SurvivorView* mView = nullptr;
    std::vector<std::unique_ptr<PlayerAction>> mOrders;
    int mStartRoom;
    int mRoom = -1;
    Ogre::SceneNode* mInteractionNode = nullptr;
    Ogre::SceneNode* mNode = nullptr;
    Item* mHeldItem = nullptr;
    Item* mPushedItem = nullptr;
    bool mAlive = true;
    bool mSelected = false;
    bool mReturning = false;
    float mStress = 0.0f;
    StressState mStressState = NotEvaluated;
    IdleNode* mReservedIdleNode = nullptr;
    bool mCancelling = false;
    bool mCaughtWhileEscaping = false;
    std::array<int, 4> mThresholds;
    float mStressLossSpeed = 0.0f;
    float mStressRate = 0.0f;
    Item* mCarriedItem = nullptr;
    int mBelief = 0;
    PlayableCharacter* mLeader = nullptr;
    PlayableCharacter* mFollower = nullptr;
    std::set<int> mGhostRooms;
    Ogre::AnimationState* mAnimation = nullptr;
    std::string mAnimationName;
    float mAnimationSpeed = 1.0f;
};
