#pragma once
#include "app/options.h"

namespace ff {

// Registers every component type of the game (idempotent).
void registerGameTypes();
// Runs the game with these options; returns the process exit code.
int runGame(const Options& options);

}  // namespace ff
