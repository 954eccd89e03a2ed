#pragma once

namespace ff {
// Registers the app shell's component types (idempotent).
void registerShellTypes();
}  // namespace ff
