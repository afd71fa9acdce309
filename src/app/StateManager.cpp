#include "app/StateManager.h"

#include "app/MediaRelease.h"
#include "app/Trace.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

#include <sstream>

namespace
{
constexpr int tutorialCode = 2;
constexpr int leftFromGameMenu = -1;
}

StateManager::StateManager(Ogre::Root* root, StateFactory factory) : mFactory(std::move(factory))
{
    std::ostringstream line;
    line << "Initialisation du StateManager OK " << static_cast<const void*>(root);
    trace(line.str());
}

StateManager::~StateManager()
{
    while (!mStack.empty())
    {
        mStack.back()->exit();
        mStack.pop_back();
    }
}

void StateManager::changeState(const std::string& name, const std::string& sceneFile)
{
    if (!enterFirstOf({name}, sceneFile))
        trace("Unknown state");
}

void StateManager::skipIntro()
{
    if (!enterFirstOf({"Menu", "Game"}, ""))
        trace("Unknown state");
}

bool StateManager::enterFirstOf(const std::vector<std::string>& names, const std::string& sceneFile)
{
    return enter(makeFirstOf(names, sceneFile));
}

std::unique_ptr<State> StateManager::makeFirstOf(const std::vector<std::string>& names, const std::string& sceneFile) const
{
    const std::string level =
        !sceneFile.empty() ? sceneFile : mStatus == tutorialCode ? "tutorial.scene" : "scene.scene";
    for (const std::string& name : names)
        if (std::unique_ptr<State> state = mFactory ? mFactory(name, level) : nullptr)
            return state;
    return nullptr;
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
    if (mStatus == State::running)
    {
        mStatus = mStack.back()->update(evt);
        if (mStack.empty())
            return false;
        return !mStack.back()->isQuitRequested();
    }
    if (mCounter > loadingFrames - 1)
    {
        mCounter = 0;
        returnFromState(mStatus);
        mStatus = State::running;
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

void StateManager::returnFromState(int code)
{
    trace("State return " + std::to_string(code));
    const std::string retired = topName();
    if (!mStack.empty())
        mStack.back()->exit();
    // Made before the retired state is released, the successor may take over what that state
    // leaves in the environment: the end screen reads the game's record.
    std::unique_ptr<State> successor;
    const char* withoutSuccessor = nullptr;
    if (retired == "Intro" || retired == "Menu")
    {
        successor = retired == "Intro" ? makeFirstOf({"Menu", "Game"}, "") : makeFirstOf({"Game"}, "");
        withoutSuccessor = "Unknown state";
    }
    else if (retired == "Game" && code != leftFromGameMenu)
    {
        successor = makeFirstOf({"End"}, "");
        withoutSuccessor = "No end screen: the program ends";
    }
    if (!mStack.empty())
        mStack.pop_back();
    // The next screen is built without what the last one loaded for itself.
    trace(MediaRelease::describe(MediaRelease::releaseUnused()));
    if (!enter(std::move(successor)) && withoutSuccessor)
        trace(withoutSuccessor);
}

bool StateManager::mouseMoved(const OIS::MouseEvent& evt)
{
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
        if (topName() == "End")
            returnFromState(0);
        else if (!mStack.empty())
            mStack.back()->keyPressed(evt);
    }
    if (!mStack.empty())
        mStack.back()->keyReleased(evt);
    return true;
}
