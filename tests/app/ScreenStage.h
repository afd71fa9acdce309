#pragma once

// A stand-in screen for the state stack's tests and the screens' flow's.

#include "app/State.h"

#include <string>
#include <utility>
#include <vector>

namespace stage
{
// A screen that ends with a given status after a given number of updates and writes everything
// that happens to it into a shared journal.
class JournalScreen : public State
{
public:
    JournalScreen(std::string name, std::vector<std::string>& journal, int updatesBeforeEnd, Status ending)
        : mName(std::move(name)), mJournal(journal), mUpdatesLeft(updatesBeforeEnd), mEnding(ending)
    {
    }

    void enter() override { mJournal.push_back(mName + " enter"); }
    void exit() override { mJournal.push_back(mName + " exit"); }
    std::string getName() const override { return mName; }
    Status update(const Ogre::FrameEvent&) override
    {
        mJournal.push_back(mName + " update");
        return --mUpdatesLeft > 0 ? Status::Running : mEnding;
    }
    bool isQuitRequested() const override { return false; }
    bool mouseMoved(const OIS::MouseEvent&) override { return true; }
    bool mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool keyPressed(const OIS::KeyEvent& evt) override
    {
        mJournal.push_back(mName + " keyPressed " + std::to_string(evt.key));
        return true;
    }
    bool keyReleased(const OIS::KeyEvent& evt) override
    {
        mJournal.push_back(mName + " keyReleased " + std::to_string(evt.key));
        return true;
    }

private:
    std::string mName;
    std::vector<std::string>& mJournal;
    int mUpdatesLeft;
    Status mEnding;
};

// The journal without its lines that hold word.
inline std::vector<std::string> without(const std::vector<std::string>& journal, const std::string& word)
{
    std::vector<std::string> kept;
    for (const std::string& line : journal)
        if (line.find(word) == std::string::npos)
            kept.push_back(line);
    return kept;
}
}
