#pragma once

#include <OgreFrameListener.h>

#include <OgreVector.h>

#include <string>

class Item;
class Survivor;

// One timed step of a survivor's plan: a walk, a turn, a door, an item handled, a talk. The
// order that built the plan owns its steps and updates the first unfinished one each frame;
// a step ends by setting its finished flag, or when it is cancelled.
class CharacterAction
{
public:
    // One kind per step class, named after it: Move is CharacterActionMove.
    enum class Kind
    {
        AttachBarricadeItem,
        BarricadeExit,
        CloseDoor,
        CombineItems,
        DemolishBarricade,
        EnterEscapeMean,
        GiveItem,
        LayDownItem,
        LiftItem,
        LookOverEscapeMean,
        Move,
        MovePathFinding,
        OpenDoor,
        ReceiveItem,
        Rotate,
        Speak,
        SpeakWait,
        UseItem
    };

    virtual ~CharacterAction() = default;

    // One step for the survivor of that roster index.
    virtual void update(const Ogre::FrameEvent& evt, int survivor) = 0;
    virtual bool isFinished() const { return mFinished; }
    Kind kind() const { return mKind; }
    // The kind's text in traces and logs.
    std::string name() const { return nameOf(mKind); }
    // "MoveOld" for Move, "Move" for MovePathFinding, "Escape" for EnterEscapeMean,
    // "LookOverEscape" for LookOverEscapeMean, the enumerator's own name for the others.
    static std::string nameOf(Kind kind);

    // Ends the step at once and gives back what it had reserved.
    void cancel();
    bool isInterruptible() const { return mInterruptible; }
    void setInterruptible(bool interruptible) { mInterruptible = interruptible; }

protected:
    CharacterAction(Kind kind, bool interruptible) : mInterruptible(interruptible), mKind(kind) {}

    // True on the step's first update only, whatever that frame's time step.
    bool starting();
    // What a cancelled kind gives back; nothing by default.
    virtual void undo() {}

    enum class Carrying
    {
        Nothing,
        InHand,
        Pushed
    };
    // Starts the walk that suits what the survivor carries ("walk", "walk_with_object",
    // "push_object" at pushSpeed) and tells what that is.
    static Carrying startWalking(Survivor& walker, float pushSpeed);
    // The survivor of that roster index; none without a roster or for nobody.
    static Survivor* actor(int survivor);
    // A cancelled walk puts back an item the survivor was pushing that still lies where it was
    // (on its spawn location, stand point 0 freed) and lets its follower walk on its own.
    static void putBackPushedItem(int survivor);
    // Turns the survivor about the vertical axis toward point by one frame's step, never past
    // it; true, the survivor then facing it exactly, once the rotation left has a cosine of its
    // half angle of at least threshold.
    static bool turnToward(Survivor& survivor, const Ogre::Vector3& point, float turnSpeed, float dt,
                           float threshold);
    // The survivor says its text of that key from the text table, without a change of stress.
    static void sayText(Survivor& speaker, const std::string& key, const std::string& bubbleImage);
    // A duration as the survivor of that index takes it in its present stress state.
    static float scaledByStress(float seconds, int survivor);
    // "action_" + base + "_" + 0 to 3 by the part of duration that elapsed has run.
    static std::string progressIcon(const std::string& base, float elapsed, float duration);
    // Why an item that should lie at a location is not there, seen by the survivor of that
    // index: in someone else's hands ("refusalItemHeld") or simply gone ("refusalItemGone").
    static std::string missingItemRefusal(const Item& item, int survivor);

    bool mFinished = false;
    bool mInterruptible;
    float mElapsed = 0.0f;

private:
    const Kind mKind;
    bool mStarted = false;
};
