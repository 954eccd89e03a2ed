#pragma once
// How a field's JSON value in a scene file becomes the field's value.
// References (nodes, components) are resolved once the whole tree exists,
// through LoadContext::defer. Other headers add FieldCodec specialisations
// for their own asset types.
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/math.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace ff {

class Node;
class Component;
class Engine;

// A loading fault: the message names what is wrong; the loader adds the
// file, node path and field.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class LoadContext {
  public:
    LoadContext(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

    Engine& engine() const { return engine_; }
    const std::string& file() const { return file_; }

    // Where the loader is, for messages.
    std::string nodePath;
    std::string fieldName;
    // References resolve below this node ("." is the node itself); nullptr
    // resolves from the roots being loaded.
    Node* base = nullptr;
    // The roots of the tree being built (a scene's roots or a template's root).
    std::vector<Node*> roots;

    // Runs `fn` after the whole tree exists, with the position (node, field,
    // base) restored for its messages.
    void defer(std::function<void(LoadContext&)> fn);
    void runDeferred();

    // Finds a node by reference path; throws LoadError if there is none.
    Node* resolve(const std::string& path) const;
    [[noreturn]] void fail(const std::string& what) const;
    // Runs `fn`; a JSON value of the wrong type met inside (a read the
    // loader did not check) becomes a LoadError naming where it was.
    template <class Fn>
    decltype(auto) guard(Fn&& fn) {
        try {
            return fn();
        } catch (const nlohmann::json::exception& e) {
            fail(std::string("a value of the wrong type (") + e.what() + ")");
        }
    }
    // "file: node 'path': field 'x': what"
    std::string describe(const std::string& what) const;
    // An asset the game plays on without (`relative`, unusable for `why`;
    // the game does `instead`): warned about once per file, naming where
    // it was asked for, or collected for the asset check.
    void reportUnusable(const std::string& relative, const std::string& why,
                        const std::string& instead) const;

  private:
    struct Pending {
        std::string nodePath, fieldName;
        Node* base;
        std::function<void(LoadContext&)> fn;
    };
    Engine& engine_;
    std::string file_;
    std::vector<Pending> pending_;
};

template <class T, class Enable = void>
struct FieldCodec {
    static_assert(sizeof(T) == 0, "no FieldCodec for this field type");
};

namespace detail {
float number(const nlohmann::json& j, LoadContext& ctx);
Vec3 vector(const nlohmann::json& j, LoadContext& ctx, int minCount, int maxCount, Vec3 dflt);
// A reference: "path", or {"path": ..., "component": "Type"} (the node
// must carry a component of that type, or of one built on it).
Node* nodeRef(const nlohmann::json& j, LoadContext& ctx);
// A component reference: the same forms; "component" narrows the
// candidates to that type and {"index": n} picks the n-th of them.
Component* componentRef(const nlohmann::json& j, LoadContext& ctx, const std::type_info& type,
                        const std::function<std::vector<Component*>(Node*)>& candidates);
}  // namespace detail

template <>
struct FieldCodec<float> {
    static void load(float& out, const nlohmann::json& j, LoadContext& ctx) {
        out = detail::number(j, ctx);
    }
};
template <>
struct FieldCodec<double> {
    static void load(double& out, const nlohmann::json& j, LoadContext& ctx) {
        out = detail::number(j, ctx);
    }
};
template <>
struct FieldCodec<int> {
    static void load(int& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_number_integer()) ctx.fail("expected a whole number");
        out = j.get<int>();
    }
};
template <>
struct FieldCodec<bool> {
    static void load(bool& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.fail("expected true or false");
        out = j.get<bool>();
    }
};
template <>
struct FieldCodec<std::string> {
    static void load(std::string& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_string()) ctx.fail("expected a string");
        out = j.get<std::string>();
    }
};
template <>
struct FieldCodec<Vec2> {
    static void load(Vec2& out, const nlohmann::json& j, LoadContext& ctx) {
        Vec3 v = detail::vector(j, ctx, 2, 2, {0, 0, 0});
        out = {v.x, v.y};
    }
};
template <>
struct FieldCodec<Vec3> {
    static void load(Vec3& out, const nlohmann::json& j, LoadContext& ctx) {
        out = detail::vector(j, ctx, 2, 3, {0, 0, 0});
    }
};
template <>
struct FieldCodec<Color> {
    // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
    static void load(Color& out, const nlohmann::json& j, LoadContext& ctx);
};
namespace detail {
// What a node or component reference names, once the tree exists.
template <class T>
T* refTarget(const nlohmann::json& j, LoadContext& ctx) {
    if constexpr (std::is_same_v<T, Node>)
        return nodeRef(j, ctx);
    else
        return static_cast<T*>(componentRef(j, ctx, typeid(T), [](Node* n) {
            auto all = n->template getAll<T>();
            return std::vector<Component*>(all.begin(), all.end());
        }));
}
template <class R, class T>
void loadRef(R& out, const nlohmann::json& j, LoadContext& ctx) {
    out = nullptr;
    if (j.is_null()) return;
    ctx.defer([&out, j](LoadContext& c) { out = refTarget<T>(j, c); });
}
}  // namespace detail

// A reference to a node: "path" or {"path": ..., "component": "Type"}. A
// reference to a component: "path" (the first component of that type on
// the node), {"path": ..., "component": "Type"} or {"path": ..., "index": n}
// for the n-th one. Fields hold them as checked references (Ref, NodeRef);
// plain pointers still load for code not moved to them yet.
template <class T>
struct FieldCodec<Ref<T>> {
    static void load(Ref<T>& out, const nlohmann::json& j, LoadContext& ctx) {
        detail::loadRef<Ref<T>, T>(out, j, ctx);
    }
};
template <>
struct FieldCodec<Node*> {
    static void load(Node*& out, const nlohmann::json& j, LoadContext& ctx) {
        detail::loadRef<Node*, Node>(out, j, ctx);
    }
};
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void load(T*& out, const nlohmann::json& j, LoadContext& ctx) {
        detail::loadRef<T*, T>(out, j, ctx);
    }
};
template <class T>
struct FieldCodec<std::vector<T>> {
    static void load(std::vector<T>& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected a list");
        // Elements load into a list of their own that replaces the field once
        // their deferred references are resolved: a list loaded twice (a
        // template's, then the scene's override) must not leave deferred
        // writes into storage the second load freed.
        auto staged = std::make_shared<std::vector<T>>(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<T>::load((*staged)[i], j[i], ctx);
        ctx.defer([&out, staged](LoadContext&) { out = std::move(*staged); });
    }
};
// std::vector<bool> hands out proxies, not bool&: each element goes through a bool.
template <>
struct FieldCodec<std::vector<bool>> {
    static void load(std::vector<bool>& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected a list");
        std::vector<bool> staged(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            bool b = false;
            FieldCodec<bool>::load(b, j[i], ctx);
            staged[i] = b;
        }
        out = std::move(staged);
    }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static void load(std::array<T, N>& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array() || j.size() != N) ctx.fail("expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i) FieldCodec<T>::load(out[i], j[i], ctx);
    }
};

}  // namespace ff
