#pragma once

#include <string>

// Speech bubbles with text in the survivors' tabs. The moving-overlay registry implements it;
// until it exists, current() is none and survivors speak without a bubble.
class TabTexts
{
public:
    static TabTexts* current() { return sCurrent; }

    // A bubble in the tab of that survivor for duration seconds, queued behind its earlier ones.
    virtual void showTabText(int survivor, float duration, const std::string& bubbleImage, const std::string& text) = 0;

protected:
    TabTexts() { sCurrent = this; }
    virtual ~TabTexts()
    {
        if (sCurrent == this)
            sCurrent = nullptr;
    }

private:
    inline static TabTexts* sCurrent = nullptr;
};
