/*
 * Converts JSON values from scene and template files into field values, and reports what it cannot
 * accept together with the place it was found. Plain values are converted at once, while
 * references are queued with defer because the node they name may not exist yet. runDeferred has
 * to follow once the tree and roots are complete, and it leads through refParts and resolve to the
 * node or component. The loader keeps nodePath, fieldName and base current, since messages and
 * relative paths depend on them.
 */
#include "platform/scene/field_codec.h"

#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/registry.h"
#include "platform/storage/assets.h"

namespace ff {

// Stores the current position with the work, because the loader will have moved on by the time it
// runs. A callback may hold a reference to its field, as loadRef's does, so that field must stay
// at its address until runDeferred.
void LoadContext::defer(std::function<void(LoadContext&)> fn) {
    pending_.push_back({nodePath, fieldName, base, std::move(fn)});
}

// Runs in the order queued. A list queues its elements' references before its own move into the
// field, so the elements are filled in before they are moved.
void LoadContext::runDeferred() {
    // Deferred work may defer more (lists of references); run until done.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // Moved out first: a callback that defers more can make pending_ reallocate, which would
        // destroy the function while it runs if it were called in place.
        Pending p = std::move(pending_[i]);
        nodePath = p.nodePath;
        fieldName = p.fieldName;
        base = p.base;
        p.fn(*this);
    }
    pending_.clear();
}

// Relative paths start at base, and "." is handled here because Node::find returns nullptr for the
// node it starts from. With a leading slash or no base, the first segment picks a root: "/A/B"
// looks for B below root A.
Node* LoadContext::resolve(const std::string& path) const {
    if (path.empty()) fail("empty reference");
    Node* found = nullptr;
    std::string_view p = path;
    if (base && p.front() != '/') {
        found = p == "." ? base : base->find(p);
    } else {
        if (p.front() == '/') p.remove_prefix(1);
        std::size_t slash = p.find('/');
        std::string_view first = p.substr(0, slash);
        for (Node* r : roots) {
            // Roots may share a name: if one lacks the rest of the path, the next match is tried.
            if (r->name() != first) continue;
            found = slash == std::string_view::npos ? r : r->find(p.substr(slash + 1));
            if (found) break;
        }
    }
    if (!found) fail("reference '" + path + "' resolves to nothing");
    return found;
}

std::string LoadContext::describe(const std::string& what) const {
    std::string s = file_;
    if (!nodePath.empty()) s += ": node '" + nodePath + "'";
    if (!fieldName.empty()) s += ": field '" + fieldName + "'";
    return s + ": " + what;
}

void LoadContext::reportUnusable(const std::string& relative, const std::string& why,
                                 const std::string& instead) const {
    // With a collector set the entry goes only there, and `instead` is not used.
    if (std::vector<std::string>* collected = engine_.loadWarnings()) {
        collected->push_back(describe(relative + ": " + why));
        return;
    }
    std::string where = describe("");
    where.resize(where.size() - 2);  // the ": " before an empty text
    Assets::reportUnusable(relative, why, instead + " (" + where + ")");
}

void LoadContext::fail(const std::string& what) const {
    throw LoadError(describe(what));
}

