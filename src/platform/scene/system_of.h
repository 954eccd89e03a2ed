#pragma once
// How components reach the engine system that steps them.
#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace ff {

// The engine's system of type T; nullptr (and a warning) when the engine
// was made before registerPlatformTypes() added the systems' factories.
template <class T>
T* systemOf(Engine& engine) {
    T* system = engine.system<T>();
    if (!system)
        Log::warning(
            "An engine system is missing: register the platform types before making the engine");
    return system;
}

}  // namespace ff
