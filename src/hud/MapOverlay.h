#pragma once

#include "base/MapDisplay.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Ogre
{
class Overlay;
class OverlayElement;
}
class Exit;
class MapBarricades;
class MapRooms;

// The building map ("Overlays/Map" and its layers) of the level being played: its rooms
// (MapRooms) and the doors' barricade markers (MapBarricades) are made with it from the level's
// map and the exits. Shown, the main view shrinks into the map rectangle of the room it watches
// and the map fades in over a third of a second; hidden, the view grows back to the whole
// screen and the map fades out, then takes no clicks. The selected survivor's icon pulses while
// the map shows. Each exit of an attacked room tells how long it will hold at the present
// attack speeds, and the room takes its warning look when that is under a minute.
class MapOverlay : public MapDisplay
{
public:
    // Seconds per full change of mode, for both directions.
    static constexpr float changeTime = 1.0f / 3.0f;
    // Under this many seconds of hold left, the room shows its warning look.
    static constexpr float warningSeconds = 60.0f;

    // Reads the rooms and exits of the environment.
    MapOverlay();
    ~MapOverlay() override;
    MapOverlay(const MapOverlay&) = delete;
    MapOverlay& operator=(const MapOverlay&) = delete;

    void setDisplayMode(int mode) override;
    void update(const Ogre::FrameEvent& evt) override;
    bool isShown() const override { return mShown; }

    void showEscapeCorner(bool shown) override;
    // The first element at (x, y), relative screen units: the corner button, a survivor's icon,
    // a room, the map's background; none while the map is hidden or fading out.
    Ogre::OverlayElement* elementAt(float x, float y) const;
    float transition() const { return mTransition; }
    float shownTime() const { return mShownTime; }
    float pulse() const { return mPulse; }
    bool isWarning(int room) const { return mWarningRooms.count(room) > 0; }
    // The hold-time caption the map shows for an exit, empty when it shows none.
    std::string forecastCaption(const std::string& exitName) const;
    const MapRooms& rooms() const { return *mRooms; }
    const MapBarricades& barricades() const { return *mBarricades; }

    // Seconds until damage reaches resistance at damagePerSecond; infinite when the damage does
    // not grow.
    static float breachSeconds(float resistance, float damage, float damagePerSecond);
    // The exit's damage per second at the global attack speed; 0 when it is not being damaged.
    static float damagePerSecond(const Exit& exit, float globalAttackSpeed);
    // "∞", "45 s" under a minute, else minutes and seconds ("2:05").
    static std::string forecastText(float seconds);
    // Where the main view goes at transition t (0 whole screen, 1 the room's rectangle), as
    // left, top, width, height; never beyond the screen.
    static std::array<float, 4> viewRectangle(float t, const std::array<float, 4>& room);

private:
    void applyTransition();
    void fade(float alpha);
    void setAlpha(const std::string& material, float alpha);
    // The background leaves the watched room's rectangle open for the main view.
    void openBackgroundAround(const std::array<float, 4>& room);
    void showLayers(bool shown);
    void setMainBloom(bool enabled) const;
    void updateForecasts();
    void setWarningLook(int room, bool warning);
    std::array<float, 4> watchedRoomRectangle() const;

    std::unique_ptr<MapRooms> mRooms;
    std::unique_ptr<MapBarricades> mBarricades;
    std::vector<std::string> mOverlayNames;
    std::vector<std::string> mFadedMaterials;
    bool mShown = false;
    bool mCornerWanted = false;
    bool mTransitionRunning = false;
    int mDirection = -1;
    float mTransition = 0.0f;
    float mPulse = 1.0f;
    int mPulseDirection = -1;
    float mShownTime = 0.0f;
    std::array<float, 4> mTarget{0.0f, 0.0f, 1.0f, 1.0f};
    Ogre::Overlay* mForecasts = nullptr;
    std::map<std::string, Ogre::OverlayElement*> mForecastTexts;
    std::set<int> mWarningRooms;
    // Materials already reported missing, once each.
    mutable std::set<std::string> mMissing;
};
