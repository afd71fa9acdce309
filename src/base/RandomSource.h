#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The game's one source of chance: conversations, the sentences survivors pick, the survivor a
// script draws from a room. The environment owns it, seeded with 1 until --seed (or a
// recording's seed) sets another, so that nothing outside the game can shift a replay.
//
// Its sequence is the C library's rand() of glibc for the same seed (an additive generator,
// r[i] = r[i-3] + r[i-31] modulo 2^32, each draw r >> 1): the recordings made while the game
// drew from rand() replay the same game.
class RandomSource
{
public:
    static constexpr int largest = 0x7fffffff;

    explicit RandomSource(unsigned int seed = 1) { reseed(seed); }

    void reseed(unsigned int seed);
    // 0 to largest.
    int draw();
    // 0 to count - 1, the draw modulo count; count must not be 0.
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(draw()) % count; }

private:
    static constexpr std::size_t degree = 31;
    static constexpr std::size_t separation = 3;

    std::array<std::uint32_t, degree> mState{};
    std::size_t mFront = separation;
    std::size_t mRear = 0;
};
