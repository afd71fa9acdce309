/*
 * Checks that a game session makes each listed environment registry available for exactly the span
 * of its own scope. It also checks that a session just built has no level set up and is not over.
 */
#include "game/GameSession.h"

#include "base/Environment.h"
#include "states/GameScreenOverlays.h"
#include "support/HeadlessOgre.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Nothing of a finished game may stay reachable: every registry the session binds is there
// while it lives and gone once it goes, whoever reads the environment next.
TEST(GameSession, BindsTheGamesRegistriesForItsLifeOnly)
{
    gamescreen::prepareOverlays();
    Environment environment;
    // Reads the environment afresh at each call, so the same list checks presence inside the
    // session's scope and absence after it.
    const auto bound = [&environment] {
        return std::vector<std::pair<const char*, bool>>{
            {"tuning", environment.hasTuning()},         {"texts", environment.hasTexts()},
            {"rooms", environment.hasRooms()},           {"exits", environment.hasExits()},
            {"items", environment.hasItems()},           {"roster", environment.hasRoster()},
            {"messages", environment.hasMessages()},     {"onomatopoeias", environment.hasOnomatopoeias()},
            {"scripts", environment.hasScripts()},       {"conversations", environment.hasConversations()},
            {"objectives", environment.hasObjectives()},
        };
    };
    {
        const GameSession session(HeadlessOgre::root(), "scene.scene", nullptr);
        for (const auto& [service, present] : bound())
            EXPECT_TRUE(present) << service;
        EXPECT_FALSE(session.isLevelSetUp());
        EXPECT_FALSE(session.isOver());
    }
    for (const auto& [service, present] : bound())
        EXPECT_FALSE(present) << service;
    // Statistics and the map are outside the session's list and must not appear after it either.
    EXPECT_FALSE(environment.hasStatistics());
    EXPECT_FALSE(environment.hasMap());
}
