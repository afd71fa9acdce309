#pragma once

#include "app/StateManager.h"

// The game's screens as the state stack makes them by name, on the engine's root of the
// moment: "Intro" and "Game" so far.
StateManager::StateFactory gameStates();
