#pragma once
// Puts every room of the engine layer into the engine: its component types,
// its systems, the scene reader, the translation and the silent audio device.
namespace ff {

// Registers the engine's own component types (idempotent).
void registerPlatformTypes();

}  // namespace ff
