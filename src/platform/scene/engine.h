#pragma once
// The engine: the loaded scene, the services, and the frame loop.
//
// One frame, in this fixed order (behaviours rely on it):
//   1. input from the front end, then systems' input (keys move the focus);
//      onFocus / onPause to every live component
//   2. onStart for components not yet started, in creation order
//   3. fixed physics steps due: onPhysicsStep, systems' physics (trigger
//      contacts), routines waiting for the physics step
//   4. touch delivery (systems)
//   5. onFrame for enabled components on active nodes, in tree order
//   6. due scheduled calls; routines whose wait is over
//   7. systems' animation (animators)
//   8. the front end draws
//   9. end-of-frame routines; destroyed nodes go away; a requested scene
//      change happens
// Only one engine exists at a time; the static service facades (Time,
// Input, Prefs, ...) use it.
#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/base/app.h"
#include "platform/base/input.h"
#include "platform/base/random.h"
#include "platform/base/screen.h"
#include "platform/base/time.h"
#include "platform/base/value.h"
#include "platform/scene/routine.h"
#include "platform/storage/prefs.h"
#include "platform/storage/storage_env.h"

namespace ff {

class AudioDevice;
class Component;
class HeadlessAudio;
struct SceneReader;
class Node;
class Engine;

// Subsystems that take part in the frame (trigger world, touch, animation,
// audio). Each hook runs at its step; all are optional.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void input(Engine&) {}        // step 1, after the front end's input
    virtual void physicsStep(Engine&) {}  // step 3, after onPhysicsStep
    virtual void touch(Engine&) {}        // step 4
    virtual void animate(Engine&) {}      // step 7
    virtual void frameEnd(Engine&) {}     // step 9, before nodes are removed
    // A node is about to leave the tree or go inactive.
    virtual void nodeDeactivated(Engine&, Node&) {}
};

// The drawing and device side: a window, an offscreen renderer, or nothing.
class FrontEnd {
  public:
    virtual ~FrontEnd() = default;
    virtual void pollInput(Engine&) {}  // step 1: fill input, send focus/pause
    virtual void draw(Engine&) {}       // step 8
};

struct EngineConfig {
    std::string dataDir;                  // empty: the user's default
    std::uint64_t seed = 0;               // 0: from the clock at start
    std::vector<std::string> assetRoots;  // empty: defaults beside the binary
    bool headless = true;
};

class Engine final : public StorageEnv {
  public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    // How scene and template files become nodes (scene_reader.h).
    static void installSceneReader(const SceneReader& reader);
    // Makes each engine's own device for when no front end sets one: the
    // audio room's headless recorder, installed by registerPlatformTypes().
    using AudioFactory = std::shared_ptr<AudioDevice> (*)(const Clock& clock);
    static void installHeadlessAudio(AudioFactory make);
    static bool exists();

    // --- services
    Clock& clock() { return clock_; }
    // A sound starting wakes a resting scene as input does.
    void wakeFromRest() { clock_.sinceInput = 0; }
    InputState& input() { return input_; }
    ScreenState& screen() { return screen_; }
    RandomState& random() { return random_; }
    PrefsState& prefs() override { return prefs_; }
    AppState& app() { return app_; }
    const EngineConfig& config() const { return config_; }
    const std::vector<std::string>& assetRoots() const override { return assetRoots_; }
    const std::string& dataDir() const override { return dataDir_; }
    // True the first time `key` is asked about in this engine's life: for
    // warnings that are given once.
    bool firstReport(std::string_view key) override { return reported_.emplace(key).second; }
    // While set, what the loader only warns about (a missing picture or
    // sound) is added here instead of the log, one line each naming file,
    // node and field: the asset check counts them as problems.
    void collectLoadWarnings(std::vector<std::string>* into) { loadWarnings_ = into; }
    std::vector<std::string>* loadWarnings() const { return loadWarnings_; }

    // Where audio sources play: the front end's device, else the headless
    // one, which plays nothing and records what was played for tests. Set
    // the device before anything plays; it must outlive the engine.
    AudioDevice& audio();
    void setAudioDevice(AudioDevice* device) { audio_ = device; }
    // Defined by the audio room, which knows the type.
    HeadlessAudio& headlessAudio();

    void setFrontEnd(FrontEnd* frontEnd) { frontEnd_ = frontEnd; }
    FrontEnd* frontEnd() const { return frontEnd_; }
    template <class T>
    T* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    EngineSystem* addSystem(std::unique_ptr<EngineSystem> system);
    // Factories run by every new engine (registered by the folders' register functions).
    static void addSystemFactory(std::function<std::unique_ptr<EngineSystem>()> factory);

