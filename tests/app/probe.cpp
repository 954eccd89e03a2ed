/*
 * Logs a fixed line for each pause or resume, which the run tests compare.
 */
#include "probe.h"

#include "platform/base/log.h"

namespace ff::test {

void PauseProbe::onPause(bool paused) {
    Log::info(paused ? "probe paused" : "probe resumed");
}

void registerProbe() {
    Registry::instance().add<PauseProbe>("PauseProbe");
}

}  // namespace ff::test
