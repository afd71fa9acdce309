#pragma once

#include "base/ObjectiveDisplay.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace Ogre
{
class Overlay;
class OverlayElement;
}

// "Overlays/NewObjectiveMenu": the full-screen card of a new objective, its picture
// "objective" + NN + ".jpg" ("_ok.jpg" while the back button is hovered). A shown card holds
// the game paused; closing it lets go of that hold only, so a pause the player asked for stays.
// A card that comes due while the player's gesture is under way (a button held, a drag) waits
// for the gesture's end, so that it never takes the release the gesture was waiting for.
// The objective lines are the texts "IngameMenuObjectiveStay" and "IngameMenuObjectiveLeave" of
// the pause menu; a line whose text the media lack is named once in the engine log and left out.
class ObjectiveMenu : public ObjectiveDisplay
{
public:
    // holdPause(true) when a card shows, holdPause(false) when it is closed. Throws when the
    // media lack the card's overlay or its elements.
    explicit ObjectiveMenu(std::function<void(bool)> holdPause);

    static std::string picture(int objective, bool highlighted);

    void show(int objective) override;
    // Told when a gesture of the player's starts and ends; at its end the card that came due
    // meanwhile (the last one, as a second card replaces the first) shows.
    void holdForGesture(bool held);
    bool isWaiting() const { return mWaiting.has_value(); }
    void setObjectiveLine(Line line, const std::string& text) override;
    static const char* lineElement(Line line);
    void close();
    void highlight(bool on);
    bool isVisible() const { return mVisible; }
    int objective() const { return mObjective; }
    // The back button at (x, y), relative screen units.
    bool isOverBackButton(float x, float y) const;
    std::string backgroundTexture() const;

private:
    std::function<void(bool)> mHoldPause;
    Ogre::Overlay* mOverlay;
    Ogre::OverlayElement* mBackground;
    Ogre::OverlayElement* mBackButton;
    bool mVisible = false;
    int mObjective = 0;
    bool mGestureUnderWay = false;
    std::optional<int> mWaiting;
    std::set<Line> mMissingLines;
};
