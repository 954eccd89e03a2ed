#include "app/run.h"

#include <cstdio>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/registry.h"

namespace ff {

void registerGameTypes() { registerPlatformTypes(); }

int runGame(const Options& options) {
    registerGameTypes();
    Log::setEcho(!options.headless);
    if (!options.logFile.empty() && !Log::setFile(options.logFile)) {
        std::fprintf(stderr, "fin-friends: cannot write the log file %s\n", options.logFile.c_str());
        return 2;
    }
    EngineConfig cfg;
    cfg.dataDir = options.dataDir;
    cfg.seed = options.seed;
    cfg.headless = true;
    if (!options.assets.empty()) cfg.assetRoots = {options.assets};
    Engine engine(cfg);
    if (!options.headless)
        std::fprintf(stderr, "fin-friends: no window yet; running the start-up headless\n");
    engine.loadSceneNow(options.scene.empty() ? "Splash" : options.scene);
    long long frames = options.frames < 0 ? 600 : options.frames;
    for (long long i = 0; i < frames && !App::quitRequested(); ++i) engine.runFrame(1.0f / 60.0f);
    engine.sendPause(true);
    Log::setFile("");
    return 0;
}

}  // namespace ff
