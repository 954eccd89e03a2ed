#pragma once

namespace ff {
// Registers the cleaning mode's component types (idempotent).
void registerCleaningTypes();
}  // namespace ff
