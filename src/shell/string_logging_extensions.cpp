/*
 * Wraps a message in an opening and a closing style tag and returns a new string, so calls can be
 * nested to combine styles.
 */
#include "shell/string_logging_extensions.h"

#include <fmt/format.h>

namespace ff::StringLoggingExtensions {

// Looks up the colour's name and leaves the tags to the overload below.
std::string Colored(std::string_view message, Colors color) {
    return Colored(message, colorName(color));
}
std::string Colored(std::string_view message, std::string_view colorCode) {
    return fmt::format("<color={0}>{1}</color>", colorCode, message);
}
std::string Sized(std::string_view message, int size) {
    return fmt::format("<size={0}>{1}</size>", size, message);
}
std::string Bold(std::string_view message) {
    return fmt::format("<b>{0}</b>", message);
}
std::string Italics(std::string_view message) {
    return fmt::format("<i>{0}</i>", message);
}

}  // namespace ff::StringLoggingExtensions
