/*
 * Builds each scene file, and each template that no scene embeds, and walks the resulting nodes to
 * confirm that what their components look up, copy and animate exists. checkAssets() drives it: it
 * loads the start scene for the nodes that outlive it, checks the scenes while noting the
 * templates they embed, then checks the remaining templates alone. A Checker does the walk for one
 * file and starts another for each template copy that code would make. Findings, together with the
 * engine's load warnings, gather in one list of problems, which loses its duplicates at the end.
 */
#include "platform/check/asset_check.h"

#include <filesystem>
#include <memory>
#include <set>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/node.h"
#include "platform/scene/registry.h"
#include "platform/scene_file/scene_loader.h"
#include "platform/storage/assets.h"

namespace ff {
namespace {

using Nodes = std::vector<const Node*>;

// A function-local static exists from its first use, so checks can be registered during static
// initialisation in any order.
std::vector<ContentCheck>& contentChecks() {
    static std::vector<ContentCheck> checks;
    return checks;
}

// The names of the .json files in one asset folder, across all roots.
std::set<std::string> assetNames(const Engine& engine, const std::string& folder) {
    std::set<std::string> names;
    // With an error code, a root that lacks this folder yields an empty range instead of throwing.
    std::error_code ec;
    for (const std::string& root : engine.assetRoots())
        for (const auto& e : std::filesystem::directory_iterator(root + "/" + folder, ec))
            if (e.path().extension() == ".json") names.insert(e.path().stem().string());
    return names;
}

// The templates a file embeds, and those they embed in turn.
void embeddedTemplates(Engine& engine, const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_array()) {
        for (const auto& e : j) embeddedTemplates(engine, e, out);
        return;
    }
    if (!j.is_object()) return;
    for (const auto& [key, value] : j.items()) {
        // Only a text value names a template; a "template" key holding an object or array is
        // searched like any other value.
        if (key == "template" && value.is_string()) {
            // A name already in the set has been followed before. Skipping it also ends the
            // recursion when templates embed each other.
            if (!out.insert(value.get<std::string>()).second) continue;
            try {
                embeddedTemplates(
                    engine,
                    *SceneLoader::parse(engine, "templates/" + value.get<std::string>() + ".json"),
                    out);
            } catch (const LoadError&) {
                // reported where the template is loaded
            }
        } else {
            embeddedTemplates(engine, value, out);
        }
    }
}

// Visits a node before its children. The visitor is taken by reference, so one lambda and its
// captures serve the whole tree.
template <class Visit>
void visitTree(const Node& n, Visit& visit) {
    visit(n);
    for (const auto& c : n.children()) visitTree(*c, visit);
}

// Engine::find's rule over every node, active or not: the first part is a
// root, or else any node below one ("PopUpRate/AnimationHolder").
bool inScene(const Nodes& roots, std::string_view path) {
    // A leading slash restricts the first part to the roots themselves.
    const bool anchored = !path.empty() && path.front() == '/';
    if (anchored) path.remove_prefix(1);
    // "PopUpRate/AnimationHolder" splits at index 9 into first "PopUpRate" and rest
    // "AnimationHolder"; a path without a slash leaves rest empty, and the name alone decides.
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    bool found = false;
    auto below = [&](const Node& n) {
        if (n.name() == first && (rest.empty() || n.find(rest))) found = true;
    };
    for (const Node* r : roots) below(*r);
    if (found || anchored) return found;
    // Starts at the children, because the roots themselves were tried just before.
    auto anyDepth = [&](const Node& n) {
        for (const auto& c : n.children()) visitTree(*c, below);
    };
    for (const Node* r : roots) anyDepth(*r);
    return found;
}

std::string describeLink(const NodeLink& l, const Node& start) {
    std::string target = "'" + l.path + "'";
    // Without a path the link goes by child indexes: {0, 2} reads "child 0 2".
    if (l.path.empty()) {
        target = "child";
        for (std::size_t i : l.children) target += " " + std::to_string(i);
    }
    switch (l.from) {
        case NodeLink::From::Scene:
            return "looks up " + target + " in the scene" +
                   (l.field.empty() ? "" : " (field '" + l.field + "' is empty)");
        case NodeLink::From::Own:
            return "looks up " + target + " below its node";
        case NodeLink::From::Field:
            break;
    }
    return "looks up " + target + " below '" + start.path() + "' of field '" + l.field + "'";
}

// Whether an animation event's argument reaches the method as given: bools
// and numbers convert among themselves, text does not; no argument is the
// method's default.
bool argumentFits(ArgKind kind, const Value& arg) {
    if (kind == ArgKind::None || std::holds_alternative<std::monostate>(arg)) return true;
    if (kind == ArgKind::Node) return false;  // events carry no nodes
    // Fits when both sides are text or neither is: the int 1 suits a Float method (false ==
    // false), but the text "1" does not suit an Int one (true == false).
    return std::holds_alternative<std::string>(arg) == (kind == ArgKind::String);
}

// Checks the nodes of one file, or of one template copy, against the roots of the scene they would
// live in. It owns no nodes, so the caller must keep both sets alive until check() returns.
class Checker {
  public:
    // `scene`: the scene's name, empty for a template on its own.
    Checker(Engine& engine, std::vector<std::string>& problems, std::string file, std::string scene,
            Nodes sceneRoots)
        : engine_(engine),
          problems_(problems),
          file_(std::move(file)),
          scene_(std::move(scene)),
          sceneRoots_(std::move(sceneRoots)) {}

