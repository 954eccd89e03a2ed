#include "app/run.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/script.h"
#include "platform/base/app.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/sdl/front_end_base.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/window.h"
#include "platform/services/translation.h"
#include "platform/storage/assets.h"

#include "cleaning/register.h"
#include "core/register.h"
#include "decoration/register.h"
#include "doctor/register.h"
#include "mechanics/register.h"
#include "shell/parents_corner.h"
#include "shell/register.h"

namespace ff {
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;  // headless frames, and the first windowed one
constexpr const char* kFirstScene = "Splash";
// After this long without input only ambient motion is left: half the rate does.
constexpr float kIdleSeconds = 10.0f;
constexpr float kIdleFrameTime = 1.0f / 30.0f;

void fail(const std::string& what) {
    std::fprintf(stderr, "fin-friends: %s\n", what.c_str());
}

// For the faults found once the log is open: there too, for whoever reads it later.
void failAndLog(const std::string& what) {
    Log::warning(what);
    fail(what);
}

// The splash scene makes the long-lived objects; another start scene comes
// after it, so they exist there too.
bool startScenes(Engine& engine, const std::string& scene) {
    if (scene.empty() || scene == kFirstScene) return engine.loadSceneNow(kFirstScene);
    if (Assets::exists(std::string("scenes/") + kFirstScene + ".json") &&
        !engine.loadSceneNow(kFirstScene))
        return false;
    return engine.loadSceneNow(scene);
}

std::string lastWarning() {
    const auto& lines = Log::lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->level == Log::Level::Warning) return it->text;
    return {};
}

// Seconds since the last call (the first call: one frame).
class FrameClock {
  public:
    float tick() {
        auto now = std::chrono::steady_clock::now();
        float dt = started_ ? std::chrono::duration<float>(now - last_).count() : kFrameTime;
        started_ = true;
        last_ = now;
        return dt;
    }
    // Sleeps out the rest of a frame of `seconds` from the last tick, if
    // presenting returned early (a renderer that claims vsync may not wait).
    void pace(float seconds) const {
        auto due = last_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<float>(seconds));
        std::this_thread::sleep_until(due);
    }

  private:
    std::chrono::steady_clock::time_point last_;
    bool started_ = false;
};

// The compiled translations: beside the binary in the build tree, in
// share/locale once installed.
std::string localeDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path bin = fs::read_symlink("/proc/self/exe", ec).parent_path();
    if (fs::is_directory(bin / ".." / "locale", ec)) return (bin / ".." / "locale").string();
    return (bin / ".." / "share" / "locale").string();
}

}  // namespace

void registerGameTypes() {
    registerPlatformTypes();
    registerCoreTypes();
    registerShellTypes();
    registerMechanicsTypes();
    registerCleaningTypes();
    registerDecorationTypes();
    registerDoctorTypes();
}

namespace {

// The window and the sound card, or neither when headless. They are made
// before the engine: its components still use them while it shuts down.
struct Devices {
    std::unique_ptr<sdl::Window> window;
    std::unique_ptr<sdl::MixerAudio> audio;
    sdl::FrontEndBase headless;
    sdl::FrontEndBase& frontEnd() { return window ? *window : headless; }
};

bool openDevices(const Options& options, Devices& devices) {
    if (options.headless) return true;
    std::string error;
    devices.window = sdl::Window::open({options.windowWidth, options.windowHeight,
                                        options.hideCursor, sdl::rendererKind(options.renderer)},
                                       error);
    if (!devices.window) {
        fail(error);
        return false;
    }
    if (!options.mute) {
        devices.audio = std::make_unique<sdl::MixerAudio>();
        devices.window->setAudio(devices.audio.get());
    }
    return true;
}

// The frames of a started game, up to --frames or a quit; the exit code.
int play(Engine& engine, Devices& devices, const Options& options, const Script* script) {
    sdl::FrontEndBase& frontEnd = devices.frontEnd();
    FrameClock clock;
    for (long long frame = 0;
         (options.frames < 0 || frame < options.frames) && !App::quitRequested(); ++frame) {
        if (!options.screenshot.empty() && frame == options.frames - 1)
            frontEnd.requestScreenshot(options.screenshot);
        engine.runFrame(devices.window ? clock.tick() : kFrameTime);
        if (devices.window) {
            const sdl::Window& w = *devices.window;
            clock.pace(w.secondsSinceInput() > kIdleSeconds
                           ? std::max(kIdleFrameTime, w.refreshInterval())
                           : w.refreshInterval());
        }
    }
    // A run that quit before its last frame still leaves its picture.
    if (!options.screenshot.empty() && frontEnd.screenshotsTaken() == 0)
        frontEnd.takeScreenshot(engine, options.screenshot);
    if (!frontEnd.paused()) engine.sendPause(true);
    int code = frontEnd.screenshotsOk() ? 0 : 1;
    if (script && script->failures() > 0) {
        fail("the script had " + std::to_string(script->failures()) +
             " step(s) that could not act");
        code = 1;
    }
    return code;
}

int run(const Options& options) {
    std::string pathError;
    if (!checkPaths(options, pathError)) {
        fail(pathError);
        return 2;
    }
    std::optional<Script> script;
    if (!options.script.empty()) {
        std::string error;
        script = Script::load(options.script, error);
        if (!script) {
            fail(error);
            return 2;
        }
    }
    Devices devices;
    if (!openDevices(options, devices)) return 2;
    if (script) devices.frontEnd().setInputHook([&script](Engine& e) { script->apply(e); });

    EngineConfig cfg;
    cfg.dataDir = options.dataDir;
    cfg.seed = options.seed;
    cfg.headless = options.headless;
    if (!options.assets.empty()) cfg.assetRoots = {options.assets};
    Engine engine(cfg);
    if (devices.audio && devices.audio->open()) engine.setAudioDevice(devices.audio.get());
    engine.setFrontEnd(&devices.frontEnd());
    int code = 1;
    if (startScenes(engine, options.scene))
        code = play(engine, devices, options, script ? &*script : nullptr);
    else
        failAndLog("cannot start: " + lastWarning());
    engine.setFrontEnd(nullptr);
    return code;
}

}  // namespace

int runGame(const Options& options) {
    // Past a file-size limit a write then fails (EFBIG) and is reported like
    // a full disk, instead of the signal ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    registerGameTypes();
    Log::setEcho(!options.headless);
    if (!options.logFile.empty() && !Log::setFile(options.logFile)) {
        fail("cannot write the log file " + options.logFile);
        return 2;
    }
    ParentsCorner::localeDir = localeDir();
    ParentsCorner::languageFixed = !options.language.empty();
    if (!chooseLanguage(localeDir(), options.language))
        fail("no translation for '" + options.language + "'; the texts stay English");
    const int code = run(options);
    Log::setFile("");
    return code;
}

}  // namespace ff
