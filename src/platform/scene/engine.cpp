/*
 * Runs a scene: it owns the root nodes and the clock, and runFrame takes each frame through input,
 * starts, physics, touches, frame hooks, scheduled calls, routines, animation and drawing in a
 * fixed order. Nodes come in through createNode, instantiate or switchScene and get their first
 * hooks from nodeBecameActive; they leave through destroyNodeNow, mostly at the end of a frame.
 * Routines and scheduled calls are tied to their owner by address, so forgetComponent has to run
 * before a component is freed. Hooks may add nodes, components, routines and calls while a list is
 * walked, which is why many loops use indices or first gather what is due. One engine exists at a
 * time, reached through g_current.
 */
#include "platform/scene/engine.h"

#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/base/host.h"
#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/node.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_reader.h"
#include "platform/storage/assets.h"
#include "platform/storage/storage.h"

namespace ff {
namespace {

Engine* g_current = nullptr;
// Read once, in the Engine constructor, so it has to be installed before the engine is made.
Engine::AudioFactory g_headlessAudio = nullptr;
// Float frame times add up with rounding; a wait due "now" must not slip a frame.
constexpr double kTimeEpsilon = 1e-6;

std::vector<std::function<std::unique_ptr<EngineSystem>()>>& systemFactories() {
    // Built on first use, so a factory can be added even before the globals of this file are
    // initialised.
    static std::vector<std::function<std::unique_ptr<EngineSystem>()>> f;
    return f;
}

// Visits active nodes depth first, in tree order, until `visit` returns true.
template <class Visit>
void visitActive(const std::vector<std::unique_ptr<Node>>& roots, Visit visit) {
    // Roots and children are pushed in reverse so that the first is popped first: roots A
    // (children a1, a2) and B come out as A, a1, a2, B. An inactive node is skipped with its whole
    // subtree. The stack holds plain pointers, so the visitor must not remove nodes.
    std::vector<Node*> stack;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (!n->activeInHierarchy()) continue;
        if (visit(*n)) return;
        const auto& ch = n->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
    }
}

std::string executablePath() {
    // The error_code form does not throw; on failure the path is empty and the default asset roots
    // are worked out from that.
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

}  // namespace

// Carries what loadSceneAsync read over to switchScene. A failed read travels as text in error,
// with doc left null.
struct Engine::ParsedScene {
    std::shared_ptr<const nlohmann::json> doc;
    std::string file;
    std::string error;
};

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    assert(!g_current && "only one engine at a time");
    // Set before the rest of the setup, so that the audio and system factories below already find
    // the engine through current().
    g_current = this;
    StorageEnv::install(this);
    App::install(&app_);
    dataDir_ = config_.dataDir.empty() ? Storage::defaultDataDir() : config_.dataDir;
    if (!makeDataDir(dataDir_)) Log::warning("Cannot create the data directory " + dataDir_);
    assetRoots_ =
        config_.assetRoots.empty() ? Assets::defaultRoots(executablePath()) : config_.assetRoots;
    std::uint64_t seed = config_.seed;
    // A seed of 0 asks for one taken from the clock; any other value gives the same random
    // sequence on every run.
    if (seed == 0)
        seed =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    random_.engine.seed(static_cast<std::mt19937::result_type>(seed));
    app_.launchBrowser = !config_.headless;
    // What writes cut short by a kill left behind; the files they meant to
    // replace are whole.
    removeLeftoverTemporaries(dataDir_);
    prefs_.file = dataDir_ + "/prefs.json";
    prefs_.load();
    if (g_headlessAudio) headlessAudio_ = g_headlessAudio(clock_);
    // Systems come last, so a factory that reaches for the engine finds preferences, random
    // numbers and headless audio ready.
    for (auto& f : systemFactories()) systems_.push_back(f());
}

Engine::~Engine() {
    // Quitting: every live component hears onDisable and onDestroy.
    while (!roots_.empty()) {
        // The root leaves the list before its hooks run, so they no longer find it there, and a
        // root they add is picked up by another turn of the loop.
        std::unique_ptr<Node> n = std::move(roots_.back());
        roots_.pop_back();
        destroyNodeNow(std::move(n));
    }
    for (auto& r : routines_) kill(r);
    routines_.clear();
    // Saved after the nodes are gone, so that preferences changed in onDisable or onDestroy are
    // written too. Systems go next, while current() still works for their destructors.
    if (prefs_.dirty) prefs_.save();
    systems_.clear();
    App::install(nullptr);
    StorageEnv::install(nullptr);
    g_current = nullptr;
}

