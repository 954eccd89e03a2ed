#pragma once

namespace ff {
// Registers the doctor mode's component types (idempotent).
void registerDoctorTypes();
}  // namespace ff
