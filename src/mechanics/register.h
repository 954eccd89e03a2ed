#pragma once

namespace ff {
// Registers the shared mechanics' component types (idempotent).
void registerMechanicsTypes();
}  // namespace ff
