/*
 * Turns JSON documents into node trees. Parsed documents are cached and shared; each build gets
 * its own LoadContext and a Builder, which descends through the document, makes nodes, applies
 * keys and expands templates. The context carries the node path, field name and reference base for
 * the current spot, so the Builder updates them on the way down and restores or clears them on the
 * way back. Deferred work runs after the whole tree is built.
 */
#include "platform/scene_file/scene_loader.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/scene/component.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/node.h"
#include "platform/scene/registry.h"
#include "platform/storage/assets.h"

namespace ff {
namespace {

using nlohmann::json;

// Bounds embeds inside embeds: the 17th open level fails. Chains of base templates are not counted
// here; the building list guards those.
constexpr int kMaxTemplateDepth = 16;

// The value a string "$name" asks for; params.end() for any other value.
json::const_iterator valueFor(const json& j, const json& params) {
    // The whole string after '$' is the name: "$title" looks up "title", while "My $title" stays
    // plain text. A name without a value also gives params.end(), so its string is left as
    // written.
    if (!j.is_string() || !j.get_ref<const std::string&>().starts_with('$')) return params.end();
    return params.find(j.get_ref<const std::string&>().substr(1));
}

// Puts each given value in place of the strings "$name" that name it; an
// entry of a list whose value is a list puts that list's entries there.
void substitute(json& j, const json& params, std::set<std::string>& used) {
    if (auto it = valueFor(j, params); it != params.end()) {
        used.insert(it.key());
        // The value goes in as it is and is not searched for further "$name" strings, so values
        // that name each other cannot loop.
        j = *it;
    } else if (j.is_array()) {
        // The list is rebuilt because an entry can grow into several: ["a", "$rest"] with rest =
        // ["b", "c"] becomes ["a", "b", "c"]. An empty list removes the entry.
        json entries = json::array();
        for (json& v : j) {
            auto entry = valueFor(v, params);
            if (entry == params.end() || !entry->is_array()) {
                substitute(v, params, used);
                entries.push_back(std::move(v));
                continue;
            }
            used.insert(entry.key());
            entries.insert(entries.end(), entry->begin(), entry->end());
        }
        j = std::move(entries);
    } else if (j.is_object()) {
        for (json& v : j) substitute(v, params, used);
    }
}

// Serves one load. A failure throws past the code that unwinds depth and building, so a Builder
// must not be used again after one.
struct Builder {
    Engine& engine;
    LoadContext& ctx;
    int depth = 0;
    std::vector<std::string> building;  // template files being built, outermost first

    // With a parent, the parent takes ownership and the result is nullptr; without one, the caller
    // gets the node.
    std::unique_ptr<Node> build(const json& j, Node* parent) {
        if (!j.is_object()) ctx.fail("expected a node object");
        if (j.contains("template")) return instantiateTemplate(j, parent);
        if (!j.contains("name") || !j["name"].is_string()) ctx.fail("node without a name");
        auto node = std::make_unique<Node>(j["name"].get<std::string>());
        Node* raw = node.get();
        // Attached before its keys are applied, so that raw->path() includes the ancestors and a
        // rect can depend on its parent. raw stays valid, since moving the pointer does not move
        // the node.
        if (parent) parent->attach(std::move(node));
        std::string saved = ctx.nodePath;
        ctx.nodePath = raw->path();
        apply(*raw, j, /*merge=*/false);
        ctx.nodePath = saved;
        return parent ? nullptr : std::move(node);
    }

    // Builds the template first and then applies the embedding object's keys to the same root, so
    // the outer values win. Ownership works as in build().
    std::unique_ptr<Node> instantiateTemplate(const json& j, Node* parent) {
        if (!j["template"].is_string()) ctx.fail("template name must be a string");
        if (++depth > kMaxTemplateDepth) ctx.fail("templates nested too deeply");
        std::string name = j["template"].get<std::string>();
        Node* savedBase = ctx.base;
        std::string savedPath = ctx.nodePath;

        // The template's name serves as the node's name until the template or the embedding object
        // sets one.
        auto root = std::make_unique<Node>(name);
        Node* raw = root.get();
        std::unique_ptr<Node> owned;
        if (parent)
            parent->attach(std::move(root));
        else
            owned = std::move(root);
        json params = j.value("params", json::object());
        if (!params.is_object()) ctx.fail("params must map names to values");
        std::set<std::string> used;
        // A template may embed itself below (say, through a use's params): only
        // the files it builds on count as its loop, and the depth bounds the rest.
        std::vector<std::string> outer = std::exchange(building, {});
        applyTemplate(*raw, name, params, used);
        building = std::move(outer);
        // used collects names across the whole chain of base templates, so a parameter that just a
        // base asks for is accepted. One that nothing asked for is an error, which catches
        // misspelt names.
        for (auto& [key, value] : params.items())
            if (!used.contains(key))
                ctx.fail("template " + name + " has no parameter '" + key + "'");

        // Then the embedding node's overrides, in the outer context.
        ctx.base = savedBase;
        // Read again because the template may have renamed the root.
        ctx.nodePath = raw->path();
        apply(*raw, j, true);
        ctx.nodePath = savedPath;
        --depth;
        return owned;
    }

