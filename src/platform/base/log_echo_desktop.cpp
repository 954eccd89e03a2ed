/*
 * Prints with an explicit length, because a string_view need not end in a null.
 */
#include <cstdio>

#include "platform/base/log_echo.h"

namespace ff {

void echoLogLine(Log::Level level, std::string_view text) {
    std::fprintf(stderr, "%s%.*s\n", level == Log::Level::Warning ? "warning: " : "",
                 static_cast<int>(text.size()), text.data());
}

}  // namespace ff
