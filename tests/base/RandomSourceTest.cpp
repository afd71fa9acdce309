#include "base/RandomSource.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Recordings made while the game drew from the C library's rand() keep their games only if the
// game's own source draws the same numbers for the same seed.
TEST(RandomSource, DrawsTheCLibrarysSequenceForEverySeed)
{
    for (const unsigned int seed : {0u, 1u, 7u, 12345u, 2147483647u, 2147483648u, 4294967295u})
    {
        std::srand(seed);
        RandomSource source(seed);
        for (int draw = 0; draw < 2000; ++draw)
            ASSERT_EQ(source.draw(), std::rand()) << "seed " << seed << ", draw " << draw;
    }
}

TEST(RandomSource, ReseedingStartsTheSequenceAgain)
{
    RandomSource source(42);
    const int first = source.draw();
    const std::size_t second = source.below(5);
    source.draw();
    source.reseed(42);
    EXPECT_EQ(source.draw(), first);
    EXPECT_EQ(source.below(5), second);
    EXPECT_LT(second, 5u);
}
