#pragma once

#include <OgreVector.h>

#include <optional>
#include <string>

// "Overlays/SocialInteraction": the four ways to talk to another survivor, friendly or harsh
// persuasion and friendly or harsh dialogue, shown over that survivor's head. Missing overlay
// elements are named in the engine log and skipped.
class SocialMenu
{
public:
    struct Choice
    {
        bool persuasion;
        // 0 friendly, 1 harsh.
        int manner;
    };

    // What a caption ("BeliefFriendly", "SpeakImportant"...) or its panel (the same name with
    // "Panel") stands for; none for any other element.
    static std::optional<Choice> choiceOf(const std::string& element);

    // Shown with its captions, centred above spot (relative units, the top of the survivor's
    // head), kept on the screen.
    void show(const Ogre::Vector2& spot) const;
    void hide() const;
    bool isShown() const;
    // The menu's top left corner (relative units) where it was last shown.
    Ogre::Vector2 corner() const;
    // The choice's panel under point (relative units); empty when the menu is hidden or the
    // point is on no choice.
    std::string elementAt(const Ogre::Vector2& point) const;
};
