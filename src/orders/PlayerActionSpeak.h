#pragma once

#include "orders/PlayerAction.h"

#include <OgreVector.h>

class RoutePlanner;

// Sends the speaker to the listener (path-finding door crossings, then straight to the
// approach point), turns it toward the listener and has it talk or persuade, friendly or
// harsh. The listener is given its wait through the roster when this order is built: a
// listener that refuses it (it panics, or is busy) is talked to all the same.
class PlayerActionSpeak : public PlayerAction
{
public:
    // manner: 0 friendly, 1 harsh.
    PlayerActionSpeak(Ogre::SceneManager* sceneManager, const Ogre::Vector3& approach, RoutePlanner& routes,
                      int speakerRoom, int speaker, int listener, bool persuasion, int manner);

    int listener() const { return mListener; }

private:
    int mListener;
};