    // Builds a template's tree onto `root`, its base template's first, with references
    // relative to that root and `params` put in for its "$name" strings.
    void applyTemplate(Node& root, const std::string& name, const json& params,
                       std::set<std::string>& used) {
        // Calls itself for the base template before applying its own keys, so the tree grows from
        // the innermost base outwards on one root.
        std::string file = "templates/" + name + ".json";
        ctx.nodePath = file;
        // If A builds on B and B on A, the second opening of A fails here, before any endless
        // recursion.
        for (const std::string& open : building)
            if (open == file) ctx.fail("the template builds on itself");
        auto doc = SceneLoader::parse(engine, file);
        if (!doc->is_object()) ctx.fail("a template must be a node object");
        // Its own params are its defaults, or its values for its base; its use's win.
        json defaults = doc->value("params", json::object());
        if (!defaults.is_object()) ctx.fail("params must map names to values");
        // Defaults {"w": 1, "h": 2} with params {"h": 5} give {"w": 1, "h": 5}.
        json values = defaults;
        values.update(params);
        // A default may ask for the template's other values, once.
        const json given = values;
        // With title "Shop", a default "$title" becomes "Shop". Reading from the snapshot keeps
        // the result independent of key order. Values given by the use are left alone, so a
        // "$name" inside them is not filled in here.
        for (auto& [key, value] : defaults.items())
            if (!params.contains(key)) substitute(values[key], given, used);
        if (!values.empty()) {
            // The parsed document is shared through the cache, so the values go into a copy.
            auto filled = std::make_shared<json>(*doc);
            // Removed before the substitution: otherwise strings in the defaults would count as
            // uses of a parameter, and apply() would reject the key in a template without a base.
            filled->erase("params");
            substitute(*filled, values, used);
            doc = filled;
        }
        if (doc->contains("name") && (*doc)["name"].is_string())
            root.setName((*doc)["name"].get<std::string>());
        building.push_back(file);
        bool derived = doc->contains("template");
        if (derived) {
            // Read after the substitution, so a parameter can choose the base template.
            const json& base = (*doc)["template"];
            if (!base.is_string()) ctx.fail("template name must be a string");
            // Passes values, not params, so this level's defaults reach the base as given values
            // and override its defaults.
            applyTemplate(root, base.get<std::string>(), values, used);
            // Messages about this level name its own root, not the base's.
            if (doc->contains("name") && (*doc)["name"].is_string())
                root.setName((*doc)["name"].get<std::string>());
        }
        ctx.base = &root;
        ctx.nodePath = file + ":" + root.path();
        // On top of a base, components merge into those already there. Without one each entry adds
        // its own, so a list may hold two of the same type.
        apply(root, *doc, derived);
        building.pop_back();
    }
    // Sets every key of j on the node. merge says whether a component entry may change an existing
    // component of its type; children are appended either way.
    void apply(Node& node, const json& j, bool merge) {
        // nlohmann::json keeps object keys sorted, so the order in the file has no effect:
        // children come before components, and components before rect. Work that depends on other
        // keys must wait until after the loop.
        for (auto& [key, value] : j.items()) {
            if (key == "name") {
                if (!value.is_string()) ctx.fail("name must be a string");
                node.setName(value.get<std::string>());
                // Keeps later messages in step with the new name.
                ctx.nodePath = node.path();
            } else if (key == "tag") {
                if (!value.is_string()) ctx.fail("tag must be a string");
                node.setTag(value.get<std::string>());
            } else if (key == "active") {
                if (!value.is_boolean()) ctx.fail("active must be true or false");
                node.setActive(value.get<bool>());
            } else if (key == "template" || key == "position" || key == "patch" ||
                       (key == "params" && j.contains("template"))) {
                // handled in order below
            } else if (key == "rotation") {
                // A plain number turns about z: 90 means (0, 0, 90).
                node.setLocalEulerAngles(value.is_number() ? Vec3{0, 0, value.get<float>()}
                                                           : detail::vector(value, ctx, 3, 3, {}));
            } else if (key == "scale") {
                // A plain number scales x and y and leaves z at 1.
                node.setLocalScale(value.is_number()
                                       ? Vec3{value.get<float>(), value.get<float>(), 1}
                                       : detail::vector(value, ctx, 2, 3, {1, 1, 1}));
            } else if (key == "rect") {
                applyRect(node, value);
            } else if (key == "components") {
                if (!value.is_array()) ctx.fail("components must be a list");
                for (const json& c : value) addComponent(node, c, merge);
            } else if (key == "children") {
                if (!value.is_array()) ctx.fail("children must be a list");
                std::string saved = ctx.nodePath;
                for (const json& c : value) build(c, &node);
                ctx.nodePath = saved;
            } else {
                ctx.fail("unknown key '" + key + "'");
            }
        }
        // Position last: a rect node's position depends on its rect and parent.
        if (j.contains("position"))
            node.setLocalPosition(detail::vector(j["position"], ctx, 2, 3, {}));
        // Patches follow the node's other keys, so a path can also reach children added by this
        // same object.
        if (j.contains("patch")) applyPatches(node, j["patch"]);
    }

