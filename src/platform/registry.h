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
// through it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/component.h"
#include "platform/field_codec.h"
#include "platform/value.h"

namespace ff {

struct FieldDesc {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> load;
};

struct MethodDesc {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Value&)> call;
};

struct RoutineDesc {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<Routine(Component&, const Value&)> start;
};

struct TypeDesc {
    std::string name;
    std::type_index type = typeid(void);
    const TypeDesc* base = nullptr;
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldDesc> fields;
    std::vector<MethodDesc> methods;
    std::vector<RoutineDesc> routines;
    // The type overrides Component::onPhysicsStep (while no live component
    // does, the engine skips that pass).
    bool physicsStep = true;

    // These search the base types too.
    const FieldDesc* field(std::string_view n) const;
    const MethodDesc* method(std::string_view n) const;
    const RoutineDesc* routine(std::string_view n) const;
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
    else if constexpr (std::is_same_v<D, Node*>)
        return ArgKind::Node;
    else
        static_assert(sizeof(A) == 0, "argument must be bool, int, float, string or Node*");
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
    }
    if (auto* d = std::get_if<D>(&v)) return *d;
    return D{};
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
        d_.fields.push_back(
            {std::move(name), [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                 FieldCodec<F>::load(static_cast<T&>(c).*member, j, ctx);
             }});
        return *this;
    }

    TypeInfo& method(std::string name, void (T::*m)()) {
        d_.methods.push_back({std::move(name), ArgKind::None,
                              [m](Component& c, const Value&) { (static_cast<T&>(c).*m)(); }});
        return *this;
    }
    template <class A>
    TypeInfo& method(std::string name, void (T::*m)(A)) {
        d_.methods.push_back(
            {std::move(name), detail::argKind<A>(), [m](Component& c, const Value& v) {
                 (static_cast<T&>(c).*m)(detail::argFrom<A>(v));
             }});
        return *this;
    }

    TypeInfo& routine(std::string name, Routine (T::*m)()) {
        d_.routines.push_back({std::move(name), ArgKind::None, [m](Component& c, const Value&) {
                                   return (static_cast<T&>(c).*m)();
                               }});
        return *this;
    }
    template <class A>
    TypeInfo& routine(std::string name, Routine (T::*m)(A)) {
        d_.routines.push_back(
            {std::move(name), detail::argKind<A>(), [m](Component& c, const Value& v) {
                 return (static_cast<T&>(c).*m)(detail::argFrom<A>(v));
             }});
        return *this;
    }

  private:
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

// Registers the engine's own component types (idempotent).
void registerPlatformTypes();

}  // namespace ff
