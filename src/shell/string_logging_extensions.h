#pragma once
// Decorators for coloured and styled debug log lines.
#include <string>
#include <string_view>

#include "shell/colors.h"

namespace ff::StringLoggingExtensions {

std::string Colored(std::string_view message, Colors color);
std::string Colored(std::string_view message, std::string_view colorCode);
std::string Sized(std::string_view message, int size);
std::string Bold(std::string_view message);
std::string Italics(std::string_view message);

}  // namespace ff::StringLoggingExtensions