namespace {
SceneReader g_reader;
}  // namespace

void Engine::installHeadlessAudio(AudioFactory make) {
    g_headlessAudio = make;
}

void Engine::installSceneReader(const SceneReader& reader) {
    g_reader = reader;
}

// A missing parse function marks that no reader is installed. It is reported as a LoadError, which
// the loading methods catch, so it ends in the same warning as a broken scene file.
const SceneReader& Engine::reader() {
    if (!g_reader.parse) throw LoadError("no scene reader installed (registerPlatformTypes)");
    return g_reader;
}

// Code that may run without an engine has to ask exists() first.
Engine& Engine::current() {
    assert(g_current && "no engine");
    return *g_current;
}

bool Engine::exists() {
    return g_current != nullptr;
}

AudioDevice& Engine::audio() {
    assert((audio_ || headlessAudio_) && "no audio device: registerPlatformTypes() first");
    return audio_ ? *audio_ : *headlessAudio_;
}

// The returned pointer stays good when the list grows, since only the unique_ptrs move. The frame
// walks systems_ with range loops, so no system may be added from inside one of those passes.
EngineSystem* Engine::addSystem(std::unique_ptr<EngineSystem> system) {
    systems_.push_back(std::move(system));
    return systems_.back().get();
}

void Engine::addSystemFactory(std::function<std::unique_ptr<EngineSystem>()> factory) {
    systemFactories().push_back(std::move(factory));
}

// ---------------------------------------------------------------- scenes

void Engine::loadScene(std::string_view name, std::function<void()> onRefused) {
    // Inside a frame the switch waits for performSceneChange, because it destroys nodes whose
    // hooks may be running. One request is held: a later one in the same frame replaces both the
    // name and the onRefused of the earlier.
    if (!inFrame_) {
        if (!loadSceneNow(name) && onRefused) onRefused();
        return;
    }
    pendingScene_ = std::string(name);
    pendingRefused_ = std::move(onRefused);
}

void Engine::loadSceneAsync(std::string_view name) {
    std::string file = "scenes/" + std::string(name) + ".json";
    asyncSceneName_ = std::string(name);
    // Without threads the scene is read when it is first asked for.
    const auto policy = host::threadsAvailable() ? std::launch::async : std::launch::deferred;
    // The task only reads and parses; nodes are built later in switchScene, on the thread that
    // runs the frame. Asking for another scene while a threaded read is under way waits here for
    // that read, because replacing a future from std::async blocks until its task ends.
    asyncScene_ = std::async(policy, [this, file] {
        auto parsed = std::make_shared<ParsedScene>();
        parsed->file = file;
        try {
            parsed->doc = reader().parse(*this, file);
        } catch (const LoadError& e) {
            parsed->error = e.what();
        }
        return parsed;
    });
}

bool Engine::loadSceneNow(std::string_view name) {
    return switchScene(name, nullptr);
}

// Builds the new scene completely before it touches the old one, so a LoadError returns false and
// leaves the running scene as it was. An error kept from an asynchronous read is thrown again here
// to share that path.
bool Engine::switchScene(std::string_view name, std::shared_ptr<ParsedScene> parsed) {
    std::string file = "scenes/" + std::string(name) + ".json";
    std::vector<std::unique_ptr<Node>> built;
    try {
        if (parsed && !parsed->error.empty()) throw LoadError(parsed->error);
        auto doc = parsed ? parsed->doc : reader().parse(*this, file);
        built = reader().buildScene(*this, *doc, file);
    } catch (const LoadError& e) {
        Log::warning(std::string("Scene not loaded: ") + e.what());
        return false;
    }
    // Unload: everything but the nodes kept alive.
    std::vector<std::unique_ptr<Node>> kept;
    std::vector<std::unique_ptr<Node>> old;
    for (auto& r : roots_) (r->keptAlive() ? kept : old).push_back(std::move(r));
    // The old roots are already off the list when their onDisable and onDestroy run, so a find()
    // from those hooks sees just the nodes kept alive.
    roots_ = std::move(kept);
    for (auto& n : old) destroyNodeNow(std::move(n));
    // Set between the two groups of hooks: onDestroy of the old scene still sees the old name,
    // onCreate of the new one sees the new name.
    sceneName_ = std::string(name);
    // The activation loop walks this list instead of roots_, which hooks may extend and which also
    // holds the kept nodes that are active already.
    std::vector<Node*> fresh;
    for (auto& n : built) {
        fresh.push_back(n.get());
        roots_.push_back(std::move(n));
    }
    // Creations of the whole scene run before any start (starts come in step 2).
    for (Node* n : fresh)
        if (n->activeSelf()) nodeBecameActive(*n);
    return true;
}

