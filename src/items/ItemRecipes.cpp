/*
 * Holds the recipe table and matches a pair of items against it by the parts they play. find walks
 * the table in order and returns the outcome of the first row where both the held part and the
 * target part fit. The Item overload takes the ids and the barricade flag from the items and uses
 * the roles of the environment's item registry.
 */
#include "items/ItemRecipes.h"

#include "base/Environment.h"
#include "items/Item.h"
#include "items/ItemManager.h"

namespace
{
using Role = LevelRoles::Item;
using Outcome = ItemRecipes::Outcome;

// When held is empty, the row matches by the barricade flag alone.
struct Recipe
{
    // The part the held item plays; none for any barricade material.
    std::optional<Role> held;
    Role target;
    Outcome outcome;
};

constexpr std::optional<Role> barricadeMaterial = std::nullopt;

const Recipe recipes[] = {
    {Role::CarJack, Role::StuckMinibus, Outcome::FreesMinibus},
    {Role::CarJack, Role::Minibus, Outcome::FreesMinibus},
    {Role::CarBattery, Role::StuckMinibus, Outcome::FitsBattery},
    {Role::CarBattery, Role::Minibus, Outcome::FitsBattery},
    {barricadeMaterial, Role::StuckMinibus, Outcome::ArmoursMinibus},
    {barricadeMaterial, Role::Minibus, Outcome::ArmoursMinibus},
    {Role::Crowbar, Role::Crate, Outcome::OpensCrate},
};
}

std::optional<ItemRecipes::Outcome> ItemRecipes::find(const LevelRoles& roles, int held, bool heldIsBarricade,
                                                      int target)
{
    for (const Recipe& recipe : recipes)
    {
        // When a row names a held part, the barricade flag is ignored. A car jack that is also
        // barricade material, dropped on the minibus, matches the second row and frees it.
        const bool heldFits = recipe.held ? roles.is(*recipe.held, held) : heldIsBarricade;
        if (heldFits && roles.is(recipe.target, target))
            return recipe.outcome;
    }
    return std::nullopt;
}

std::optional<ItemRecipes::Outcome> ItemRecipes::find(const Item& held, const Item& target)
{
    const Environment& environment = Environment::get();
    if (!environment.hasItems())
        return std::nullopt;
    return find(environment.items().roles(), held.id(), held.isBarricade(), target.id());
}

bool ItemRecipes::usesUp(Outcome outcome)
{
    // Only armouring keeps the held item; every other outcome consumes it.
    return outcome != Outcome::ArmoursMinibus;
}
