#pragma once

#include "siege/BarricadeView.h"

#include <string>
#include <vector>

namespace Ogre
{
class OverlayElement;
}

// The doors' barricade markers on the building map, made with the map: one element
// "ExitBarricade_" + the pile's name per door side, a copy of the overlay template
// "ExitBarricade" in "Overlays/Map/Barricades" at the pile's place on the map, shown while the
// pile holds items. It is the view of every door pile while it lives; without the template or
// the overlay the map shows no markers, which the engine log says once.
class MapBarricades : public BarricadeView
{
public:
    static constexpr const char* markerTemplate = "ExitBarricade";
    static constexpr const char* overlayName = "Overlays/Map/Barricades";

    MapBarricades();
    ~MapBarricades() override;
    MapBarricades(const MapBarricades&) = delete;
    MapBarricades& operator=(const MapBarricades&) = delete;

    void pileChanged(const Barricade& barricade) override;

    // The marker of the pile of that name; none.
    Ogre::OverlayElement* marker(const std::string& barricade) const;
    static std::string markerName(const std::string& barricade) { return "ExitBarricade_" + barricade; }

private:
    std::vector<Ogre::OverlayElement*> mMarkers;
};