void Engine::performSceneChange() {
    // A wait of zero just asks for the state. Both ready and deferred pass; for a deferred read,
    // get() does the reading now, on this thread. A timeout leaves the scene for a later frame.
    if (asyncScene_.valid() &&
        asyncScene_.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
        auto parsed = asyncScene_.get();
        switchScene(asyncSceneName_, parsed);
    }
    if (pendingScene_) {
        // Name and callback are moved out before the switch, because hooks of the new scene may
        // call loadScene themselves. That request is then stored afresh and served at the end of
        // the next frame.
        std::string name = std::move(*pendingScene_);
        pendingScene_.reset();
        std::function<void()> refused = std::move(pendingRefused_);
        pendingRefused_ = nullptr;
        if (!switchScene(name, nullptr) && refused) refused();
    }
}

Node* Engine::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const bool anchored = path.front() == '/';
    if (anchored) path.remove_prefix(1);
    // For "/Canvas/Menu/Play" first is "Canvas" and rest is "Menu/Play". For "Canvas" rest is
    // empty, and below() gives the start node itself.
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    auto below = [&](Node* start) -> Node* {
        // An inactive target counts as not found, so the search goes on with the next node that
        // matches the first part.
        Node* n = rest.empty() ? start : start->find(rest);
        return n && n->activeInHierarchy() ? n : nullptr;
    };
    // Roots first: most paths start at "Canvas".
    for (const auto& r : roots_)
        if (r->name() == first && r->activeInHierarchy())
            if (Node* n = below(r.get())) return n;
    if (anchored) return nullptr;
    // Then the first part anywhere among active nodes, depth first.
    Node* found = nullptr;
    visitActive(roots_, [&](Node& n) {
        // Roots were tried above, so only nodes with a parent are looked at here.
        if (n.name() == first && n.parent()) found = below(&n);
        return found != nullptr;
    });
    return found;
}

std::vector<Node*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<Node*> out;
    visitActive(roots_, [&](Node& n) {
        if (n.tag() == tag) out.push_back(&n);
        return false;
    });
    return out;
}

Node* Engine::createNode(std::string name) {
    auto n = std::make_unique<Node>(std::move(name));
    Node* raw = n.get();
    roots_.push_back(std::move(n));
    nodeBecameActive(*raw);
    return raw;
}

// The node is put in its place before it is activated, so onCreate already sees its parent. For an
// active result, onCreate and onEnable have run by the time the pointer is returned, while onStart
// waits for stepStarts. Under an inactive parent no hook runs yet.
Node* Engine::instantiate(std::string_view templateName, Node* parent) {
    std::unique_ptr<Node> built;
    try {
        built = reader().buildTemplate(*this, templateName);
    } catch (const LoadError& e) {
        Log::warning(std::string("Template not instantiated: ") + e.what());
        return nullptr;
    }
    Node* raw = built.get();
    if (parent) {
        parent->attach(std::move(built));
        if (parent->activeInHierarchy() && raw->activeSelf()) nodeBecameActive(*raw);
    } else {
        roots_.push_back(std::move(built));
        if (raw->activeSelf()) nodeBecameActive(*raw);
    }
    return raw;
}

// Moves ownership and nothing else: no hook runs and activity is not refreshed. The same holds for
// releaseRoot, which gives null for a node that is not a root.
void Engine::takeRoot(std::unique_ptr<Node> node) {
    roots_.push_back(std::move(node));
}