    void applyPatches(Node& root, const json& patches) {
        if (!patches.is_object()) ctx.fail("patch must map paths to overrides");
        std::string saved = ctx.nodePath;
        for (auto& [path, overrides] : patches.items()) {
            // Looked up when its turn comes, so the tree already carries the changes of the
            // patches before it, in sorted path order.
            Node* target = root.find(path);
            if (!target) ctx.fail("patch path '" + path + "' not found");
            ctx.nodePath = target->path();
            // Overrides take the same keys as a node, including children and a further patch
            // relative to the target.
            apply(*target, overrides, true);
        }
        ctx.nodePath = saved;
    }

    // Also used for overrides: keys that are absent keep the rect's current values.
    void applyRect(Node& node, const json& r) {
        if (!r.is_object()) ctx.fail("rect must be an object");
        node.enableRect();
        RectData& rect = node.rect();
        auto v2 = [&](const json& v) {
            Vec3 x = detail::vector(v, ctx, 2, 2, {});
            return Vec2{x.x, x.y};
        };
        std::string saved = ctx.fieldName;
        ctx.fieldName = "rect";
        if (r.contains("stretch") && !r["stretch"].is_boolean())
            ctx.fail("stretch must be true or false");
        // Applied before the other keys so that they can refine it: stretch with "size": [0, -40]
        // keeps the full anchors and sets sizeDelta to (0, -40). A false value changes nothing.
        if (r.value("stretch", false)) {
            rect.anchorMin = {0, 0};
            rect.anchorMax = {1, 1};
            rect.sizeDelta = {0, 0};
            rect.anchoredPosition = {0, 0};
        }
        // Sorted order puts "anchor" before "anchorMax" and "anchorMin", so the specific keys win:
        // anchor [0.5, 0.5] with anchorMax [1, 0.5] leaves anchorMin at (0.5, 0.5).
        for (auto& [key, value] : r.items()) {
            ctx.fieldName = "rect." + key;
            if (key == "anchorMin")
                rect.anchorMin = v2(value);
            else if (key == "anchorMax")
                rect.anchorMax = v2(value);
            else if (key == "anchor")
                rect.anchorMin = rect.anchorMax = v2(value);
            else if (key == "pivot")
                rect.pivot = v2(value);
            else if (key == "pos")
                rect.anchoredPosition = v2(value);
            else if (key == "size")
                rect.sizeDelta = v2(value);
            else if (key != "stretch" && key != "offsetMin" && key != "offsetMax")
                ctx.fail("unknown rect key '" + key + "'");
        }
        // Offsets wait until anchors, pivot, position and size are set, because a missing one is
        // read back from the rect. Giving offsetMin alone passes the current offsetMax on
        // unchanged.
        if (r.contains("offsetMin") || r.contains("offsetMax")) {
            Vec2 mn = r.contains("offsetMin") ? v2(r["offsetMin"]) : rect.offsetMin();
            Vec2 mx = r.contains("offsetMax") ? v2(r["offsetMax"]) : rect.offsetMax();
            rect.setOffsets(mn, mx);
        }
        ctx.fieldName = saved;
    }

