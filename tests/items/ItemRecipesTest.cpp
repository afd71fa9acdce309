#include "items/ItemRecipes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
using Outcome = ItemRecipes::Outcome;

// A level with only the minibus and its battery, as the tutorial has.
LevelRoles minibusAndBattery()
{
    LevelRoles roles;
    roles.setItem(LevelRoles::Item::Minibus, 23);
    roles.setItem(LevelRoles::Item::CarBattery, 72);
    return roles;
}
}

// Item numbers of the main level's roles: 3 the stuck minibus, 23 the minibus, 97 the car jack,
// 72 the car battery, 38 the crate, 51 the crowbar, 52 the fuel, 40 anything else.
TEST(ItemRecipes, ThePartsTheTwoItemsPlayTellWhatCombiningThemDoes)
{
    struct Case
    {
        const char* level;
        int held;
        bool heldIsBarricade;
        int target;
        std::optional<Outcome> outcome;
    };
    const Case cases[] = {
        {"main", 97, false, 3, Outcome::FreesMinibus},
        {"main", 97, false, 23, Outcome::FreesMinibus},
        {"main", 97, true, 3, Outcome::FreesMinibus},  // the jack before the barricade material
        {"main", 72, false, 3, Outcome::FitsBattery},
        {"main", 72, true, 23, Outcome::FitsBattery},
        {"main", 40, true, 3, Outcome::ArmoursMinibus},
        {"main", 40, true, 23, Outcome::ArmoursMinibus},
        {"main", 40, false, 23, std::nullopt},
        {"main", 51, false, 38, Outcome::OpensCrate},
        {"main", 51, true, 38, Outcome::OpensCrate},
        {"main", 52, true, 38, std::nullopt},   // barricade material opens no crate
        {"main", 38, true, 51, std::nullopt},   // the crowbar is no target
        {"main", 97, false, 38, std::nullopt},
        {"main", 23, false, 3, std::nullopt},
        {"main", 40, true, 71, std::nullopt},   // the helicopter takes no armour
        {"tutorial", 72, false, 23, Outcome::FitsBattery},
        {"tutorial", 40, true, 23, Outcome::ArmoursMinibus},
        {"tutorial", 97, false, 23, std::nullopt},  // no car jack in that level
        {"tutorial", 40, true, 3, std::nullopt},    // nor a stuck minibus
        {"none", 72, false, 23, std::nullopt},
        {"none", 40, true, 23, std::nullopt},
    };
    const LevelRoles tutorial = minibusAndBattery();
    const LevelRoles none;
    for (const Case& c : cases)
    {
        const std::string level = c.level;
        const LevelRoles& roles = level == "main" ? LevelRoles::mainLevel() : level == "tutorial" ? tutorial : none;
        EXPECT_EQ(ItemRecipes::find(roles, c.held, c.heldIsBarricade, c.target), c.outcome)
            << c.level << ": " << c.held << (c.heldIsBarricade ? " (barricade)" : "") << " onto " << c.target;
    }
}
