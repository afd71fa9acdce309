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

namespace
{
}

bool HelicopterDescent::lower(Ogre::SceneNode& pad, float dt)
{
    pad.translate(0.0f, -speed * dt, 0.0f);
    return pad.getPosition().y <= ground;
}

void HelicopterDescent::update(float dt, float clock)
{
    const ItemManager& items = Environment::get().items();
    const Item* rotor = items.itemFor(LevelRoles::Item::Helicopter);
    if (rotor != nullptr && mScene.hasEntity(rotor->entityName()))
    {
        Ogre::Entity* helicopter = mScene.getEntity(rotor->entityName());
        if (helicopter->hasAnimationState("fly"))
        {
            Ogre::AnimationState* fly = helicopter->getAnimationState("fly");
            fly->setEnabled(true);
            fly->addTime(dt * 100.0f);
        }
    }
    GameStatistics& statistics = Environment::get().statistics();
    const bool descending = statistics.helicopterArrivalTime() != 0.0f && statistics.helicopterCalled() &&
                            statistics.helicopterArrivalTime() < clock && statistics.flareTime() != 0.0f &&
                            statistics.helicopterLanded() == 0;
    const ItemLocation* landing = items.locationFor(LevelRoles::Place::Rescue);
    if (!descending || landing == nullptr || !mScene.hasSceneNode(landing->name()))
        return;
    if (!lower(*mScene.getSceneNode(landing->name()), dt))
        return;
    statistics.setHelicopterLanded(1);
    Environment::get().messages().showCartouche("Get into the helicopter", "green");
    Environment::get().objectives().setObjectiveLine(ObjectiveDisplay::Line::Stay, "Get in the chopper!");
}