std::unique_ptr<Node> Engine::releaseRoot(Node& node) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == &node) {
            std::unique_ptr<Node> n = std::move(*it);
            roots_.erase(it);
            return n;
        }
    }
    return nullptr;
}

void Engine::moveRootToEnd(Node& node) {
    auto n = releaseRoot(node);
    if (n) roots_.push_back(std::move(n));
}

bool Engine::isRoot(const Node& node) const {
    for (const auto& r : roots_)
        if (r.get() == &node) return true;
    return false;
}

// 0 stands for the first root and also for a node that is no root; isRoot tells them apart.
int Engine::rootIndex(const Node& node) const {
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == &node) return static_cast<int>(i);
    return 0;
}

// ---------------------------------------------------------------- activity

void Engine::nodeBecameActive(Node& node) {
    if (!node.activeSelf() || node.destroyed()) return;
    bool parentActive = node.parent() ? node.parent()->activeInHierarchy() : true;
    if (!parentActive) return;
    node.refreshActiveInHierarchy(true);
    node.setCreationDone();
    // Index loops: hooks may add components or children.
    for (std::size_t i = 0; i < node.components().size(); ++i) {
        Component* c = node.components()[i].get();
        if (!node.activeInHierarchy()) return;  // a hook deactivated it
        if (!c->created()) {
            // Marked before the hook runs, so that an activation caused by onCreate itself cannot
            // create the component twice.
            c->markCreated();
            if (takesPhysicsSteps(*c)) ++physicsStepUsers_;
            // Queued before onCreate, so components which that hook adds come behind this one and
            // onStart keeps the order of creation.
            pendingStarts_.push_back(c);
            c->onCreate();
        }
        // Both flags are read again after onCreate, which may have disabled the component or sent
        // onEnable already by way of setEnabled.
        if (c->enabled() && !c->enableSent() && node.activeInHierarchy()) {
            c->setEnableSent(true);
            c->onEnable();
        }
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        Node* ch = node.child(i);
        // A child that a hook has activated in the meantime is passed over.
        if (ch->activeSelf() && !ch->activeInHierarchy() && node.activeInHierarchy())
            nodeBecameActive(*ch);
    }
}

void Engine::nodeBecameInactive(Node& node) {
    // Makes a repeated call harmless and ends the descent at subtrees that are already inactive.
    if (!node.activeInHierarchy()) return;
    for (auto& s : systems_) s->nodeDeactivated(*this, node);
    // Systems are told while the node still counts as active; the components' onDisable then sees
    // it as inactive, and a nested call from that hook returns at once.
    node.refreshActiveInHierarchy(false);
    for (std::size_t i = 0; i < node.components().size(); ++i) {
        Component* c = node.components()[i].get();
        stopAllRoutines(*c);
        cancelScheduled(*c);
        if (c->enableSent()) {
            c->setEnableSent(false);
            c->onDisable();
        }
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) nodeBecameInactive(*node.child(i));
}

// enableSent keeps the two hooks in pairs. A component that disables itself in onCreate has had no
// onEnable yet, so it gets no onDisable here, and nodeBecameActive then finds it disabled and
// sends nothing either.
void Engine::componentEnabledChanged(Component& c, bool enabled) {
    if (enabled && !c.enableSent()) {
        c.setEnableSent(true);
        c.onEnable();
    } else if (!enabled && c.enableSent()) {
        c.setEnableSent(false);
        c.onDisable();
    }
}

void Engine::componentAdded(Component& c) {
    c.markCreated();
    if (takesPhysicsSteps(c)) ++physicsStepUsers_;
    pendingStarts_.push_back(&c);
    c.onCreate();
    // Read after onCreate, since that hook may have switched off the component or its node.
    if (c.enabled() && c.node()->activeInHierarchy()) {
        c.setEnableSent(true);
        c.onEnable();
    }
}

// The node stays in the tree and keeps working until destroyPending runs. If an ancestor is
// destroyed first, destroyNodeNow takes the entry out, so the pointer is not used after the node
// is gone.
void Engine::queueDestroy(Node& node) {
    pendingDestroy_.push_back(&node);
}