    // `own`: the roots the file built.
    void check(const Nodes& own) {
        auto visit = [&](const Node& n) {
            for (const auto& c : n.components()) {
                // Climbs the base types too, so that links declared by a base class are checked
                // for each derived component. A component without a type description skips the
                // loop.
                for (const TypeDesc* d = c->typeDesc(); d; d = d->base) {
                    for (const NodeLink& l : d->links) checkLink(*c, d->name, l);
                    for (const TemplateLink& t : d->templates) checkCopies(*c, d->name, t);
                    for (const auto& fieldCheck : d->checks)
                        for (const std::string& p : fieldCheck(*c))
                            report(*c->node(), d->name + ": " + p);
                }
                // Tracks and event arguments depend only on the template's own nodes, so they are
                // not checked again for a copy.
                if (copy_) continue;
                if (const auto* a = dynamic_cast<const Animator*>(c.get())) {
                    checkTracks(*a);
                    checkEventArguments(*a);
                }
            }
        };
        for (const Node* r : own) visitTree(*r, visit);
    }

  private:
    // A template on its own has no scene: links into one wait for the
    // scenes that embed it.
    void checkLink(const Component& c, const std::string& type, const NodeLink& l) {
        // A link bound to a named scene counts only there; one without a scene name applies
        // everywhere.
        if (!l.scene.empty() && l.scene != scene_) return;
        // A copy's own links were checked with the template itself.
        if (copy_ && l.from != NodeLink::From::Scene) return;
        // No starting nodes means nothing to check. That holds for links into the scene as well,
        // although their search does not begin at the starting node.
        for (const Node* start : l.starts(c)) {
            bool found = false;
            if (l.from == NodeLink::From::Scene) {
                if (scene_.empty()) return;
                found = inScene(sceneRoots_, l.path);
            } else {
                found = (l.path.empty() ? start->descendant(l.children) : start->find(l.path)) !=
                        nullptr;
            }
            if (!found)
                report(*c.node(), type + " " + describeLink(l, *start) + ", which is not there");
        }
    }

    // A copy lands in the scene: its links into the scene must hold there.
    void checkCopies(const Component& c, const std::string& type, const TemplateLink& t) {
        if (scene_.empty()) return;
        for (const std::string& name : t.names(c)) {
            // Several components may name the same template; only the first is followed, or
            // reported if the file is missing.
            if (name.empty() || !copied_.insert(name).second) continue;
            const std::string file = "templates/" + name + ".json";
            // Tested here so that the message can name the component and field; the handler below
            // drops load errors without a word.
            if (!Assets::exists(file)) {
                report(*c.node(), type + " copies template '" + name + "' (field '" + t.field +
                                      "'), which does not exist");
                continue;
            }
            std::unique_ptr<Node> copy;
            try {
                copy = SceneLoader::buildTemplate(engine_, name);
            } catch (const LoadError&) {
                continue;  // reported with the template itself
            }
            // The copy is not added to the roots it is checked against, so its links into the
            // scene must be met by the scene's nodes or the kept-alive ones, not by the copy
            // itself.
            Checker inScene(engine_, problems_, file + " as copied into " + file_, scene_,
                            sceneRoots_);
            inScene.copy_ = true;
            inScene.check({copy.get()});
        }
    }

    // Paths are resolved from the animator's node. A track with an empty path needs no lookup, and
    // an animator without a controller has nothing to check.
    void checkTracks(const Animator& a) {
        const AnimatorController* ctl = a.controller().get();
        if (!ctl) return;
        for (const AnimatorState& s : ctl->states)
            for (const AnimationTrack& t : s.tracks)
                if (!t.path.empty() && !a.node()->find(t.path))
                    report(*a.node(), "state '" + s.name + "' (" + ctl->file + ") animates '" +
                                          t.path + "', which is not there");
    }

