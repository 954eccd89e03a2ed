#pragma once

namespace ff {
// Registers the decoration mode's component types (idempotent).
void registerDecorationTypes();
}  // namespace ff