    // --- scenes
    // Loads at the end of the current frame (or at once between frames when
    // no frame runs). A refused file logs one message and the scene stays;
    // then `onRefused` runs, so that the caller can undo what it began.
    void loadScene(std::string_view name, std::function<void()> onRefused = {});
    // Parses in the background; switches at the end of the frame it is ready.
    void loadSceneAsync(std::string_view name);
    // Loads now, outside a frame; false (and a log line) on a bad file.
    bool loadSceneNow(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }
    bool sceneChangePending() const { return pendingScene_.has_value() || asyncScene_.valid(); }
    const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }

    // Finds an active node by name or slash path. The path's first part may
    // be any active node ("PopUpRate/AnimationHolder"), roots tried first; a
    // leading "/" anchors it at a root. Inactive nodes are not found.
    Node* find(std::string_view path) const;
    std::vector<Node*> findAllWithTag(std::string_view tag) const;
    // A new root node (active), created at once.
    Node* createNode(std::string name);
    // A copy of a template (assets/templates/<name>.json) under `parent`
    // (nullptr: a root); nullptr and a log line if the template is bad.
    Node* instantiate(std::string_view templateName, Node* parent);

    // --- the frame
    // Runs one frame of `seconds` (clamped to Time::kMaxFrameTime).
    void runFrame(float seconds);
    bool inFrame() const { return inFrame_; }
    void sendPause(bool paused);  // delivered to every live component now
    void sendFocus(bool focused);

    // --- bookkeeping used by nodes and components
    void nodeBecameActive(Node& node);    // creation / enable for the subtree
    void nodeBecameInactive(Node& node);  // disable, routines and calls end
    void componentEnabledChanged(Component& c, bool enabled);
    void componentAdded(Component& c);
    void queueDestroy(Node& node);
    void forgetComponent(Component& c);  // drops its routines and calls
    void takeRoot(std::unique_ptr<Node> node);
    std::unique_ptr<Node> releaseRoot(Node& node);
    void moveRootToEnd(Node& node);
    bool isRoot(const Node& node) const;
    int rootIndex(const Node& node) const;

    // Routines and scheduled calls
    void startRoutine(Component& owner, Routine routine, std::string_view name);
    void stopRoutine(Component& owner, std::string_view name);
    void stopAllRoutines(Component& owner);
    bool isRoutineRunning(const Component& owner, std::string_view name) const;
    void schedule(Component& owner, std::string_view method, float seconds);
    void cancelScheduled(Component& owner);
    bool isScheduled(const Component& owner, std::string_view method) const;
    std::size_t routineCount() const;

  private:
    struct RoutineSlot {
        Component* owner;
        std::string name;
        Routine::Handle handle;
        bool running = false;
        bool dead = false;
    };
    struct ScheduledCall {
        Component* owner;
        std::string method;
        double due;
        long long seq;
        std::uint64_t epoch;  // the owner's epoch when made: a later one cancels it
        bool dead = false;    // ran, or found cancelled
    };
    struct ParsedScene;

    void stepInput();
    void stepStarts();
    void stepPhysics();
    void stepFrameCalls();
    void stepScheduled();
    void stepEndOfFrame();
    void resumeRoutines(WaitKind kind);
    void resume(RoutineSlot& slot);
    void kill(RoutineSlot& slot);
    void sweepRoutines();
    bool isLive(const ScheduledCall& call) const;
    static bool takesPhysicsSteps(const Component& c);
    void destroyPending();
    void destroyNodeNow(std::unique_ptr<Node> node);
    void performSceneChange();
    bool switchScene(std::string_view name, std::shared_ptr<ParsedScene> parsed);
    void collectComponents(Node& node, std::vector<Component*>& out) const;
    void forEachLiveComponent(const std::function<void(Component&)>& fn);

    EngineConfig config_;
    std::string dataDir_;
    std::vector<std::string> assetRoots_;
    Clock clock_;
    InputState input_;
    Vec2 restPointer_{0, 0};  // where the pointer was last frame: a move is input
    ScreenState screen_;
    RandomState random_;
    PrefsState prefs_;
    AppState app_;
    FrontEnd* frontEnd_ = nullptr;
    AudioDevice* audio_ = nullptr;
    std::shared_ptr<AudioDevice> headlessAudio_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_set<std::string> reported_;
    std::vector<std::string>* loadWarnings_ = nullptr;

    std::string sceneName_;
    std::vector<std::unique_ptr<Node>> roots_;
    std::optional<std::string> pendingScene_;
    std::function<void()> pendingRefused_;
    std::future<std::shared_ptr<ParsedScene>> asyncScene_;
    std::string asyncSceneName_;

    std::vector<Component*> pendingStarts_;
    std::vector<Node*> pendingDestroy_;
    std::list<RoutineSlot> routines_;
    std::vector<ScheduledCall> scheduled_;
    // The current epoch of every component with calls made; erased when it goes.
    std::unordered_map<const Component*, std::uint64_t> scheduleEpochs_;
    std::uint64_t lastScheduleEpoch_ = 0;
    std::size_t cancelsSinceSweep_ = 0;
    long long scheduleSeq_ = 0;
    bool inFrame_ = false;
    bool activating_ = false;
    std::vector<Component*> frameList_;  // reused each frame
    std::size_t physicsStepUsers_ = 0;   // created components that may use onPhysicsStep

    static const SceneReader& reader();
    friend class SceneLoader;
};

}  // namespace ff
