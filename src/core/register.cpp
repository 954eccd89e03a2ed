/*
 * Registers the platform's types first, then adds GlobalVariables under its own name.
 */
#include "core/register.h"

#include "core/global_variables.h"
#include "platform/registry.h"

namespace ff {

void registerCoreTypes() {
    registerPlatformTypes();
    Registry::instance().add<GlobalVariables>("GlobalVariables");
}

}  // namespace ff