// Types the registry does not know may use it too. A type registered only
// after its components were created is counted on creation and not on
// forgetting: the count errs on the side of running the pass.
bool Engine::takesPhysicsSteps(const Component& c) {
    const TypeDesc* d = c.typeDesc();
    return !d || d->physicsStep;
}

// Clears what the engine keeps under this component's address, because a later component may be
// allocated at the same one. It has to run while the component is still whole: takesPhysicsSteps
// may need its dynamic type.
void Engine::forgetComponent(Component& c) {
    if (c.created() && takesPhysicsSteps(c)) --physicsStepUsers_;
    stopAllRoutines(c);
    if (scheduleEpochs_.erase(&c)) ++cancelsSinceSweep_;  // its calls are never live again
    pendingStarts_.erase(std::remove(pendingStarts_.begin(), pendingStarts_.end(), &c),
                         pendingStarts_.end());
}

void Engine::destroyNodeNow(std::unique_ptr<Node> node) {
    if (!node) return;
    // Nodes go between the steps that walk this list; it is rebuilt each step.
    frameList_.clear();
    nodeBecameInactive(*node);
    // Gathered after the onDisable hooks, so that components they added are included. The nodes
    // themselves are freed when this method returns.
    std::vector<Component*> all;
    collectComponents(*node, all);
    // A component whose node was never active has had no onCreate and so gets no onDestroy.
    for (Component* c : all)
        if (c->created()) c->onDestroy();
    // A separate loop, so that routines and calls started by any onDestroy in the subtree are
    // cleared as well.
    for (Component* c : all) forgetComponent(*c);
    // Nodes queued for destruction inside this subtree go with it.
    pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(),
                                         [&](Node* n) { return n->isDescendantOf(node.get()); }),
                          pendingDestroy_.end());
}

// Takes in inactive nodes and disabled components too, parents before children; callers check
// activity themselves.
void Engine::collectComponents(Node& node, std::vector<Component*>& out) const {
    for (const auto& c : node.components()) out.push_back(c.get());
    for (const auto& ch : node.children()) collectComponents(*ch, out);
}

// Each entry is popped before its node is destroyed, since destroyNodeNow edits the same list.
// Nodes that the hooks queue meanwhile are handled by this loop too.
void Engine::destroyPending() {
    while (!pendingDestroy_.empty()) {
        Node* n = pendingDestroy_.back();
        pendingDestroy_.pop_back();
        destroyNodeNow(n->detach());
    }
}

// ---------------------------------------------------------------- routines

void Engine::startRoutine(Component& owner, Routine routine, std::string_view name) {
    // From here the engine owns the coroutine frame and has to destroy it. A routine that has
    // already run to its end is freed at once and gets no slot.
    Routine::Handle h = routine.release();
    if (!h) return;
    if (h.done()) {
        h.destroy();
        return;
    }
    routines_.push_back({&owner, std::string(name), h});
}

// Stops every routine of the owner with this name. The slots stay in the list until sweepRoutines,
// because a pass in resumeRoutines may still hold pointers to them.
void Engine::stopRoutine(Component& owner, std::string_view name) {
    for (auto& r : routines_)
        if (r.owner == &owner && !r.dead && r.name == name) kill(r);
}

void Engine::stopAllRoutines(Component& owner) {
    for (auto& r : routines_)
        if (r.owner == &owner) kill(r);
}

void Engine::kill(RoutineSlot& r) {
    r.dead = true;
    // A routine that stops itself is destroyed once it has suspended.
    if (!r.running && r.handle) {
        r.handle.destroy();
        r.handle = nullptr;
    }
}

bool Engine::isRoutineRunning(const Component& owner, std::string_view name) const {
    for (const auto& r : routines_)
        if (r.owner == &owner && !r.dead && r.name == name) return true;
    return false;
}

std::size_t Engine::routineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const RoutineSlot& r) { return !r.dead; }));
}

void Engine::sweepRoutines() {
    routines_.remove_if([](const RoutineSlot& r) { return r.dead && !r.running; });
}

