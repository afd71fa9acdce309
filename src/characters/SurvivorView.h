#pragma once

#include <OgreFrameListener.h>

class PlayableCharacter;

// What shows a survivor to the player. The survivor tells it what changed, after the change,
// and gives it its frame; the view reads the rest from the survivor. A survivor without a view
// plays the same and shows nothing.
class SurvivorView
{
public:
    enum class Change
    {
        StressState,
        Belief,
        Room,
        // Taken, held, dropped or released.
        Item,
        // The current order may have another icon, or none.
        Orders,
        OrdersCancelled,
        // The rooms shown as the survivor's ghosts on the map.
        Ghosts,
        Death,
        Selection
    };

    virtual ~SurvivorView() = default;

    virtual void changed(const PlayableCharacter& survivor, Change what) = 0;
    // Each frame of the survivor, after its orders ran.
    virtual void frame(const PlayableCharacter& survivor, const Ogre::FrameEvent& evt) = 0;
};
