#pragma once

#include <OgreVector.h>

#include <string>

// A spot where a survivor of the room stands when it has nothing to do ("node_idle_RR_NN").
struct IdleNode
{
    std::string name;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    int room = 0;
    int number = 0;
    // Cleared while a survivor has booked the spot.
    bool free = true;
};
