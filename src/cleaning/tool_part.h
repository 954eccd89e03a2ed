#pragma once
// A cleaning tool's smallest part, three first children below the tool
// (tool, animated picture, picture, part): the net's bag, the trigger area
// of the bucket tools and the sponge.
#include <cstddef>

#include "platform/node.h"

namespace ff {

inline Node* toolPart(const Node& tool) {
    Node* part = tool.child(std::size_t{0});
    for (int level = 1; level < 3 && part; ++level) part = part->child(std::size_t{0});
    return part;
}

}  // namespace ff