void Engine::resume(RoutineSlot& slot) {
    slot.running = true;
    slot.handle.resume();
    slot.running = false;
    // Either the body has finished or it was stopped while running, when kill() could only mark
    // it. With running off again, this second kill() can destroy the frame.
    if (slot.dead || slot.handle.done()) {
        slot.dead = false;
        kill(slot);
    }
}

void Engine::resumeRoutines(WaitKind kind) {
    // Collected first, so that a routine started or waiting anew during the pass is not resumed by
    // it. The pointers hold because list elements do not move when others are added.
    std::vector<RoutineSlot*> due;
    for (auto& r : routines_) {
        if (r.dead) continue;
        const WaitRequest& w = r.handle.promise().wait;
        if (w.kind != kind) continue;
        bool ready = false;
        switch (kind) {
            case WaitKind::Seconds:
                // A wait begun in this frame is not due in it, even for zero seconds. The epsilon
                // covers rounding: an until of 1.5 is due at 1.4999995, because 1.5000005 is
                // compared.
                ready = w.frame < clock_.frame && clock_.time + kTimeEpsilon >= w.until;
                break;
            case WaitKind::NextFrame:
                ready = w.frame < clock_.frame;
                break;
            case WaitKind::EndOfFrame:
                ready = true;
                break;
            case WaitKind::PhysicsStep:
                // The step count is raised before this pass, so a wait that noted step 4 is
                // resumed in step 5 and not in the step it began in.
                ready = w.physicsStep < clock_.physicsSteps;
                break;
            case WaitKind::None:
                break;
        }
        if (ready) due.push_back(&r);
    }
    for (RoutineSlot* r : due) {
        // A routine resumed earlier in this pass may have stopped this one.
        if (r->dead) continue;
        if (r->handle.promise().targetsAlive())
            resume(*r);
        else
            kill(*r);  // a node it was given is gone: it ends where it waits
    }
    sweepRoutines();
}

void Engine::schedule(Component& owner, std::string_view method, float seconds) {
    // Each call carries its owner's epoch at the time it was made and is live while the two match.
    // With calls made in epoch 7, a cancel moves the owner to, say, 8: the old calls no longer
    // match, and new ones carry 8. Due times follow the scaled clock, so a scale of 0 holds them
    // back.
    auto [it, fresh] = scheduleEpochs_.try_emplace(&owner, 0);
    // An epoch never used before, so calls left by a destroyed component at
    // the same address stay cancelled.
    if (fresh) it->second = ++lastScheduleEpoch_;
    scheduled_.push_back(
        {&owner, std::string(method), clock_.time + seconds, scheduleSeq_++, it->second});
}

void Engine::cancelScheduled(Component& owner) {
    // A new epoch cancels all the owner's calls at once, without a search
    // (fish cancel at every border contact). They leave the list when due,
    // or in a sweep once cancellations pile up.
    auto it = scheduleEpochs_.find(&owner);
    if (it == scheduleEpochs_.end()) return;
    it->second = ++lastScheduleEpoch_;
    ++cancelsSinceSweep_;
}

// The owner is used here as a key and is not dereferenced, so this may be asked about calls of a
// component that is already destroyed. stepScheduled relies on that before it touches the owner.
bool Engine::isLive(const ScheduledCall& s) const {
    if (s.dead) return false;
    auto it = scheduleEpochs_.find(s.owner);
    return it != scheduleEpochs_.end() && it->second == s.epoch;
}

bool Engine::isScheduled(const Component& owner, std::string_view method) const {
    for (const auto& s : scheduled_)
        if (s.owner == &owner && s.method == method && isLive(s)) return true;
    return false;
}

