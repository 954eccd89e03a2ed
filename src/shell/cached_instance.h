#pragma once
// The long-lived managers' accessor: the cached one, else the first found
// in the active roots (then cached); never makes one.
#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace ff {

template <class T>
T* cachedInstance(T*& cache) {
    if (cache) return cache;
    for (const auto& root : Engine::current().roots()) {
        if (!root->activeInHierarchy()) continue;
        if (auto* found = root->getInChildren<T>()) return cache = found;
    }
    return nullptr;
}

}  // namespace ff
