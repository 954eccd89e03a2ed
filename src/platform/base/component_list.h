#pragma once
// The components a system steps (animators, particle effects, trails), in
// the order they joined. Members may join or leave while the list is being
// walked: a leaving member is skipped from then on, a joining one waits for
// the next walk.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace ff {

template <class T>
class ComponentList {
  public:
    void add(T& member) {
        if (std::find(items_.begin(), items_.end(), &member) == items_.end())
            items_.push_back(&member);
    }
    void remove(T& member) {
        auto it = std::find(items_.begin(), items_.end(), &member);
        if (it == items_.end()) return;
        if (walking_)
            *it = nullptr;
        else
            items_.erase(it);
    }
    // Calls fn(member, index) for each member; `stillThere(index, member)`
    // tells fn's callees whether the member has left meanwhile.
    template <class F>
    void forEach(F fn) {
        walking_ = true;
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (T* member = items_[i]) fn(*member, i);
        walking_ = false;
        items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
    }
    bool stillThere(std::size_t index, const T& member) const {
        return index < items_.size() && items_[index] == &member;
    }
    std::size_t size() const { return items_.size(); }

  private:
    std::vector<T*> items_;
    bool walking_ = false;
};

}  // namespace ff
