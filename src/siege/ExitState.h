#pragma once

#include <cstdint>

// Where an exit stands in the siege.
enum class ExitState : std::int16_t
{
    // Not attacked: its damage does not grow.
    Idle = 0,
    // Its damage grows every frame and onomatopoeias show it.
    UnderAttack = 1,
    // It has fallen and its room is lost.
    Broken = 2
};
