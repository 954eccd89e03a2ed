/*
 * Resolves component types by name or C++ type, and their fields, methods and routines by name or
 * member key. One list owns the descriptors; two maps index them by raw pointer, so a descriptor
 * pointer holds as long as the registry. Member searches climb from a type to its bases, so among
 * described entries a derived one hides its base's namesake.
 */
#include "platform/scene/registry.h"

namespace ff {
namespace {
template <class D, class Key>
const D* findIn(const TypeDesc* t, std::vector<D> TypeDesc::*list, const Key& key) {
    for (; t; t = t->base)
        for (const D& d : t->*list) {
            if constexpr (std::is_same_v<Key, MemberKey>) {
                if (d.member == key) return &d;
            } else if (d.name == key) {
                return &d;
            }
        }
    return nullptr;
}

// What `t`'s `make` gives for the name now; the first made for a name is kept
// (a name describes the same member each time).
template <class D, class Make>
const D* madeFor(const TypeDesc* t, Make TypeDesc::*make, std::string_view n,
                 std::map<std::string, D, std::less<>>& made) {
    // Asking `make` before the cache means a name that the data has dropped yields nullptr, even
    // if an earlier description is still kept.
    if (!(t->*make)) return nullptr;
    std::optional<D> d = (t->*make)(n);
    if (!d) return nullptr;
    return &made.try_emplace(std::string(n), std::move(*d)).first->second;
}
}  // namespace

const FieldDesc* TypeDesc::field(std::string_view n) const {
    if (const FieldDesc* f = findIn(this, &TypeDesc::fields, n)) return f;
    // Runs only after the whole base chain has no described match, so a field described in a base
    // wins over one made by the derived type.
    for (const TypeDesc* t = this; t; t = t->base)
        if (const FieldDesc* f = madeFor(t, &TypeDesc::fieldFor, n, t->madeFields_)) return f;
    return nullptr;
}
const MethodDesc* TypeDesc::method(std::string_view n) const {
    if (const MethodDesc* m = findIn(this, &TypeDesc::methods, n)) return m;
    for (const TypeDesc* t = this; t; t = t->base)
        if (const MethodDesc* m = madeFor(t, &TypeDesc::methodFor, n, t->madeMethods_)) return m;
    return nullptr;
}
const RoutineDesc* TypeDesc::routine(std::string_view n) const {
    return findIn(this, &TypeDesc::routines, n);
}
const MethodDesc* TypeDesc::method(const MemberKey& m) const {
    return findIn(this, &TypeDesc::methods, m);
}
const RoutineDesc* TypeDesc::routine(const MemberKey& m) const {
    return findIn(this, &TypeDesc::routines, m);
}

Registry& Registry::instance() {
    static Registry r;
    return r;
}

void Registry::insert(std::unique_ptr<TypeDesc> d) {
    // The raw pointers are taken before the move empties `d`; the descriptor itself stays put when
    // `types_` grows.
    byName_[d->name] = d.get();
    byType_[d->type] = d.get();
    types_.push_back(std::move(d));
}

void Registry::alias(std::string oldName, std::string_view newName) {
    // An unknown `newName` adds nothing, so the type must be registered before its alias.
    if (const TypeDesc* d = find(newName)) byName_[std::move(oldName)] = d;
}

const TypeDesc* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeDesc* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> Registry::create(std::string_view name) const {
    const TypeDesc* d = find(name);
    // `make` is empty for abstract or non-default-constructible types, which gives nullptr just
    // like an unknown name.
    return d && d->make ? d->make() : nullptr;
}

}  // namespace ff
