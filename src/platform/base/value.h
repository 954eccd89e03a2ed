#pragma once
// The one optional argument of a method or routine called by name.
#include <string>
#include <variant>

namespace ff {

class Node;

using Value = std::variant<std::monostate, bool, int, float, std::string, Node*>;

enum class ArgKind { None, Bool, Int, Float, String, Node };

}  // namespace ff
