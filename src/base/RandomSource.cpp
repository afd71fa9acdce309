/*
 * Reproduces glibc's rand(). reseed fills the 31-word state by the multiplier/modulus recurrence
 * and discards early draws; draw then adds words three apart around a circular buffer.
 */
#include "base/RandomSource.h"

namespace
{
constexpr std::int64_t modulus = 2147483647;
constexpr std::int64_t multiplier = 16807;
// glibc stirs the state this many draws after seeding.
constexpr int discarded = 310;
}

void RandomSource::reseed(unsigned int seed)
{
    // Seed 0 acts as 1. A seed above the int32 range turns negative, which the correction below
    // brings back into range.
    std::int64_t word = seed == 0 ? 1 : static_cast<std::int32_t>(seed);
    mState[0] = static_cast<std::uint32_t>(word);
    for (std::size_t i = 1; i < degree; ++i)
    {
        word = multiplier * word % modulus;
        if (word < 0)
            word += modulus;
        mState[i] = static_cast<std::uint32_t>(word);
    }
    mFront = separation;
    mRear = 0;
    for (int i = 0; i < discarded; ++i)
        draw();
}

int RandomSource::draw()
{
    mState[mFront] += mState[mRear];
    const int result = static_cast<int>(mState[mFront] >> 1);
    mFront = (mFront + 1) % degree;
    mRear = (mRear + 1) % degree;
    return result;
}
