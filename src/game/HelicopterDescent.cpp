/*
 * Each frame turns the helicopter's rotor and, while the statistics say the helicopter is due,
 * lowers its landing node until the node reaches the ground height. The constructor looks up the
 * rotor animation and the landing node once, and either can stay null. On the frame the node
 * reaches the ground, the landing is recorded as 1 in the statistics. That record makes the
 * descending test fail on every later frame, so the landing messages show only once.
 */
#include "game/HelicopterDescent.h"

#include "base/Environment.h"
#include "base/MessageOverlays.h"
#include "base/ObjectiveDisplay.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "items/ItemManager.h"
#include "level/GameStatistics.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

HelicopterDescent::HelicopterDescent(Ogre::SceneManager& scene)
{
    const ItemManager& items = Environment::get().items();
    if (const Item* helicopter = items.itemFor(LevelRoles::Item::Helicopter);
        helicopter != nullptr && scene.hasEntity(helicopter->entityName()))
    {
        Ogre::Entity* entity = scene.getEntity(helicopter->entityName());
        // If the entity, the animation or the node is missing, its pointer stays null, and update
        // skips the rotor or the descent.
        if (entity->hasAnimationState("fly"))
            mRotor = entity->getAnimationState("fly");
    }
    if (const ItemLocation* landing = items.locationFor(LevelRoles::Place::Rescue);
        landing != nullptr && scene.hasSceneNode(landing->name()))
        mPad = scene.getSceneNode(landing->name());
}

bool HelicopterDescent::lower(Ogre::SceneNode& pad, float dt)
{
    // translate works in the parent's space, which is also the space of getPosition. A frame can
    // therefore carry the node up to speed·dt below ground before lower reports true.
    pad.translate(0.0f, -speed * dt, 0.0f);
    return pad.getPosition().y <= ground;
}

void HelicopterDescent::update(float dt, float clock)
{
    if (mRotor != nullptr)
    {
        mRotor->setEnabled(true);
        // Scaled by 100, the rotor animation runs a hundred times faster than game time.
        mRotor->addTime(dt * 100.0f);
    }
    GameStatistics& statistics = Environment::get().statistics();
    // A time of 0 counts as unset for both the arrival and the flare. A landed value of 0 lets the
    // descent run until it is set.
    const bool descending = statistics.helicopterArrivalTime() != 0.0f && statistics.helicopterCalled() &&
                            statistics.helicopterArrivalTime() < clock && statistics.flareTime() != 0.0f &&
                            statistics.helicopterLanded() == 0;
    // Because of short-circuiting, the node moves only on descending frames, and the lines below
    // run only on the frame lower first reports the ground.
    if (!descending || mPad == nullptr || !lower(*mPad, dt))
        return;
    statistics.setHelicopterLanded(1);
    Environment::get().messages().showCartouche("Get into the helicopter", "green");
    Environment::get().objectives().setObjectiveLine(ObjectiveDisplay::Line::Stay, "Get in the chopper!");
}
