#pragma once
// A member pointer kept so that a registered member can be found again from
// the member itself (schedule(&Fish::Turn, 1)), whatever its type.
#include <any>

namespace ff {

class MemberKey {
  public:
    MemberKey() = default;
    template <class P>
    explicit MemberKey(P member)
        : value_(member), same_([](const std::any& a, const std::any& b) {
              const P* x = std::any_cast<P>(&a);
              const P* y = std::any_cast<P>(&b);
              return x && y && *x == *y;
          }) {}

    // Equal only for the same member written with the same type.
    bool operator==(const MemberKey& other) const { return same_ && same_(value_, other.value_); }

  private:
    std::any value_;
    bool (*same_)(const std::any&, const std::any&) = nullptr;
};

}  // namespace ff
