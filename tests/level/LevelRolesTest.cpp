#include "level/LevelRoles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The game matches a userData line to a key by the line's beginning: a key that began another
// would read the other's line too.
TEST(LevelRoles, NoKeyBeginsAnother)
{
    for (const LevelRoles::Key& key : LevelRoles::keys())
        for (const LevelRoles::Key& other : LevelRoles::keys())
        {
            if (&key == &other)
                continue;
            EXPECT_FALSE(std::string(other.key).starts_with(key.key)) << key.key << " begins " << other.key;
        }
}

// Every part has one key, and the main level's table gives every part something of its own.
TEST(LevelRoles, TheMainLevelGivesEveryPartItsOwnThing)
{
    std::set<int> items;
    std::set<int> places;
    std::set<int> numbers;
    std::set<std::string> names;
    const LevelRoles& roles = LevelRoles::mainLevel();
    for (const LevelRoles::Key& key : LevelRoles::keys())
    {
        if (key.isItem)
        {
            const auto role = static_cast<LevelRoles::Item>(key.role);
            EXPECT_TRUE(items.insert(key.role).second) << key.key;
            ASSERT_TRUE(roles.item(role).has_value()) << key.key;
            EXPECT_TRUE(roles.is(role, *roles.item(role)));
            EXPECT_TRUE(numbers.insert(*roles.item(role)).second) << key.key;
        }
        else
        {
            const auto role = static_cast<LevelRoles::Place>(key.role);
            EXPECT_TRUE(places.insert(key.role).second) << key.key;
            EXPECT_TRUE(roles.place(role).starts_with("ItemLocation_")) << key.key;
            EXPECT_TRUE(names.insert(roles.place(role)).second) << key.key;
        }
    }
    EXPECT_EQ(items.size(), LevelRoles::itemRoleCount);
    EXPECT_EQ(places.size(), LevelRoles::placeRoleCount);

    const LevelRoles nothing;
    EXPECT_FALSE(nothing.is(LevelRoles::Item::Minibus, 0)) << "a part given to nothing is no item's";
    EXPECT_FALSE(nothing.is(LevelRoles::Place::Clear, "")) << "nor any place's";
}
