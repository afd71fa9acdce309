/*
 * Makes one marker for each barricade that has a map marker. Each marker is a copy of the
 * template, placed in the barricades overlay at the barricade's map coordinates. The object also
 * becomes that barricade's view, so pileChanged shows the marker while the pile holds items and
 * hides it while the pile is empty. Without exits, the overlay or the template, no markers are
 * made and no view is set. The destructor undoes both steps. It detaches itself from barricades
 * that still point to it, then removes and destroys only the markers it created.
 */
#include "hud/MapBarricades.h"

#include "base/Environment.h"
#include "siege/Barricade.h"
#include "siege/Exit.h"
#include "siege/ExitRegistry.h"

#include <OgreLogManager.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <algorithm>

MapBarricades::MapBarricades()
{
    const Environment& environment = Environment::get();
    if (!environment.hasExits())
        return;
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    Ogre::Overlay* overlay = overlays.getByName(overlayName);
    if (overlay == nullptr || !overlays.hasOverlayElement(markerTemplate, true))
    {
        Ogre::LogManager::getSingleton().logMessage(std::string("Map: the overlay '") + overlayName +
                                                        "' or its template '" + markerTemplate +
                                                        "' is missing from the game's media: the map shows no barricades",
                                                    Ogre::LML_CRITICAL);
        return;
    }
    for (Exit* exit : environment.exits().all())
        for (Barricade* barricade : exit->barricades())
        {
            // A barricade whose marker name already exists is skipped. Two piles with the same
            // name, or a marker left by another instance, get no new marker, and this object does
            // not become their view.
            if (!barricade->hasMapMarker() || overlays.hasOverlayElement(markerName(barricade->name())))
                continue;
            // add2D takes containers, so the new element is cast to one.
            auto* marker = static_cast<Ogre::OverlayContainer*>(
                overlays.createOverlayElementFromTemplate(markerTemplate, "Panel", markerName(barricade->name())));
            marker->setLeft(barricade->mapX());
            marker->setTop(barricade->mapY());
            overlay->add2D(marker);
            mMarkers.push_back(marker);
            barricade->setView(this);
            // Called once straight away so the marker's visibility matches what the pile holds
            // now.
            pileChanged(*barricade);
        }
}

MapBarricades::~MapBarricades()
{
    const Environment& environment = Environment::get();
    // Only views that are still this object are cleared, so a barricade handed to another view
    // keeps it.
    if (environment.hasExits())
        for (Exit* exit : environment.exits().all())
            for (Barricade* barricade : exit->barricades())
                if (barricade->view() == this)
                    barricade->setView(nullptr);
    // If the overlay manager is already gone, the markers are left as they are.
    Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr();
    if (overlays == nullptr)
        return;
    Ogre::Overlay* overlay = overlays->getByName(overlayName);
    for (Ogre::OverlayElement* marker : mMarkers)
    {
        // Each marker is detached from the overlay before it is destroyed, so the overlay keeps no
        // pointer to a freed element.
        if (overlay != nullptr)
            overlay->remove2D(static_cast<Ogre::OverlayContainer*>(marker));
        overlays->destroyOverlayElement(marker);
    }
}

void MapBarricades::pileChanged(const Barricade& barricade)
{
    Ogre::OverlayElement* found = marker(barricade.name());
    if (found == nullptr)
        return;
    if (barricade.isEmpty())
        found->hide();
    else
        found->show();
}

Ogre::OverlayElement* MapBarricades::marker(const std::string& barricade) const
{
    const std::string name = markerName(barricade);
    // A linear search by name. Unknown barricades give null, which pileChanged ignores.
    const auto found = std::find_if(mMarkers.begin(), mMarkers.end(),
                                    [&name](const Ogre::OverlayElement* marker) { return marker->getName() == name; });
    return found == mMarkers.end() ? nullptr : *found;
}
