/*
 * Turns a colour value into its markup word by using the value as an index, so the table must list
 * the names in the enum's order.
 */
#include "shell/colors.h"

#include <array>

namespace ff {

std::string_view colorName(Colors c) {
    static constexpr std::array<std::string_view, 21> names = {
        "aqua",  "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia",
        "green", "grey",   "lightblue", "lime",   "magenta", "maroon",   "navy",
        "olive", "purple", "red",       "silver", "teal",    "white",    "yellow"};
    auto i = static_cast<std::size_t>(c);
    // A value cast from outside the enum gives "white" instead of reading past the table.
    return i < names.size() ? names[i] : std::string_view("white");
}

}  // namespace ff
