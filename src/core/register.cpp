/*
 * Registers the platform types, then adds GlobalVariables to the shared registry under that name.
 */
#include "core/register.h"

#include "core/global_variables.h"
#include "platform/scene/registry.h"
#include "platform/setup/register.h"

namespace ff {

void registerCoreTypes() {
    registerPlatformTypes();
    Registry::instance().add<GlobalVariables>("GlobalVariables");
}

}  // namespace ff
