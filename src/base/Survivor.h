#pragma once

#include <OgreVector.h>

#include <string>

namespace Ogre
{
class SceneNode;
}
class CharacterAction;
class Item;
class ItemLocation;
class PlayerAction;

// A survivor as the steps of its plans see it: its body, what it holds, what it says. The
// survivor (PlayableCharacter) implements it; steps find it through the roster by index.
class Survivor
{
public:
    virtual ~Survivor() = default;

    virtual int index() const = 0;
    // "Survivor 1 (Name)", as the traces name it.
    virtual std::string who() const = 0;
    virtual int room() const = 0;
    virtual bool isAlive() const = 0;
    virtual bool isSelected() const = 0;
    virtual void setSelected(bool selected) = 0;
    // The body drawn or not; a survivor aboard an escape vehicle is out of sight.
    virtual void setVisible(bool visible) = 0;

    // "node_character" + index: the body the walks move and turn.
    virtual Ogre::SceneNode* bodyNode() const = 0;
    virtual Ogre::Vector3 position() const = 0;
    // The body's local x axis in the world.
    virtual Ogre::Vector3 facing() const = 0;
    // Where another survivor stands to talk to this one.
    virtual Ogre::Vector3 interactionPosition() const = 0;
    virtual void playAnimation(const std::string& name, bool loop, float speed) = 0;
    virtual const std::string& animationName() const = 0;
    // True once the running animation has played to its end, and when none runs.
    virtual bool animationEnded() = 0;

    virtual int belief() const = 0;

    // In hand.
    virtual Item* heldItem() const = 0;
    // In hand or pushed.
    virtual Item* carriedItem() const = 0;
    virtual void takeItem(Item* item) = 0;
    // The item in hand goes to the location.
    virtual void dropItem(Item* item, ItemLocation* location) = 0;
    // The hand is empty; the item goes nowhere.
    virtual void releaseItem() = 0;
    // Moved along with the survivor's body, with others carrying it too; none to let go.
    virtual Item* pushedItem() const = 0;
    virtual void setPushedItem(Item* item) = 0;

    // Carrying an item together: the follower's body moves with its leader's.
    virtual Survivor* leader() const = 0;
    virtual Survivor* follower() const = 0;
    // None: the survivor walks on its own again, where it stands.
    virtual void setLeader(Survivor* leader) = 0;
    // A survivor that moved with this one walks on its own again.
    virtual void releaseFollower() = 0;

    virtual void say(const std::string& text, const std::string& bubbleImage, float stressDelta,
                     bool holdPanicBoundary) = 0;
    // Tells the player, in the survivor's own words (the text of that key), why it cannot do
    // what it was asked; shown even in panic.
    virtual void explainRefusal(const std::string& key) = 0;

    virtual void cancelAllOrders() = 0;
    virtual bool hasUnfinishedOrder() const = 0;
    // The unfinished last order, and the step it runs; none when there is none.
    virtual const PlayerAction* currentOrder() const = 0;
    virtual const CharacterAction* runningAction() const = 0;
    // Whether the unfinished last order brings an item to an exit, alone or carrying it with others.
    virtual bool isBarricading() const = 0;
    // Whether the unfinished last order is a use-item order at its boarding step into that vehicle.
    virtual bool isBoarding(const Item* vehicle) const = 0;
    // Whether the unfinished last order has yet to hand, or is handing, an item to that survivor.
    virtual bool isGivingTo(int receiver) const = 0;
    // The picture of the running order's progress on the survivor's tab.
    virtual void setCurrentOrderIcon(const std::string& icon) = 0;
};