namespace detail {

float number(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.fail("expected a number");
    return j.get<float>();
}

// Entries absent from the list keep their value from dflt: [3, 4] with a zero dflt gives (3, 4,
// 0). maxCount must not exceed 3, as entries are written by index into a Vec3.
Vec3 vector(const nlohmann::json& j, LoadContext& ctx, int minCount, int maxCount, Vec3 dflt) {
    if (!j.is_array() || static_cast<int>(j.size()) < minCount ||
        static_cast<int>(j.size()) > maxCount)
        ctx.fail("expected a list of " + std::to_string(minCount) +
                 (minCount == maxCount ? "" : " or " + std::to_string(maxCount)) + " numbers");
    Vec3 v = dflt;
    for (std::size_t i = 0; i < j.size(); ++i) v[static_cast<int>(i)] = number(j[i], ctx);
    return v;
}

namespace {

struct RefParts {
    std::string path;
    std::string component;  // empty: any
    std::size_t index = 0;
};

// Accepts the short string form or the object form. Unknown keys are refused, so a misspelt key
// cannot quietly change what a reference means; "index" counts as unknown unless `indexed` is set.
RefParts refParts(const nlohmann::json& j, LoadContext& ctx, bool indexed) {
    if (j.is_string()) return {j.get<std::string>(), {}, 0};
    if (!j.is_object() || !j.contains("path") || !j["path"].is_string())
        ctx.fail("expected a node path or {\"path\": ..., \"component\": ...}");
    RefParts out{j["path"].get<std::string>(), {}, 0};
    for (const auto& [key, value] : j.items()) {
        if (key == "path") continue;
        if (key == "component" && value.is_string() && !value.get<std::string>().empty()) {
            out.component = value.get<std::string>();
        } else if (key == "index" && indexed && value.is_number_unsigned()) {
            out.index = value.get<std::size_t>();
        } else {
            // A known key with a bad value and an unknown key get different endings: an index of
            // -1 "holds -1, not a position", while a key such as "foo" "is not read".
            ctx.fail("reference key '" + key + "' " +
                     (key == "component" || (key == "index" && indexed)
                          ? "holds " + value.dump() + ", not a " +
                                (key == "index" ? "position" : "component type")
                          : "is not read"));
        }
    }
    return out;
}

// Follows the base links, so a component also matches the name of a type it is built on.
bool isA(const Component& c, std::string_view typeName) {
    for (const TypeDesc* d = c.typeDesc(); d; d = d->base)
        if (d->name == typeName) return true;
    return false;
}

// An unregistered type yields "such", so that the message still reads "has no such component".
std::string typeName(const std::type_info& type) {
    const TypeDesc* d = Registry::instance().find(std::type_index(type));
    return d ? d->name : std::string("such");
}

}  // namespace

// The component name is only a condition on the node; the result is the node itself.
Node* nodeRef(const nlohmann::json& j, LoadContext& ctx) {
    const RefParts ref = refParts(j, ctx, false);
    Node* n = ctx.resolve(ref.path);
    if (ref.component.empty()) return n;
    for (const auto& c : n->components())
        if (isA(*c, ref.component)) return n;
    ctx.fail("node '" + n->path() + "' has no " + ref.component + " component");
}

// `candidates` must return only components of the wanted type, because refTarget casts the result
// to it without a check. The index counts from 0 after the component filter has been applied.
Component* componentRef(const nlohmann::json& j, LoadContext& ctx, const std::type_info& type,
                        const std::function<std::vector<Component*>(Node*)>& candidates) {
    const RefParts ref = refParts(j, ctx, true);
    Node* n = ctx.resolve(ref.path);
    std::vector<Component*> found;
    for (Component* c : candidates(n))
        if (ref.component.empty() || isA(*c, ref.component)) found.push_back(c);
    if (ref.index < found.size()) return found[ref.index];
    const std::string wanted = ref.component.empty() ? typeName(type) : ref.component;
    // Tells an index past the end from no match at all: index 2 with two matches reports 2
    // components, not 3.
    if (ref.index > 0 && !found.empty())
        ctx.fail("node '" + n->path() + "' has " + std::to_string(found.size()) + " " + wanted +
                 " component(s), not " + std::to_string(ref.index + 1));
    ctx.fail("node '" + n->path() + "' has no " + wanted + " component" +
             (ref.component.empty() ? "" : " that is a " + typeName(type)));
}

}  // namespace detail

// Digit pairs are scaled from 0..255 to 0..1, so "#ff8000" gives about (1, 0.502, 0) with alpha 1.
// Numbers in a list are taken as they stand, and a missing alpha is again 1.
void FieldCodec<Color>::load(Color& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            ctx.fail("expected #rrggbb or #rrggbbaa");
        auto hex = [&](std::size_t at) {
            try {
                return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
            } catch (const std::exception&) {
                // The parser's own exception knows nothing of the file or field, so it is replaced
                // by a LoadError that does.
                ctx.fail("bad colour '" + s + "'");
            }
        };
        out = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
        return;
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4)
        ctx.fail("expected [r, g, b] or [r, g, b, a]");
    out = {detail::number(j[0], ctx), detail::number(j[1], ctx), detail::number(j[2], ctx),
           j.size() == 4 ? detail::number(j[3], ctx) : 1.0f};
}

}  // namespace ff
