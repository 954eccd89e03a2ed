#include "app/run.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>

#include "app/script.h"
#include "platform/base/app.h"
#include "platform/base/host.h"
#include "platform/base/log.h"
#include "platform/base/main_loop.h"
#include "platform/base/time.h"
#include "platform/scene/engine.h"
#include "platform/sdl/front_end_base.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/window.h"
#include "platform/services/translation.h"
#include "platform/setup/register.h"
#include "platform/storage/assets.h"
#include "platform/ui/focus_system.h"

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
constexpr const char* kMenuScene = "MainScene";
// After this long without input only ambient motion is left: half the rate does.
constexpr float kIdleSeconds = 10.0f;
constexpr float kIdleFrameTime = 1.0f / 30.0f;
// At rest, with nothing new shown, frames come this far apart unless input
// comes first: as far as a frame may be long, so game time keeps up.
constexpr float kRestFrameTime = Time::kMaxFrameTime;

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
    if (!options.frameTimes.empty() && !devices.window->writeFrameTimes(options.frameTimes)) {
        fail("cannot write the frame times to " + options.frameTimes);
        return false;
    }
    if (!options.mute) {
        devices.audio = std::make_unique<sdl::MixerAudio>();
        devices.window->setAudio(devices.audio.get());
    }
    return true;
}

// A started game: what its frames use, on the heap, since in the browser
// the frames run after runGame has returned.
struct Session {
    explicit Session(const Options& o) : options(o) {}

    const Options options;
    std::optional<Script> script;
    Devices devices;
    std::unique_ptr<Engine> engine;
    FrameClock clock;
    long long frame = 0;
    bool readySent = false;

    // One frame; nullopt once --frames are done or the game quit.
    std::optional<float> step() {
        if ((options.frames >= 0 && frame >= options.frames) || App::quitRequested())
            return std::nullopt;
        sdl::FrontEndBase& frontEnd = devices.frontEnd();
        if (!options.screenshot.empty() && frame == options.frames - 1)
            frontEnd.requestScreenshot(options.screenshot);
        engine->runFrame(devices.window ? clock.tick() : kFrameTime);
        ++frame;
        const std::string& waitedFor = options.scene.empty() ? kMenuScene : options.scene;
        if (!readySent && engine->sceneName() == waitedFor) {
            readySent = true;
            host::ready();
        }
        if (!devices.window) return 0.0f;
        const sdl::Window& w = *devices.window;
        if (engine->clock().ambientPace <= 0 && !w.presentedLast()) {
            w.waitForInput(kRestFrameTime);
            return 0.0f;
        }
        return w.secondsSinceInput() > kIdleSeconds ? std::max(kIdleFrameTime, w.refreshInterval())
                                                    : w.refreshInterval();
    }

    // After the last frame: the exit code.
    int finish() {
        sdl::FrontEndBase& frontEnd = devices.frontEnd();
        // A run that quit before its last frame still leaves its picture.
        if (!options.screenshot.empty() && frontEnd.screenshotsTaken() == 0)
            frontEnd.takeScreenshot(*engine, options.screenshot);
        if (!frontEnd.paused()) engine->sendPause(true);
        int code = frontEnd.screenshotsOk() ? 0 : 1;
        if (App::stoppedBroken()) {
            failAndLog("cannot go on: " + lastWarning());
            engine->setFrontEnd(nullptr);
            return 2;
        }
        if (script && script->failures() > 0) {
            fail("the script had " + std::to_string(script->failures()) +
                 " step(s) that could not act");
            code = 1;
        }
        engine->setFrontEnd(nullptr);
        return code;
    }
};

// Everything before the first frame; nullptr with `code` set when the game
// cannot start.
std::unique_ptr<Session> start(const Options& options, int& code) {
    code = 2;
    std::string pathError;
    if (!checkPaths(options, pathError)) {
        fail(pathError);
        return nullptr;
    }
    auto session = std::make_unique<Session>(options);
    if (!options.script.empty()) {
        std::string error;
        session->script = Script::load(options.script, error);
        if (!session->script) {
            fail(error);
            return nullptr;
        }
    }
    Devices& devices = session->devices;
    if (!openDevices(options, devices)) return nullptr;
    if (session->script)
        devices.frontEnd().setInputHook([s = session.get()](Engine& e) { s->script->apply(e); });

    EngineConfig cfg;
    cfg.dataDir = options.dataDir;
    cfg.seed = options.seed;
    cfg.headless = options.headless;
    if (!options.assets.empty()) cfg.assetRoots = {options.assets};
    session->engine = std::make_unique<Engine>(cfg);
    Engine& engine = *session->engine;
    // Still opening on its own thread: asking now would wait for it.
    if (devices.audio) engine.setAudioDevice(devices.audio.get());
    if (devices.window)
        engine.app().clipboard = [](const std::string& text) {
            SDL_SetClipboardText(text.c_str());
        };
    engine.setFrontEnd(&devices.frontEnd());
    if (options.switchScanning) engine.system<FocusSystem>()->setScanning(true);
    code = 1;
    if (!startScenes(engine, options.scene)) {
        failAndLog("cannot start: " + lastWarning());
        engine.setFrontEnd(nullptr);
        return nullptr;
    }
    return session;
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
    // Held apart from this call's frame, which the browser leaves first.
    auto code = std::make_shared<int>(0);
    auto done = [code](int c) {
        Log::setFile("");
        host::exited(c);
        *code = c;
    };
    try {
        std::unique_ptr<Session> session = start(options, *code);
        if (!session) {
            done(*code);
            return *code;
        }
        // The lambdas own the session: in the browser the frames come after
        // this call's frame is gone; on the desktop the loop returns after them.
        Session* s = session.release();
        runMainLoop([s] { return s->step(); },
                    [s, done] {
                        const int c = s->finish();
                        delete s;
                        done(c);
                    });
    } catch (const std::bad_alloc&) {
        // Under an address-space limit (ulimit -v) this is where the game ends.
        failAndLog("not enough memory to go on; is the memory limit (ulimit -v) too low?");
        done(1);
    } catch (const std::system_error& e) {
        failAndLog(std::string("cannot go on: ") + e.what());
        done(1);
    }
    return *code;
}

}  // namespace ff
