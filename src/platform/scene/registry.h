#pragma once
// The type registry: every component type describes itself once
//
//   void ItemDragScript::describe(TypeInfo<ItemDragScript>& t) {
//       t.field("draggingSpeed", &ItemDragScript::draggingSpeed)
//        .method("ReleaseOnPause", &ItemDragScript::ReleaseOnPause);
//   }
//
// and is registered by name from one function per folder. Scene files,
// button bindings, animation events, schedule() and sounds by name all go
// through it. describe() also declares the nodes the type's code looks up
// by path or child index (expectsNode, expectsBelow, expectsChild), so that
// the asset checker can hold every scene to them.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/member_key.h"
#include "platform/base/value.h"
#include "platform/scene/component.h"
#include "platform/scene/field_codec.h"

namespace ff {

struct FieldDesc {
    std::string name;
    MemberKey member;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> load;
};

struct MethodDesc {
    std::string name;
    MemberKey member;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Value&)> call;
};

struct RoutineDesc {
    std::string name;
    MemberKey member;
    ArgKind arg = ArgKind::None;
    std::function<Routine(Component&, const Value&)> start;
};

// A node that the type's code finds by path or child index.
struct NodeLink {
    enum class From { Scene, Own, Field };
    From from = From::Scene;
    std::string field;  // From::Field: the field holding the node the lookup starts at
    std::string path;   // empty: the child found by `children`
    std::vector<std::size_t> children;  // indexes: the child, its child, ...
    std::string scene;                  // made only in this scene; empty: in any
    // The nodes the lookup starts at: the component's own, or those in a
    // node field (or list of them) that are set. None when the code makes
    // no lookup; From::Scene: none when a field set in the scene stands in.
    using Starts = std::vector<const Node*>;
    std::function<Starts(const Component&)> starts;
};

// A field naming templates that the type's code copies into the scene.
struct TemplateLink {
    std::string field;
    std::function<std::vector<std::string>(const Component&)> names;
};

struct TypeDesc {
    std::string name;
    std::type_index type = typeid(void);
    const TypeDesc* base = nullptr;
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldDesc> fields;
    std::vector<MethodDesc> methods;
    std::vector<RoutineDesc> routines;
    std::vector<NodeLink> links;
    std::vector<TemplateLink> templates;
    // What a loaded component asks of its own fields, for the asset
    // checker: each returns the problems it finds, one line each.
    std::vector<std::function<std::vector<std::string>(const Component&)>> checks;
    // The type overrides Component::onPhysicsStep (while no live component
    // does, the engine skips that pass).
    bool physicsStep = true;
    // Fields and methods whose names come from data (the catalog's sounds):
    // each makes the description of a name it has now, or nothing.
    std::function<std::optional<FieldDesc>(std::string_view)> fieldFor;
    std::function<std::optional<MethodDesc>(std::string_view)> methodFor;

    // These search the base types too.
    const FieldDesc* field(std::string_view n) const;
    const MethodDesc* method(std::string_view n) const;
    const RoutineDesc* routine(std::string_view n) const;
    const MethodDesc* method(const MemberKey& m) const;
    const RoutineDesc* routine(const MemberKey& m) const;

  private:
    // What fieldFor / methodFor made, kept so that pointers to it stay valid.
    mutable std::map<std::string, FieldDesc, std::less<>> madeFields_;
    mutable std::map<std::string, MethodDesc, std::less<>> madeMethods_;
};

