#pragma once

#include <OgreFrameListener.h>

// The building map's display mode and zoom. The map overlay implements it; until it exists,
// current() is none and the map is never reported open.
class MapDisplay
{
public:
    static MapDisplay* current() { return sCurrent; }

    virtual void update(const Ogre::FrameEvent& evt) = 0;
    // 1 shows the map (the main view shrinks into the watched room), 0 hides it.
    virtual void setDisplayMode(int mode) = 0;
    virtual bool isShown() const = 0;

protected:
    MapDisplay() { sCurrent = this; }
    virtual ~MapDisplay()
    {
        if (sCurrent == this)
            sCurrent = nullptr;
    }

private:
    inline static MapDisplay* sCurrent = nullptr;
};
