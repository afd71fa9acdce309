/*
 * Builds a talk order for the speaker and hands the listener its matching wait. A missing
 * listener, or a listener that is the speaker, leaves the order with its icon and no steps.
 */
#include "orders/PlayerActionSpeak.h"

#include "actions/CharacterActionMove.h"
#include "actions/CharacterActionRotate.h"
#include "actions/CharacterActionSpeak.h"
#include "base/Environment.h"
#include "base/Survivor.h"
#include "base/SurvivorRoster.h"
#include "orders/PlayerActionSpeakWait.h"
#include "world/RoutePlanner.h"

PlayerActionSpeak::PlayerActionSpeak(Ogre::SceneManager* sceneManager, const Ogre::Vector3& approach,
                                     RoutePlanner& routes, int speakerRoom, int speaker, int listener, bool persuasion,
                                     int manner)
    : PlayerAction(Kind::Speak), mListener(listener)
{
    setIcon("action_social_0.png");
    const Survivor* other = actor(listener);
    if (other == nullptr || listener == speaker)
        return;

    routes.plan(speakerRoom, other->room());
    routes.chooseBest();
    // When a door crossing on the route cannot be added, every step is dropped and the listener is
    // never told to wait.
    if (!addCrossings(sceneManager, readRoute(routes), speaker, Crossing::PathFinding, true))
    {
        mPlan.clear();
        return;
    }
    add<CharacterActionRotate>(approach, true);
    add<CharacterActionMove>(approach, speaker, true);
    add<CharacterActionRotate>(other->position(), true);
    add<CharacterActionSpeak>(speaker, listener, persuasion, manner, true);

    // Reached only once the speaker's whole plan is built; the roster's answer is not checked.
    if (Environment::get().hasRoster())
        Environment::get().roster().giveOrder(listener, std::make_unique<PlayerActionSpeakWait>(speaker));
}