namespace detail {
template <class A>
constexpr ArgKind argKind() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, int>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgKind::String;
    else if constexpr (std::is_same_v<D, Node*> || std::is_same_v<D, NodeRef>)
        return ArgKind::Node;
    else
        static_assert(sizeof(A) == 0, "argument must be bool, int, float, string or a node");
}
// Converts a by-name argument; numbers convert between int and float.
template <class A>
std::remove_cvref_t<A> argFrom(const Value& v) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, int>) {
        if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
        if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    } else if constexpr (std::is_same_v<D, float>) {
        if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    } else if constexpr (std::is_same_v<D, bool>) {
        if (auto* i = std::get_if<int>(&v)) return *i != 0;
    } else if constexpr (std::is_same_v<D, NodeRef>) {
        auto* n = std::get_if<Node*>(&v);
        return n ? NodeRef(*n) : NodeRef();
    }
    if constexpr (!std::is_same_v<D, NodeRef>)
        if (auto* d = std::get_if<D>(&v)) return *d;
    return D{};
}
// The node a node or component field points at.
template <class F>
const Node* nodeOf(const F& value) {
    if constexpr (std::is_same_v<F, Node*>)
        return value;
    else if constexpr (requires { value.life(); })
        return nodeOf(value.get());
    else if constexpr (std::is_pointer_v<F> &&
                       std::is_base_of_v<Component, std::remove_pointer_t<F>>)
        return value ? value->node() : nullptr;
    else
        static_assert(sizeof(F) == 0, "a link starts at a node or component field");
}
template <class F>
NodeLink::Starts nodesOf(const F& value) {
    NodeLink::Starts out;
    if constexpr (requires { value.begin(); }) {
        for (const auto& v : value)
            if (const Node* n = nodeOf(v)) out.push_back(n);
    } else if (const Node* n = nodeOf(value)) {
        out.push_back(n);
    }
    return out;
}
// Whether T (or a base below Component) declares its own onPhysicsStep.
template <class T>
constexpr bool overridesPhysicsStep() {
    if constexpr (requires { &T::onPhysicsStep; })
        return !std::is_same_v<decltype(&T::onPhysicsStep), void (Component::*)()>;
    else
        return true;  // not public: declared below Component, so overridden
}
}  // namespace detail

template <class T>
class TypeInfo {
  public:
    explicit TypeInfo(TypeDesc& d) : d_(d) {}

    template <class F>
    TypeInfo& field(std::string name, F T::*member) {
        d_.fields.push_back({std::move(name), MemberKey(member),
                             [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                                 FieldCodec<F>::load(static_cast<T&>(c).*member, j, ctx);
                             }});
        return *this;
    }

    // C is the class that declares the member, so that the key matches the
    // member as schedule(&C::Name, ...) writes it.
    template <class C>
    requires std::is_base_of_v<C, T> TypeInfo& method(std::string name, void (C::*m)()) {
        d_.methods.push_back({std::move(name), MemberKey(m), ArgKind::None,
                              [m](Component& c, const Value&) { (static_cast<T&>(c).*m)(); }});
        return *this;
    }
    template <class C, class A>
    requires std::is_base_of_v<C, T> TypeInfo& method(std::string name, void (C::*m)(A)) {
        d_.methods.push_back({std::move(name), MemberKey(m), detail::argKind<A>(),
                              [m](Component& c, const Value& v) {
                                  (static_cast<T&>(c).*m)(detail::argFrom<A>(v));
                              }});
        return *this;
    }

    template <class C>
    requires std::is_base_of_v<C, T> TypeInfo& routine(std::string name, Routine (C::*m)()) {
        d_.routines.push_back(
            {std::move(name), MemberKey(m), ArgKind::None,
             [m](Component& c, const Value&) { return (static_cast<T&>(c).*m)(); }});
        return *this;
    }
    template <class C, class A>
    requires std::is_base_of_v<C, T> TypeInfo& routine(std::string name, Routine (C::*m)(A)) {
        d_.routines.push_back({std::move(name), MemberKey(m), detail::argKind<A>(),
                               [m](Component& c, const Value& v) {
                                   return (static_cast<T&>(c).*m)(detail::argFrom<A>(v));
                               }});
        return *this;
    }

    // Fields and methods named by data: `make` gives the description of a
    // name it has now (asked again at every lookup), or nothing.
    TypeInfo& fieldsNamedBy(std::function<std::optional<FieldDesc>(std::string_view)> make) {
        d_.fieldFor = std::move(make);
        return *this;
    }
    TypeInfo& methodsNamedBy(std::function<std::optional<MethodDesc>(std::string_view)> make) {
        d_.methodFor = std::move(make);
        return *this;
    }

