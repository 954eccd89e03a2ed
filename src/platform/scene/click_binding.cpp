/*
 * Loads method calls from scene JSON and carries them out later. Loading checks the shape of a
 * binding at once, but leaves the node, component, method and argument to a deferred step.
 * Invoking looks the component up again by type name, since the scene may have changed since then,
 * and reports a lost target with a warning instead of failing. UIEvent runs its scene bindings
 * before its code listeners.
 */
#include "platform/scene/click_binding.h"

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/registry.h"

namespace ff {
namespace {

// Walks up the base chain, so a binding that names a base type also accepts a derived component.
// Comparing pointers works because the registry keeps one TypeDesc per type. A null d gives false.
bool isA(const TypeDesc* d, const TypeDesc* wanted) {
    for (; d; d = d->base)
        if (d == wanted) return true;
    return false;
}

Component* componentOf(const Node& n, const TypeDesc* wanted) {
    for (const auto& c : n.components())
        if (isA(c->typeDesc(), wanted)) return c.get();
    return nullptr;
}

const char* kindName(ArgKind k) {
    switch (k) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Bool:
            return "true or false";
        case ArgKind::Int:
            return "a whole number";
        case ArgKind::Float:
            return "a number";
        case ArgKind::String:
            return "a string";
        case ArgKind::Node:
            return "a node path";
    }
    return "";
}

// Each case returns on a match and breaks on a mismatch, so all mismatches share the failure at
// the end. No return follows it, so ctx.fail must not come back. JSON null counts as absent. An
// Int takes 3 but not 3.0, while a Float takes both.
Value argument(const nlohmann::json* j, ArgKind kind, const std::string& what, LoadContext& ctx) {
    bool absent = !j || j->is_null();
    switch (kind) {
        case ArgKind::None:
            if (absent) return {};
            break;
        case ArgKind::Bool:
            if (!absent && j->is_boolean()) return j->get<bool>();
            break;
        case ArgKind::Int:
            if (!absent && j->is_number_integer()) return j->get<int>();
            break;
        case ArgKind::Float:
            if (!absent && j->is_number()) return j->get<float>();
            break;
        case ArgKind::String:
            if (!absent && j->is_string()) return j->get<std::string>();
            break;
        case ArgKind::Node:
            if (!absent && j->is_string()) return ctx.resolve(j->get<std::string>());
            break;
    }
    ctx.fail(what + " takes " + kindName(kind));
}

std::string text(const nlohmann::json& j, const char* key, LoadContext& ctx) {
    // The key is tested first because operator[] on a const json object must not be given a
    // missing key.
    if (!j.contains(key) || !j[key].is_string())
        ctx.fail(std::string("binding needs \"") + key + "\"");
    return j[key].get<std::string>();
}

}  // namespace

bool ClickBinding::invoke() const {
    if (target.gone()) {
        Log::warning("Binding not called: its " + component + " target is gone");
        return false;
    }
    if (nodeArg.gone()) {
        Log::warning("Binding not called: the node given to " + component + "." + method +
                     " is gone");
        return false;
    }
    // The first matching component on the node gets the call; an unknown type name ends in the
    // same warning as a missing component.
    const TypeDesc* d = Registry::instance().find(component);
    Component* c = target && d ? componentOf(*target, d) : nullptr;
    if (!c) {
        Log::warning("Binding not called: no " + component + " on " +
                     (target ? target->path() : "(none)"));
        return false;
    }
    return c->call(method, arg);
}

void UIEvent::invoke() const {
    // The result is ignored, so a binding that cannot be called does not hold back the next.
    for (const ClickBinding& b : bindings) b.invoke();
    // Index loop over the count at the start: listeners may add listeners.
    std::size_t count = listeners_.size();
    // The second test covers a listener that clears the list: if the second of three does so, the
    // size is 0 and the loop ends.
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
        auto listener = listeners_[i];  // a copy: the list may grow during the call
        listener();
    }
}

void FieldCodec<ClickBinding>::load(ClickBinding& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected a binding {target, component, method, arg}");
    // A misspelt key stops the load here instead of being silently ignored.
    for (auto& [key, value] : j.items())
        if (key != "target" && key != "component" && key != "method" && key != "arg")
            ctx.fail("unknown binding key '" + key + "'");
    out.component = text(j, "component", ctx);
    out.method = text(j, "method", ctx);
    std::string path = text(j, "target", ctx);
    // Deferred so that a binding can name a node that is loaded after it. The lambda copies j and
    // path but refers to out, which must stay at the same address until the step has run.
    ctx.defer([&out, j, path](LoadContext& c) {
        out.target = c.resolve(path);
        const TypeDesc* d = Registry::instance().find(out.component);
        if (!d) c.fail("unknown component type '" + out.component + "'");
        if (!componentOf(*out.target, d))
            c.fail("node '" + out.target->path() + "' has no " + out.component + " component");
        const MethodDesc* m = d->method(out.method);
        if (!m) c.fail(out.component + " has no method '" + out.method + "'");
        out.arg = argument(j.contains("arg") ? &j["arg"] : nullptr, m->arg,
                           out.component + "." + out.method, c);
        // arg holds a bare pointer, which cannot tell that its node has gone; invoke() asks
        // nodeArg before it uses arg.
        if (auto* n = std::get_if<Node*>(&out.arg)) out.nodeArg = *n;
    });
}

void FieldCodec<UIEvent>::load(UIEvent& out, const nlohmann::json& j, LoadContext& ctx) {
    FieldCodec<std::vector<ClickBinding>>::load(out.bindings, j, ctx);
}

}  // namespace ff
