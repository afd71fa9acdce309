#pragma once

#include "actions/CharacterAction.h"

#include <OgreFrameListener.h>

#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class SceneManager;
class SceneNode;
}
class Item;
class ItemLocation;
class RoutePlanner;
class Survivor;

// One order the player gives a survivor. Its constructor lays the whole plan of character
// actions; the order owns them and runs the first unfinished one each frame. Finished orders
// stay in their survivor's list.
class PlayerAction
{
public:
    // One kind per order class, named after it: GoToRoom is PlayerActionGoToRoom.
    enum class Kind
    {
        BarricadeExit,
        CombineItems,
        CrossDoor,
        DemolishBarricade,
        GoToRoom,
        LayDownItem,
        LiftAndGiveItem,
        LiftItem,
        Move,
        ReceiveItem,
        Speak,
        SpeakWait,
        UseItem
    };

    virtual ~PlayerAction() = default;

    // Updates the first unfinished action of the plan.
    virtual void update(const Ogre::FrameEvent& evt, int survivor);
    // True when every action of the plan is finished, at once for an empty plan.
    virtual bool isFinished() const;
    Kind kind() const { return mKind; }
    // The kind's text in traces and logs.
    std::string name() const { return nameOf(mKind); }
    // "UseItem" for CombineItems, "LiftItem" for LayDownItem, the enumerator's own name for the
    // others.
    static std::string nameOf(Kind kind);
    // The first unfinished action of the plan, or none.
    virtual CharacterAction* currentAction() const;

    const std::string& icon() const { return mIcon; }
    void setIcon(const std::string& icon) { mIcon = icon; }

    // Stops the plan at its first interruptible step: the unfinished steps before it (a door
    // being crossed) run on, that step and every later unfinished one are cancelled.
    virtual void cancel();
    // The order will never run (its survivor refused it): gives back what building it reserved.
    virtual void release() {}

    const std::vector<std::unique_ptr<CharacterAction>>& plan() const { return mPlan; }
    // The rooms of the routes the order walks, start room included, in walking order.
    const std::vector<int>& routeRooms() const { return mRouteRooms; }

protected:
    enum class Crossing
    {
        // Walk the room's walk map to the door, turn, open, walk through, close.
        PathFinding,
        // Turn, walk straight to the door, turn, open, walk through, close.
        Straight
    };

    explicit PlayerAction(Kind kind) : mKind(kind) {}

    void updatePlan(const Ogre::FrameEvent& evt, int survivor);
    bool isPlanFinished() const;
    CharacterAction* firstUnfinishedAction() const;

    // The planner's best route, remembered for the survivor's ghosts.
    std::vector<int> readRoute(const RoutePlanner& routes);
    // One door crossing per pair of rooms of the route, each traced with its first stand node
    // when asked. False, with a line in the engine log naming what is missing, when a door or a
    // stand node is not in the scene: the caller then drops its plan.
    bool addCrossings(Ogre::SceneManager* sceneManager, const std::vector<int>& route, int survivor,
                      Crossing crossing, bool interruptible, bool traced = false);

    // The survivor of that roster index as the steps see it; none without a roster.
    static Survivor* actor(int survivor);
    // The walk to a thing in another room: the route's crossings, the walk to approach and the
    // turn toward facing, with the traces of a walk to an item. False, the plan dropped, when
    // the crossings cannot be laid.
    bool addWalkUpTo(Ogre::SceneManager* sceneManager, const RoutePlanner& routes, int survivor,
                     const Ogre::Vector3& approach, const Ogre::Vector3& facing);
    // Where the item lies (its location), or stands in the world when it lies nowhere.
    static Ogre::Vector3 placeOf(const Item& item);
    // Where a survivor stands to handle a location's item: its first stand point, or the
    // location itself when it has none.
    static Ogre::Vector3 standingPlaceAt(const ItemLocation& location);
    static Ogre::Vector3 worldPosition(Ogre::SceneNode* node);
    template <typename Kind, typename... Arguments> Kind& add(Arguments&&... arguments)
    {
        mPlan.push_back(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
        return static_cast<Kind&>(*mPlan.back());
    }

    std::string mIcon;
    std::vector<std::unique_ptr<CharacterAction>> mPlan;

private:
    const Kind mKind;
    std::vector<int> mRouteRooms;
};