    void checkEventArguments(const Animator& a) {
        const AnimatorController* ctl = a.controller().get();
        if (!ctl) return;
        for (const AnimatorState& s : ctl->states)
            for (const AnimationEvent& e : s.events) {
                // One component on the animator's own node that has the method and can take the
                // argument is enough. If none has the method, the event is reported as well.
                bool fits = false;
                for (const auto& c : a.node()->components()) {
                    const TypeDesc* d = c->typeDesc();
                    const MethodDesc* m = d ? d->method(e.method) : nullptr;
                    fits |= m && argumentFits(m->arg, e.arg);
                }
                if (!fits)
                    report(*a.node(), "event '" + e.method + "' of state '" + s.name + "' (" +
                                          ctl->file +
                                          ") passes an argument its method cannot take");
            }
    }

    void report(const Node& n, const std::string& what) {
        problems_.push_back(file_ + ": node '" + n.path() + "': " + what);
    }

    Engine& engine_;
    // The caller's list, shared with the Checkers made for copies, so their findings land in the
    // same order as they are found.
    std::vector<std::string>& problems_;
    std::string file_;
    std::string scene_;
    Nodes sceneRoots_;
    std::set<std::string> copied_;
    // Set after construction and before check(), which reads it for each component.
    bool copy_ = false;  // a template copy made by code
};

// The pointers are borrowed from the engine and are good only while it holds those roots.
Nodes keptAlive(const Engine& engine) {
    Nodes out;
    for (const auto& r : engine.roots())
        if (r->keptAlive()) out.push_back(r.get());
    return out;
}

void checkScene(Engine& engine, const std::string& name, const Nodes& lifelong,
                std::set<std::string>& embedded, std::vector<std::string>& problems) {
    const std::string file = "scenes/" + name + ".json";
    // Declared outside the try block because the plain pointers gathered below refer to these
    // nodes until the last content check has run.
    std::vector<std::unique_ptr<Node>> built;
    try {
        auto doc = SceneLoader::parse(engine, file);
        // Collected before the build, so a scene that then fails to build still claims its
        // templates. Otherwise they would be checked alone, without the scene's nodes they may
        // refer to.
        embeddedTemplates(engine, *doc, embedded);
        built = SceneLoader::buildScene(engine, *doc, file);
    } catch (const LoadError& e) {
        problems.push_back(e.what());
        // A scene that fails to load adds this one error; neither the walk nor the content checks
        // run for it.
        return;
    }
    // With 1 lifelong root and 3 built ones, `all` holds 4 and `own` 3: lookups search the 4, but
    // only the 3 are walked.
    Nodes own, all = lifelong;
    for (const auto& r : built) own.push_back(r.get());
    all.insert(all.end(), own.begin(), own.end());
    Checker(engine, problems, file, name, all).check(own);
    for (const ContentCheck& check : contentChecks()) check(file, own, problems);
}

// Each line once, in the order found: a missing picture of a template
// shows in every copy.
std::vector<std::string> once(const std::vector<std::string>& lines) {
    std::set<std::string> seen;
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (seen.insert(l).second) out.push_back(l);
    return out;
}

void checkTemplate(Engine& engine, const std::string& name, std::vector<std::string>& problems) {
    std::unique_ptr<Node> root;
    try {
        root = SceneLoader::buildTemplate(engine, name);
    } catch (const LoadError& e) {
        problems.push_back(e.what());
        return;
    }
    // The empty scene name makes the Checker pass over links into a scene and copies made by code,
    // leaving those within the template.
    Checker(engine, problems, "templates/" + name + ".json", {}, {root.get()}).check({root.get()});
}

}  // namespace

// Register before checkAssets() runs. A check must not add another while it runs, since growing
// the vector would invalidate the loop over it.
void addContentCheck(ContentCheck check) {
    contentChecks().push_back(std::move(check));
}

std::vector<std::string> checkAssets(Engine& engine, std::string_view startScene) {
    std::vector<std::string> problems;
    // Attached before the first load, so that the start scene's warnings are caught too.
    engine.collectLoadWarnings(&problems);
    const std::set<std::string> scenes = assetNames(engine, "scenes");
    // A start scene that does not load is reported with the others below.
    if (scenes.count(std::string(startScene))) engine.loadSceneNow(startScene);
    // Taken after the start scene has loaded; if there is no such scene, only roots the engine
    // already held can count.
    const Nodes lifelong = keptAlive(engine);
    // Filled by the scene loop and read by the template loop, so all scenes must come first: a
    // template embedded only by the last one would otherwise be checked alone.
    std::set<std::string> embedded;
    for (const std::string& s : scenes) checkScene(engine, s, lifelong, embedded, problems);
    // A template a scene embeds was checked there, where its references to
    // the scene's nodes resolve; the others are made by code, on their own.
    for (const std::string& t : assetNames(engine, "templates"))
        if (!embedded.count(t)) checkTemplate(engine, t, problems);
    for (const ContentCheck& check : contentChecks()) check({}, {}, problems);
    // The list is local, so the engine must let go of its address before this function returns.
    engine.collectLoadWarnings(nullptr);
    return once(problems);
}

}  // namespace ff
