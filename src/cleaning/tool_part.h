#pragma once
// A cleaning tool's smallest part, three first children below the tool
// (tool, animated picture, picture, part): the net's bag, the trigger area
// of the bucket tools and the sponge.
#include <array>
#include <cstddef>

#include "platform/scene/node.h"

namespace ff {

inline constexpr std::size_t kToolAnimation = 0;  // the animated picture
inline constexpr std::array<std::size_t, 3> kToolPart{kToolAnimation, 0, 0};

inline Node* toolPart(const Node& tool) {
    return tool.descendant(kToolPart);
}

}  // namespace ff