    // --- nodes the type's code looks up; declare the constant the lookup uses
    // Engine::find(scenePath) in every scene holding the type.
    TypeInfo& expectsNode(std::string_view scenePath) {
        return link(NodeLink::From::Scene, {}, scenePath, {}, ownNode);
    }
    // The same, made only while `field` is left empty in the scene.
    template <class F>
    TypeInfo& expectsNodeUnless(F T::*field, std::string_view scenePath) {
        return link(
            NodeLink::From::Scene, fieldName(field), scenePath, {}, [field](const Component& c) {
                return detail::nodeOf(static_cast<const T&>(c).*field) ? NodeLink::Starts{}
                                                                       : NodeLink::Starts{c.node()};
            });
    }
    // node()->find(path), node()->child(index), node()->descendant(indexes).
    TypeInfo& expectsBelow(std::string_view path) {
        return link(NodeLink::From::Own, {}, path, {}, ownNode);
    }
    TypeInfo& expectsChild(std::size_t index) { return expectsDescendant({&index, 1}); }
    TypeInfo& expectsDescendant(std::span<const std::size_t> indexes) {
        return link(NodeLink::From::Own, {}, {}, {indexes.begin(), indexes.end()}, ownNode);
    }
    // field->find(path) / field->child(index), where the field is set; for
    // a list, below each node in it.
    template <class F>
    TypeInfo& expectsBelow(F T::*field, std::string_view path) {
        return link(NodeLink::From::Field, fieldName(field), path, {}, fieldNode(field));
    }
    template <class F>
    TypeInfo& expectsChild(F T::*field, std::size_t index) {
        return expectsDescendant(field, {&index, 1});
    }
    template <class F>
    TypeInfo& expectsDescendant(F T::*field, std::span<const std::size_t> indexes) {
        return link(NodeLink::From::Field, fieldName(field), {}, {indexes.begin(), indexes.end()},
                    fieldNode(field));
    }
    // The template(s) named by a string field (or a list of them) are copied
    // into the scene by the code: they must exist, and the nodes their code
    // looks up in the scene must be there.
    template <class F>
    TypeInfo& instantiates(F T::*field) {
        d_.templates.push_back({fieldName(field), [field](const Component& c) {
                                    const F& v = static_cast<const T&>(c).*field;
                                    if constexpr (std::is_same_v<F, std::string>)
                                        return std::vector<std::string>{v};
                                    else
                                        return std::vector<std::string>(v.begin(), v.end());
                                }});
        return *this;
    }
    // The link declared last is made only in that scene (the code asks for
    // it by the scene's name).
    TypeInfo& inScene(std::string_view scene) {
        if (!d_.links.empty()) d_.links.back().scene = scene;
        return *this;
    }

    // A check the asset checker runs on every loaded component of the type.
    TypeInfo& checks(std::function<std::vector<std::string>(const T&)> check) {
        d_.checks.push_back([check = std::move(check)](const Component& c) {
            return check(static_cast<const T&>(c));
        });
        return *this;
    }

  private:
    static NodeLink::Starts ownNode(const Component& c) { return {c.node()}; }
    TypeInfo& link(NodeLink::From from, std::string field, std::string_view path,
                   std::vector<std::size_t> children,
                   std::function<NodeLink::Starts(const Component&)> starts) {
        d_.links.push_back({from,
                            std::move(field),
                            std::string(path),
                            std::move(children),
                            {},
                            std::move(starts)});
        return *this;
    }
    template <class F>
    std::string fieldName(F T::*field) const {
        for (const FieldDesc& f : d_.fields)
            if (f.member == MemberKey(field)) return f.name;
        return "(undescribed)";
    }
    template <class F>
    static std::function<NodeLink::Starts(const Component&)> fieldNode(F T::*field) {
        return [field](const Component& c) {
            return detail::nodesOf(static_cast<const T&>(c).*field);
        };
    }

    TypeDesc& d_;
};

class Registry {
  public:
    static Registry& instance();

    // Registers T (which has `static void describe(TypeInfo<T>&)`) under
    // `name`; Base, if given, must be registered first and lends its fields
    // and methods. Registering the same type twice is harmless.
    template <class T, class Base = Component>
    void add(std::string name) {
        if (byType_.count(typeid(T))) return;
        auto d = std::make_unique<TypeDesc>();
        d->name = name;
        d->type = typeid(T);
        if constexpr (!std::is_same_v<Base, Component>) d->base = find(typeid(Base));
        d->physicsStep = detail::overridesPhysicsStep<T>();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            d->make = [] { return std::make_unique<T>(); };
        TypeInfo<T> info(*d);
        T::describe(info);
        insert(std::move(d));
    }
    // An old name that keeps old scene files loading.
    void alias(std::string oldName, std::string_view newName);

    const TypeDesc* find(std::string_view name) const;
    const TypeDesc* find(std::type_index type) const;
    std::unique_ptr<Component> create(std::string_view name) const;

  private:
    void insert(std::unique_ptr<TypeDesc> d);
    std::vector<std::unique_ptr<TypeDesc>> types_;
    std::map<std::string, const TypeDesc*, std::less<>> byName_;
    std::map<std::type_index, const TypeDesc*> byType_;
};

}  // namespace ff