    void addComponent(Node& node, const json& c, bool merge) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            ctx.fail("component without a type");
        std::string type = c["type"].get<std::string>();
        const TypeDesc* desc = Registry::instance().find(type);
        // A registered type without a make function cannot be built from a file and counts as
        // unknown.
        if (!desc || !desc->make) ctx.fail("unknown component type '" + type + "'");
        Component* comp = nullptr;
        if (merge) {
            // The loop does not stop at the first match, so among several components of the same
            // type the last one is changed.
            for (const auto& existing : node.components())
                if (existing->typeDesc() == desc) comp = existing.get();
        }
        // Also reached when merging finds no match, so an override can add a type the node lacks.
        if (!comp) comp = node.addComponent(desc->make());
        for (auto& [key, value] : c.items()) {
            if (key == "type") continue;
            ctx.fieldName = key;
            // Handled ahead of the field lookup, so a component's own field named "enabled" would
            // not be reached.
            if (key == "enabled") {
                if (!value.is_boolean()) ctx.fail("expected true or false");
                comp->setEnabled(value.get<bool>());
            } else {
                const FieldDesc* f = desc->field(key);
                if (!f) ctx.fail("unknown field '" + key + "' of " + type);
                f->load(*comp, value, ctx);
            }
        }
        // Later failures must not name this component's last field.
        ctx.fieldName.clear();
    }
};

// A local static is constructed on first use, whatever the order of static initialisation, and C++
// makes that construction thread-safe.
std::mutex& cacheMutex() {
    static std::mutex m;
    return m;
}
// Hold cacheMutex() around each use of the map.
std::map<std::string, std::shared_ptr<const json>>& cache() {
    static std::map<std::string, std::shared_ptr<const json>> c;
    return c;
}

}  // namespace

std::shared_ptr<const json> SceneLoader::parse(Engine& engine, const std::string& relative) {
    LoadContext where(engine, relative);
    auto path = Assets::find(relative);
    if (!path) where.fail("file not found");
    {
        // The lock is dropped before reading and parsing, so slow files do not hold up other
        // threads. Two threads may then parse the same file; the later result replaces the
        // earlier, which lives on through its shared_ptr. Entries are not compared with the disk,
        // so a changed file keeps its first parsed content.
        std::lock_guard lock(cacheMutex());
        auto it = cache().find(*path);
        if (it != cache().end()) return it->second;
    }
    auto text = Assets::readText(relative);
    if (!text) where.fail("cannot read the file");
    // The false argument makes a syntax error return a discarded value instead of throwing, so it
    // can be reported with the file's name.
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded()) where.fail("not valid JSON");
    auto shared = std::make_shared<const json>(std::move(doc));
    std::lock_guard lock(cacheMutex());
    cache()[*path] = shared;
    return shared;
}

std::vector<std::unique_ptr<Node>> SceneLoader::buildScene(Engine& engine, const json& doc,
                                                           const std::string& file) {
    LoadContext ctx(engine, file);
    if (!doc.is_object() || !doc.contains("nodes") || !doc["nodes"].is_array())
        ctx.fail("a scene needs a \"nodes\" list");
    Builder b{engine, ctx, 0, {}};
    return ctx.guard([&] {
        std::vector<std::unique_ptr<Node>> roots;
        for (const json& n : doc["nodes"]) {
            roots.push_back(b.build(n, nullptr));
            ctx.roots.push_back(roots.back().get());
            ctx.nodePath.clear();
        }
        // Runs once every root is listed in ctx.roots, since a reference may point to a node that
        // comes later in the file.
        ctx.runDeferred();
        return roots;
    });
}

std::unique_ptr<Node> SceneLoader::buildTemplate(Engine& engine, std::string_view name) {
    std::string file = "templates/" + std::string(name) + ".json";
    LoadContext ctx(engine, file);
    Builder b{engine, ctx, 0, {}};
    // Wrapped as an embedding node so that a template built directly takes the same path as a
    // nested one. It counts as the first level of depth.
    json embed = {{"template", std::string(name)}};
    return ctx.guard([&] {
        std::unique_ptr<Node> root = b.build(embed, nullptr);
        ctx.roots.push_back(root.get());
        ctx.runDeferred();
        return root;
    });
}

}  // namespace ff
