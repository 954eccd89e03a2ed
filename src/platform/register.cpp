#include "platform/registry.h"

namespace ff {

void registerPlatformTypes() {
    // The engine's own components register here as they are added.
}

}  // namespace ff
