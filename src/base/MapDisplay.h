#pragma once

#include <OgreFrameListener.h>

// The building map's display mode and zoom. The map overlay implements it (Environment::map()).
class MapDisplay
{
public:
    virtual ~MapDisplay() = default;

    virtual void update(const Ogre::FrameEvent& evt) = 0;
    // 1 shows the map (the main view shrinks into the watched room), 0 hides it.
    virtual void setDisplayMode(int mode) = 0;
    virtual bool isShown() const = 0;
    // The way-out button, shown with the map from now on (or no longer): survivor 0 is aboard.
    virtual void showEscapeCorner(bool shown) = 0;
};
