/*
 * Runs the game's screens as a stack whose top gets every frame and input event, and moves from
 * one screen to the next as its ScreenFlow decides. When the top screen's update() returns
 * anything but Running, a count of loading frames begins. Once it runs out, returnFromState() asks
 * the flow for the retiring screen's successor, exits and pops the retiring screen, releases
 * unused media and enters the successor.
 */
#include "app/StateManager.h"

#include "app/MediaRelease.h"
#include "app/Trace.h"
#include "app/TraceLines.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

#include <sstream>

namespace
{
// The number the trace gives a status.
int traceCode(State::Status status)
{
    // The "State return" trace line shows Running as 1, Over as 0, Left as -1 and TutorialChosen
    // as 2.
    switch (status)
    {
    case State::Status::Running:
        return 1;
    case State::Status::Over:
        return 0;
    case State::Status::Left:
        return -1;
    case State::Status::TutorialChosen:
        return 2;
    }
    return 0;
}
}

StateManager::StateManager(Ogre::Root* root, StateFactory flow) : mFlow(std::move(flow))
{
    std::ostringstream line;
    line << TraceLines::stateManagerReady << " " << static_cast<const void*>(root);
    trace(line.str());
}

StateManager::~StateManager()
{
    // Top first, so each state exits while those beneath it still exist.
    while (!mStack.empty())
    {
        mStack.back()->exit();
        mStack.pop_back();
    }
}

void StateManager::changeState(const std::string& name, const std::string& sceneFile)
{
    // Without a flow, or when the flow makes nothing for the name, the stack is left as it was and
    // the unknown-state line is traced.
    if (!enter(mFlow ? mFlow->start(name, sceneFile) : nullptr))
        trace(TraceLines::unknownState);
}

void StateManager::skipIntro()
{
    if (!enter(mFlow ? mFlow->startWithoutIntro() : nullptr))
        trace(TraceLines::unknownState);
}

bool StateManager::enter(std::unique_ptr<State> state)
{
    if (!state)
        return false;
    mStack.push_back(std::move(state));
    mStack.back()->enter();
    return true;
}

std::string StateManager::topName() const
{
    return mStack.empty() ? std::string() : mStack.back()->getName();
}

bool StateManager::frame(const Ogre::FrameEvent& evt)
{
    if (mStack.empty())
        return false;
    if (mStatus == State::Status::Running)
    {
        mStatus = mStack.back()->update(evt);
        // The update may have emptied the stack.
        if (mStack.empty())
            return false;
        return !mStack.back()->isQuitRequested();
    }
    // The status is taken on the frame it is returned. The next 100 frames show the overlay while
    // the counter goes from 0 to 99, and the frame after them returns from the state.
    if (mCounter > loadingFrames - 1)
    {
        mCounter = 0;
        returnFromState(mStatus);
        mStatus = State::Status::Running;
    }
    else
    {
        showLoading();
        ++mCounter;
    }
    return true;
}

void StateManager::showLoading() const
{
    if (Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr())
        if (Ogre::Overlay* loading = overlays->getByName("Overlays/Loading"))
            loading->show();
}

void StateManager::returnFromState(State::Status status)
{
    trace("State return " + std::to_string(traceCode(status)));
    // The name is read before exit(), and the successor is asked for before the pop, while the
    // retiring state still exists.
    const std::string retired = topName();
    if (!mStack.empty())
        mStack.back()->exit();
    // With no flow the successor is empty, so the stack only loses its top.
    ScreenFlow::Successor successor = mFlow ? mFlow->next(retired, status) : ScreenFlow::Successor{};
    if (!mStack.empty())
        mStack.pop_back();
    // The next screen is built without what the last one loaded for itself.
    trace(MediaRelease::describe(MediaRelease::releaseUnused()));
    if (!enter(std::move(successor.state)) && !successor.missing.empty())
        trace(successor.missing);
}

bool StateManager::mouseMoved(const OIS::MouseEvent& evt)
{
    // The top state's answer is ignored: input handling always goes on.
    if (!mStack.empty())
        mStack.back()->mouseMoved(evt);
    return true;
}

bool StateManager::mousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id)
{
    if (!mStack.empty())
        mStack.back()->mousePressed(evt, id);
    return true;
}

bool StateManager::mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id)
{
    if (!mStack.empty())
        mStack.back()->mouseReleased(evt, id);
    return true;
}

bool StateManager::keyPressed(const OIS::KeyEvent& evt)
{
    if (!mStack.empty())
        mStack.back()->keyPressed(evt);
    return true;
}

bool StateManager::keyReleased(const OIS::KeyEvent& evt)
{
    if (evt.key == OIS::KC_ESCAPE)
    {
        // Escape on a screen that the flow retires ends that screen at once, with no loading
        // frames; on any other screen it reaches the top state as a key press. Either way, the
        // release of the key then goes to whatever is on top.
        if (mFlow && mFlow->retiresOnEscape(topName()))
            returnFromState(State::Status::Over);
        else if (!mStack.empty())
            mStack.back()->keyPressed(evt);
    }
    if (!mStack.empty())
        mStack.back()->keyReleased(evt);
    return true;
}
