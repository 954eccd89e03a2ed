#pragma once
// Rich-text colour names; the value's name is what the markup carries.
#include <string_view>

namespace ff {

enum class Colors {
    aqua,
    black,
    blue,
    brown,
    cyan,
    darkblue,
    fuchsia,
    green,
    grey,
    lightblue,
    lime,
    magenta,
    maroon,
    navy,
    olive,
    purple,
    red,
    silver,
    teal,
    white,
    yellow
};

// "red" for Colors::red: the word the markup carries.
std::string_view colorName(Colors c);

}  // namespace ff
