#pragma once

namespace Ogre
{
class AnimationState;
class SceneManager;
class SceneNode;
}

// The helicopter called by radio (the level's helicopter role): its rotor turns all game long,
// and once it is due (called, its arrival time past, the flare lit) the place it waits on (the
// rescue place) comes down at one pace whatever the frame rate. Landed, it is recorded in the
// statistics, a cartouche says to get in and the pause menu's objective says so too.
class HelicopterDescent
{
public:
    // Metres a second: 0.01 a frame at sixty frames a second.
    static constexpr float speed = 0.6f;
    static constexpr float ground = 1.8f;

    // Finds the level's helicopter and the place it waits on in the scene, once the level is built.
    explicit HelicopterDescent(Ogre::SceneManager& scene);

    // One frame of dt seconds at the game clock.
    void update(float dt, float clock);
    // Lowers the landing place for a frame of dt seconds; true once it is down.
    static bool lower(Ogre::SceneNode& pad, float dt);

private:
    // None where the level has no helicopter, or no place for it.
    Ogre::AnimationState* mRotor = nullptr;
    Ogre::SceneNode* mPad = nullptr;
};
