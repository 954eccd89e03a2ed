#include "platform/scene/field_codec.h"

#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/registry.h"

namespace ff {

void LoadContext::defer(std::function<void(LoadContext&)> fn) {
    pending_.push_back({nodePath, fieldName, base, std::move(fn)});
}

void LoadContext::runDeferred() {
    // Deferred work may defer more (lists of references); run until done.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Pending p = std::move(pending_[i]);
        nodePath = p.nodePath;
        fieldName = p.fieldName;
        base = p.base;
        p.fn(*this);
    }
    pending_.clear();
}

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

void LoadContext::fail(const std::string& what) const {
    throw LoadError(describe(what));
}

namespace detail {

float number(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.fail("expected a number");
    return j.get<float>();
}

Vec3 vector(const nlohmann::json& j, LoadContext& ctx, int minCount, int maxCount, Vec3 dflt) {
    if (!j.is_array() || static_cast<int>(j.size()) < minCount ||
        static_cast<int>(j.size()) > maxCount)
        ctx.fail("expected a list of " + std::to_string(minCount) +
                 (minCount == maxCount ? "" : " or " + std::to_string(maxCount)) + " numbers");
    Vec3 v = dflt;
    for (std::size_t i = 0; i < j.size(); ++i) v[static_cast<int>(i)] = number(j[i], ctx);
    return v;
}

Node* nodeRef(const nlohmann::json& j, LoadContext& ctx, std::string* componentType) {
    std::string path;
    if (j.is_string()) {
        path = j.get<std::string>();
    } else if (j.is_object() && j.contains("path") && j["path"].is_string()) {
        path = j["path"].get<std::string>();
        if (componentType && j.contains("component"))
            *componentType = j["component"].get<std::string>();
    } else {
        ctx.fail("expected a node path");
    }
    return ctx.resolve(path);
}

Component* componentRef(const nlohmann::json& j, LoadContext& ctx, const std::type_info& type,
                        const std::function<Component*(Node*)>& pick) {
    Node* n = nodeRef(j, ctx, nullptr);
    Component* c = pick(n);
    if (!c) {
        const TypeDesc* d = Registry::instance().find(std::type_index(type));
        ctx.fail("node '" + n->path() + "' has no " + (d ? d->name : std::string("such")) +
                 " component");
    }
    return c;
}

}  // namespace detail

void FieldCodec<Color>::load(Color& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            ctx.fail("expected #rrggbb or #rrggbbaa");
        auto hex = [&](std::size_t at) {
            try {
                return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
            } catch (const std::exception&) {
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