void Engine::stepScheduled() {
    // Calls made during this pass wait for the next one: only those listed
    // now can be due. Cancelled calls not yet due are looked for now and
    // then, often enough to keep them from outnumbering the live ones.
    bool sweep = cancelsSinceSweep_ > scheduled_.size() / 2;
    // With 10 calls listed, a sixth cancellation since the last sweep starts one; five do not.
    if (sweep) cancelsSinceSweep_ = 0;
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < scheduled_.size(); ++i) {
        ScheduledCall& s = scheduled_[i];
        if (s.dead) continue;
        // Due calls are not checked for being live yet, since one that runs earlier in this pass
        // can still cancel them.
        if (clock_.time + kTimeEpsilon >= s.due)
            due.push_back(i);
        else if (sweep && !isLive(s))
            s.dead = true;
    }
    // Earliest first; calls due at the same time in the order they were made.
    std::sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
        const ScheduledCall &x = scheduled_[a], &y = scheduled_[b];
        return x.due < y.due || (x.due == y.due && x.seq < y.seq);
    });
    // Indices stay valid: until the erase below the list only grows.
    for (std::size_t i : due) {
        ScheduledCall& s = scheduled_[i];
        bool live = isLive(s);  // an earlier call may have cancelled it
        // Marked before the call, so the method does not find itself still scheduled and can
        // schedule itself again.
        s.dead = true;
        if (!live) continue;
        Component* owner = s.owner;
        std::string method = s.method;  // the call may schedule more and move the list
        owner->call(method);
    }
    // Drop the dead calls by moving the last one into each gap: the list's
    // order does not matter, and keeping it would move every call behind a gap.
    for (std::size_t i = 0; i < scheduled_.size();) {
        if (!scheduled_[i].dead) {
            ++i;
            continue;
        }
        // In A, x, B, C with x dead, C takes the place of x and the list becomes A, C, B. The
        // index stays put, so the moved call is checked as well. The test avoids moving the last
        // entry onto itself.
        if (i + 1 < scheduled_.size()) scheduled_[i] = std::move(scheduled_.back());
        scheduled_.pop_back();
    }
}

// ---------------------------------------------------------------- the frame

void Engine::forEachLiveComponent(const std::function<void(Component&)>& fn) {
    std::vector<Component*> all;
    for (auto& r : roots_)
        if (r->activeInHierarchy()) collectComponents(*r, all);
    // Gathered first because the callback may change the tree. Disabled components are told too;
    // they just have to be created and on an active node.
    for (Component* c : all)
        if (c->created() && c->node()->activeInHierarchy()) fn(*c);
}

void Engine::sendPause(bool paused) {
    forEachLiveComponent([paused](Component& c) { c.onPause(paused); });
}

void Engine::sendFocus(bool focused) {
    forEachLiveComponent([focused](Component& c) { c.onFocus(focused); });
}

void Engine::stepInput() {
    if (frontEnd_) frontEnd_->pollInput(*this);
    // One bit per key: with 0011 held before and 0110 now, 0100 went down and 0001 went up.
    input_.keysDown = input_.keys & ~input_.prevKeys;
    input_.keysUp = input_.prevKeys & ~input_.keys;
    input_.prevKeys = input_.keys;
    input_.cancelThisFrame = input_.cancelPressed || input_.keyWentDown(Key::Escape) ||
                             input_.keyWentDown(Key::Backspace);
    // Cleared once it is taken over, so one request for cancel counts in a single frame.
    input_.cancelPressed = false;
    // Keys may move and press the pointer (the focus) before its edges count.
    for (auto& s : systems_) s->input(*this);
    input_.wentDown = input_.held && !input_.prevHeld;
    input_.wentUp = !input_.held && input_.prevHeld;
    input_.prevHeld = input_.held;
    input_.scrollThisFrame = input_.scrollPending;
    input_.scrollPending = 0;
    const bool touched = input_.held || input_.wentUp || input_.keys != 0 || input_.keysUp != 0 ||
                         input_.cancelThisFrame || input_.scrollThisFrame != 0 ||
                         input_.pointer != restPointer_;
    restPointer_ = input_.pointer;
    // Counts unscaled time, so the rest without input goes on even while the game's clock is
    // slowed or stopped.
    clock_.sinceInput = touched ? 0 : clock_.sinceInput + clock_.unscaledDelta;
    // Stays at 1 until kRestSeconds have passed without input, then falls evenly to 0 over
    // kSettleSeconds; halfway through that stretch it is 0.5. The clamp holds it at 1 before and
    // at 0 after.
    clock_.ambientPace = std::clamp(
        1 - static_cast<float>(clock_.sinceInput - Time::kRestSeconds) / Time::kSettleSeconds, 0.0f,
        1.0f);
}

