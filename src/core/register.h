#pragma once

namespace ff {

// Registers the game-state types (and the engine's); idempotent.
void registerCoreTypes();

}  // namespace ff
