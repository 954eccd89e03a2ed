#pragma once
// A decoration that makes way for another on its place pops out where the
// child can see it (it rises, swells and fades) instead of vanishing.
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace ff {

inline constexpr float kPopOutSeconds = 0.6f;
inline constexpr float kPopOutRise = 140.0f;  // parent units
inline constexpr const char* kPoppedOutName = "PoppedOut";

// Shows `old` over `place` as a copy named kPoppedOutName, animated by a
// routine of `owner` and gone after kPopOutSeconds.
void popOut(Component& owner, const Node& place, const Sprite& old);

}  // namespace ff