void Engine::stepStarts() {
    // Index loop: a start may activate nodes whose components start too.
    std::vector<Component*> waiting;
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        if (c->started()) continue;
        if (c->isActiveAndEnabled()) {
            c->markStarted();
            c->onStart();
        } else {
            // Kept in order for later frames, until it is enabled and on an active node. Replacing
            // the list below drops those that have started.
            waiting.push_back(c);
        }
    }
    pendingStarts_ = std::move(waiting);
}

void Engine::stepPhysics() {
    // Time left over carries on to the next frame: with a fixedDelta of 0.02 and a delta of 0.05,
    // two steps run and about 0.01 remains.
    clock_.physicsAccumulator += clock_.delta;
    while (clock_.physicsAccumulator + kTimeEpsilon >= clock_.fixedDelta) {
        clock_.physicsAccumulator -= clock_.fixedDelta;
        // The epsilon can let a step run slightly early, which leaves a tiny negative rest.
        if (clock_.physicsAccumulator < 0) clock_.physicsAccumulator = 0;
        clock_.physicsSteps++;
        clock_.inPhysicsStep = true;
        // Pointer movement since the last step. When two steps fall in one frame, the first gets
        // all of it and the second gets zero, unless the pointer is changed in between.
        input_.axes = input_.pointer - input_.pointerAtLastPhysicsStep;
        input_.pointerAtLastPhysicsStep = input_.pointer;
        // Most scenes have no component using the step: skip walking them all.
        if (physicsStepUsers_ > 0) {
            frameList_.clear();
            for (auto& r : roots_)
                if (r->activeInHierarchy()) collectComponents(*r, frameList_);
            for (std::size_t i = 0; i < frameList_.size(); ++i) {
                Component* c = frameList_[i];
                if (c && c->started() && c->isActiveAndEnabled()) c->onPhysicsStep();
            }
        }
        for (auto& s : systems_) s->physicsStep(*this);
        resumeRoutines(WaitKind::PhysicsStep);
        clock_.inPhysicsStep = false;
    }
}

void Engine::stepFrameCalls() {
    frameList_.clear();
    for (auto& r : roots_)
        if (r->activeInHierarchy()) collectComponents(*r, frameList_);
    // The size is read again on each turn: destroyNodeNow clears the list, which ends the walk
    // before a freed component is touched. Components added by a hook are not in the list and get
    // their first onFrame in a later frame.
    for (std::size_t i = 0; i < frameList_.size(); ++i) {
        Component* c = frameList_[i];
        if (c && c->started() && c->isActiveAndEnabled()) c->onFrame();
    }
}

void Engine::runFrame(float seconds) {
    if (seconds < 0) seconds = 0;
    // Limits what one long stall can bring, above all the number of physics steps to catch up on.
    if (seconds > Time::kMaxFrameTime) seconds = Time::kMaxFrameTime;
    inFrame_ = true;
    // The clock moves before any step, so waits noted in the last frame now compare as older.
    clock_.frame++;
    clock_.unscaledDelta = seconds;
    clock_.unscaledTime += seconds;
    clock_.delta = seconds * clock_.scale;
    clock_.time += clock_.delta;

    App::reapHelpers();
    stepInput();                               // 1
    stepStarts();                              // 2
    stepPhysics();                             // 3
    for (auto& s : systems_) s->touch(*this);  // 4
    stepFrameCalls();                          // 5
    stepScheduled();                           // 6
    // After scheduled calls, so routines see their effects. A routine resumed here that then waits
    // for the next frame is not resumed again by the pass below.
    resumeRoutines(WaitKind::Seconds);
    resumeRoutines(WaitKind::NextFrame);
    for (auto& s : systems_) s->animate(*this);  // 7
    if (frontEnd_) frontEnd_->draw(*this);       // 8
    resumeRoutines(WaitKind::EndOfFrame);        // 9
    for (auto& s : systems_) s->frameEnd(*this);
    // Removal waits until all passes are over. Queued nodes go before the scene change, and the
    // sweep comes last to drop the routine slots that both have ended.
    destroyPending();
    performSceneChange();
    sweepRoutines();
    // Still set during the scene change, so a loadScene from a hook of the new scene is put off
    // and does not switch in the middle of a switch.
    inFrame_ = false;
}

}  // namespace ff
