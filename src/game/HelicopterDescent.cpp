#include "game/HelicopterDescent.h"

#include "base/Environment.h"
#include "base/MessageOverlays.h"
#include "base/ObjectiveDisplay.h"
#include "level/GameStatistics.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace
{
const char* const helicopterItem = "Item_071";
const char* const landingPlace = "ItemLocation_07_09";
}

bool HelicopterDescent::lower(Ogre::SceneNode& pad, float dt)
{
    pad.translate(0.0f, -speed * dt, 0.0f);
    return pad.getPosition().y <= ground;
}

void HelicopterDescent::update(float dt, float clock)
{
    if (mScene.hasEntity(helicopterItem))
    {
        Ogre::Entity* helicopter = mScene.getEntity(helicopterItem);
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
    if (!descending || !mScene.hasSceneNode(landingPlace))
        return;
    if (!lower(*mScene.getSceneNode(landingPlace), dt))
        return;
    statistics.setHelicopterLanded(1);
    Environment::get().messages().showCartouche("Get into the helicopter", "green");
    Environment::get().objectives().setObjectiveLine(ObjectiveDisplay::Line::Stay, "Get in the chopper!");
}
